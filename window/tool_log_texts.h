#pragma once

#include <QString>

// The fixed texts that the tools' presses add to the operation log, in the log's own style; CR LF
// is added where a line ends, as for the panel's presses.
namespace logtext {
// The address line of a device that neither module's address list has selected.
inline const QString kDeviceAddressLabel = QStringLiteral("機器 GPIB ADDRESS =");

// The device scan.
inline const QString kScanStart = QStringLiteral("機器の検索・・・");
inline const QString kScanFound = QStringLiteral("応答したGPIBアドレス : ");
inline const QString kScanNone = QStringLiteral("なし");

// The command console.
inline const QString kCommandStart = QStringLiteral("コマンド「");
inline const QString kSerialPollStart = QStringLiteral("シリアルポール・・・");
inline const QString kStatusByteLine = QStringLiteral("ステータスバイト : ");
inline const QString kDeviceClearStart = QStringLiteral("デバイスクリアを発行・・・");
inline const QString kWaitSrqStart = QStringLiteral("SRQ待ち・・・");

// A tool whose driver call the library lacks: the call's name stands between the two.
inline const QString kMissingCallStart = QStringLiteral("このドライバには ");
inline const QString kMissingCallEnd = QStringLiteral(" がありません・・失敗");
}  // namespace logtext
