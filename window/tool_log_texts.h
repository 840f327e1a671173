#pragma once

#include "window/log_texts.h"

// The fixed texts that the tools' presses add to the operation log, in the log's own style and as
// a table of the same form; CR LF is added where a line ends, as for the panel's presses.
// clang-format off
#define LOGTEXT_TOOLS(X) \
    /* The address line of a device that neither module's address list has selected. */ \
    X(kDeviceAddressLabel, "機器 GPIB ADDRESS =") \
    /* The device scan. */ \
    X(kScanStart, "機器の検索・・・") \
    X(kScanFound, "応答したGPIBアドレス : ") \
    X(kScanNone, "なし") \
    /* The command console. */ \
    X(kCommandStart, "コマンド「") \
    X(kSerialPollStart, "シリアルポール・・・") \
    X(kStatusByteLine, "ステータスバイト : ") \
    X(kDeviceClearStart, "デバイスクリアを発行・・・") \
    X(kWaitSrqStart, "SRQ待ち・・・") \
    /* A tool whose driver call the library lacks: the call's name stands between the two. */ \
    X(kMissingCallStart, "このドライバには ") \
    X(kMissingCallEnd, " がありません・・失敗")
// clang-format on

namespace logtext {
LOGTEXT_TOOLS(LOGTEXT_CONSTANT)
}  // namespace logtext
