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
}  // namespace logtext
