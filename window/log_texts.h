#pragma once

#include <QString>

// The fixed texts of the operation log. CR LF is never part of them; it is added where a line ends.
namespace logtext {
inline const QString CrLf = QStringLiteral("\r\n");
inline const QString InitStart = QStringLiteral("初期設定開始・・・");
inline const QString TimeoutStart = QStringLiteral("タイムアウト設定・・・");
inline const QString ClearStart = QStringLiteral("インターフェースクリアを発行・・・");
inline const QString Done = QStringLiteral("・・完了");
inline const QString Failed = QStringLiteral("・・失敗");
inline const QString Succeeded = QStringLiteral("・・成功");
inline const QString CloseStart = QStringLiteral("終了処理開始・・・");
inline const QString ZaqAddress = QStringLiteral("ZAQ-415 GPIB ADDRESS =");
inline const QString XdpAddress = QStringLiteral("XDP-926 GPIB ADDRESS =");
inline const QString PcAddress = QStringLiteral("パソコン GPIB ADDRESS = ");

// Analog output.
inline const QString Ch0RangeLine = QStringLiteral("CH0のDA出力範囲 : ");
inline const QString Ch1RangeLine = QStringLiteral("CH1のDA出力範囲 : ");
inline const QString Ch0RangeStart = QStringLiteral("CH０のDA出力範囲の設定・・・");
inline const QString Ch1RangeStart = QStringLiteral("CH１のDA出力範囲の設定・・・");
inline const QString RangeCommand = QStringLiteral("電圧範囲設定コマンド「");
inline const QString Ch0VoltageStart = QStringLiteral("CH０に ");
inline const QString Ch1VoltageStart = QStringLiteral("CH１に ");
inline const QString VoltageStartEnd = QStringLiteral("(mV) 出力・・・");
inline const QString VoltageCommand = QStringLiteral("電圧出力コマンド「");
inline const QString BracketClose = QStringLiteral("」");

// Status and input-port reads.
inline const QString StatusQuery = QStringLiteral("ステータス読み取りコマンド「");
inline const QString InputQuery = QStringLiteral("入力読み取りコマンド「");
inline const QString QuerySent = QStringLiteral("」を送信・・・");
inline const QString ReplyStart = QStringLiteral("応答を受信する・・・");
inline const QString StatusReply = QStringLiteral("受信ステータス「");
inline const QString InputReply = QStringLiteral("受信データ「");
inline const QString ReplyNotNumber = QStringLiteral("受信データを数値に変換できません・・失敗");

// Digital output.
inline const QString OutputCommand = QStringLiteral("出力コマンド 「");
inline const QString OutputResult = QStringLiteral("出力結果・・・");
inline const QString LineSucceeded = QStringLiteral("・・・成功");
inline const QString LineFailed = QStringLiteral("・・・失敗");
inline const QString OutputNotNumber = QStringLiteral("出力データを数値に変換できません・・失敗");
}  // namespace logtext
