/*
 * Holds the wording of the operation log as shared constants, whose characters logGlyphs() also
 * collects. Many are fragments that open or close a line around a value, so their spaces, dots and
 * brackets are part of how the pieces fit together.
 */
#pragma once

#include <QString>

// The fixed texts of the operation log. CR LF is never part of them; it is added where a line ends.
namespace logtext {
// The log pane shows this pair as one line break, while a CR or LF alone also shows a control
// picture.
inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kInitStart = QStringLiteral("初期設定開始・・・");
inline const QString kTimeoutStart = QStringLiteral("タイムアウト設定・・・");
inline const QString kClearStart = QStringLiteral("インターフェースクリアを発行・・・");
// These three results open with two dots, but kLineSucceeded and kLineFailed open with three, so
// the two sets are not interchangeable.
inline const QString kDone = QStringLiteral("・・完了");
inline const QString kFailed = QStringLiteral("・・失敗");
inline const QString kSucceeded = QStringLiteral("・・成功");
inline const QString kCloseStart = QStringLiteral("終了処理開始・・・");
// This label and the next end right at the "=", while kPcAddressLabel ends with a space after it.
inline const QString kZaqAddressLabel = QStringLiteral("ZAQ-415 GPIB ADDRESS =");
inline const QString kXdpAddressLabel = QStringLiteral("XDP-926 GPIB ADDRESS =");
inline const QString kPcAddressLabel = QStringLiteral("パソコン GPIB ADDRESS = ");

// Analog output.
inline const QString kCh0RangeLine = QStringLiteral("CH0のDA出力範囲 : ");
inline const QString kCh1RangeLine = QStringLiteral("CH1のDA出力範囲 : ");
// The zero here is full-width, unlike the ASCII one in kCh0RangeLine, so a search of the log for
// one does not find the other.
inline const QString kCh0RangeStart = QStringLiteral("CH０のDA出力範囲の設定・・・");
inline const QString kCh1RangeStart = QStringLiteral("CH１のDA出力範囲の設定・・・");
inline const QString kRangeCommand = QStringLiteral("電圧範囲設定コマンド「");
inline const QString kCh0VoltageStart = QStringLiteral("CH０に ");
inline const QString kCh1VoltageStart = QStringLiteral("CH１に ");
// Closes what kCh0VoltageStart or kCh1VoltageStart opens, as in "CH０に 1250(mV) 出力・・・".
inline const QString kVoltageStartEnd = QStringLiteral("(mV) 出力・・・");
inline const QString kVoltageCommand = QStringLiteral("電圧出力コマンド「");
inline const QString kBracketClose = QStringLiteral("」");

// Status and input-port reads.
inline const QString kStatusQueryStart = QStringLiteral("ステータス読み取りコマンド「");
inline const QString kInputQueryStart = QStringLiteral("入力読み取りコマンド「");
// Brings its own closing bracket, so kBracketClose is not needed after a query command.
inline const QString kQuerySent = QStringLiteral("」を送信・・・");
inline const QString kReplyStart = QStringLiteral("応答を受信する・・・");
inline const QString kStatusReply = QStringLiteral("受信ステータス「");
inline const QString kInputReply = QStringLiteral("受信データ「");
inline const QString kReplyNotNumber = QStringLiteral("受信データを数値に変換できません・・失敗");

// Digital output.
inline const QString kOutputCommand = QStringLiteral("出力コマンド 「");
inline const QString kOutputResult = QStringLiteral("出力結果・・・");
inline const QString kLineSucceeded = QStringLiteral("・・・成功");
inline const QString kLineFailed = QStringLiteral("・・・失敗");
inline const QString kOutputNotNumber = QStringLiteral("出力データを数値に変換できません・・失敗");

// The input-port watch: one line when it starts, one when it ends.
inline const QString kWatchStart = QStringLiteral("入力ポートの監視開始・・・");
// The spaces around the words separate them from the values, as in " 周期 100(ms)".
inline const QString kWatchPeriod = QStringLiteral(" 周期 ");
inline const QString kWatchPeriodEnd = QStringLiteral("(ms)");
inline const QString kWatchEnd = QStringLiteral("入力ポートの監視終了・・・");
inline const QString kWatchReads = QStringLiteral("読み取り ");
inline const QString kWatchChanges = QStringLiteral(" 変化 ");
inline const QString kWatchTimes = QStringLiteral(" 回");
}  // namespace logtext
