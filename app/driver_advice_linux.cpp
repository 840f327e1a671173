#include "app/driver_failure.h"

DriverAdvice driverAdvice() {
    return {
        "お使いのボード用のNI-488.2互換GPIBドライバ(たとえば libgpib.so.0 を提供する linux-gpib)を"
        "インストールしてください。ライブラリはシステムのライブラリ検索だけで探します。"
        "LD_LIBRARY_PATH の絶対パスのフォルダ、次に ldconfig "
        "のキャッシュとシステムのライブラリフォルダで、カレントフォルダやプログラムのフォルダは探し"
        "ま"
        "せん。インストール後に ldconfig を実行するか、そのフォルダを絶対パスで LD_LIBRARY_PATH "
        "に加えてから、もう一度起動してください。",
        "Install an NI-488.2-compatible GPIB driver for your board (linux-gpib, for example, "
        "provides libgpib.so.0). Each name is looked up by the system's library search only: the "
        "absolute folders in LD_LIBRARY_PATH, then ldconfig's cache and the system's library "
        "folders; never the current folder or the program's own folder. Run ldconfig after "
        "installing the driver, or add its folder to LD_LIBRARY_PATH as an absolute path, then "
        "start the program again.",
    };
}
