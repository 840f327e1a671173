#include "app/driver_failure.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "window/window_title.h"

namespace {

// The loader's message in the window's language: what failed, where the list of what was tried
// stands, what to do, and how to try the panel without a board.
constexpr const char* kJapanese =
    "GPIBドライバのライブラリを読み込めませんでした。試したライブラリ(試した順)とそれぞれの理由"
    "は、下の英文の一覧のとおりです。\n"
    "お使いのボード用のNI-488.2互換GPIBドライバ(たとえば libgpib.so.0 を提供する linux-gpib)を"
    "インストールしてください。ライブラリはシステムのライブラリ検索だけで探します。LD_LIBRARY_PATH "
    "の絶対パスのフォルダ、次に ldconfig のキャッシュとシステムのライブラリフォルダで、カレント"
    "フォルダやプログラムのフォルダは探しません。インストール後に ldconfig を実行するか、その"
    "フォルダを絶対パスで LD_LIBRARY_PATH に加えてから、もう一度起動してください。\n"
    "GPIBボードなしでパネルを試すには、zaq415xdp926-sim (模擬ベンチ上の同じパネル) を起動して"
    "ください。";

}  // namespace

void reportDriverFailure(const std::string& message) {
    const std::string text = std::string(kJapanese) + "\n\n" + message +
                             "\nTo try the panel without a GPIB board, start zaq415xdp926-sim: the "
                             "same panel on a simulated bench.";
    std::fprintf(stderr, "%s\n", text.c_str());
    QMessageBox::critical(QApplication::activeWindow(), kWindowTitle, QString::fromStdString(text));
    QApplication::exit(1);
}
