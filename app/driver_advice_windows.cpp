#include "app/driver_failure.h"

DriverAdvice driverAdvice() {
    return {
        "お使いのボード用のNI-488.2互換GPIBドライバ(たとえば ni4882.dll を提供する NI-488.2)を、"
        "このプログラムと同じアーキテクチャ用(64ビットのプログラムには64ビットのライブラリ)で"
        "インストールしてください。ライブラリはWindowsのシステムフォルダだけから読み込み、カレント"
        "フォルダやプログラムのフォルダからは読み込みません。インストール後、もう一度起動してくだ"
        "さい。",
        "Install an NI-488.2-compatible GPIB driver for your board (NI-488.2, for example, "
        "provides ni4882.dll), built for the same architecture as this program (a 64-bit program "
        "needs the 64-bit library). The library is loaded from the Windows system folder only, "
        "where the driver's installer puts it, never from the current folder or the program's "
        "folder. Then start the program again.",
    };
}
