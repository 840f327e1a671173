#pragma once

#include <QString>

// The fixed texts of the operation log, as a table: X(name, text) for each. CR LF is never part
// of them; it is added where a line ends. Each becomes the constant logtext::name, and the glyphs
// drawn ahead of the first press are read from the table.
// clang-format off
#define LOGTEXT_PANEL(X) \
    /* The connection procedure and the address lines. */ \
    X(kInitStart, "初期設定開始・・・") \
    X(kTimeoutStart, "タイムアウト設定・・・") \
    X(kClearStart, "インターフェースクリアを発行・・・") \
    X(kDone, "・・完了") \
    X(kFailed, "・・失敗") \
    X(kSucceeded, "・・成功") \
    X(kCloseStart, "終了処理開始・・・") \
    X(kZaqAddressLabel, "ZAQ-415 GPIB ADDRESS =") \
    X(kXdpAddressLabel, "XDP-926 GPIB ADDRESS =") \
    X(kPcAddressLabel, "パソコン GPIB ADDRESS = ") \
    /* Analog output. */ \
    X(kCh0RangeLine, "CH0のDA出力範囲 : ") \
    X(kCh1RangeLine, "CH1のDA出力範囲 : ") \
    X(kCh0RangeStart, "CH０のDA出力範囲の設定・・・") \
    X(kCh1RangeStart, "CH１のDA出力範囲の設定・・・") \
    X(kRangeCommand, "電圧範囲設定コマンド「") \
    X(kCh0VoltageStart, "CH０に ") \
    X(kCh1VoltageStart, "CH１に ") \
    X(kVoltageStartEnd, "(mV) 出力・・・") \
    X(kVoltageCommand, "電圧出力コマンド「") \
    X(kBracketClose, "」") \
    /* Status and input-port reads. */ \
    X(kStatusQueryStart, "ステータス読み取りコマンド「") \
    X(kInputQueryStart, "入力読み取りコマンド「") \
    X(kQuerySent, "」を送信・・・") \
    X(kReplyStart, "応答を受信する・・・") \
    X(kStatusReply, "受信ステータス「") \
    X(kInputReply, "受信データ「") \
    X(kReplyNotNumber, "受信データを数値に変換できません・・失敗") \
    /* Digital output. */ \
    X(kOutputCommand, "出力コマンド 「") \
    X(kOutputResult, "出力結果・・・") \
    X(kLineSucceeded, "・・・成功") \
    X(kLineFailed, "・・・失敗") \
    X(kOutputNotNumber, "出力データを数値に変換できません・・失敗") \
    /* The input-port watch: one line when it starts, one when it ends. */ \
    X(kWatchStart, "入力ポートの監視開始・・・") \
    X(kWatchPeriod, " 周期 ") \
    X(kWatchPeriodEnd, "(ms)") \
    X(kWatchEnd, "入力ポートの監視終了・・・") \
    X(kWatchReads, "読み取り ") \
    X(kWatchChanges, " 変化 ") \
    X(kWatchTimes, " 回")
// clang-format on

// One text of a table as its constant.
#define LOGTEXT_CONSTANT(name, text) inline const QString name = QStringLiteral(text);

namespace logtext {
inline const QString kCrLf = QStringLiteral("\r\n");
LOGTEXT_PANEL(LOGTEXT_CONSTANT)
}  // namespace logtext
