/*
 * Builds one text about a failed load, in Japanese and then in English.
 */
#include "app/driver_failure.h"

// The libraries and their reasons are listed once, under the English heading, and the Japanese
// part points down to that list, so the two parts must keep this order.
std::string driverFailureText(const gpib::LoadReport& report) {
    const DriverAdvice advice = driverAdvice();
    std::string text =
        "GPIBドライバのライブラリを読み込めませんでした。試したライブラリ(試した順)とそれぞれの理由"
        "は、下の英文の一覧のとおりです。\n";
    text += advice.japanese;
    text +=
        "\nGPIBボードなしでパネルを試すには、zaq415xdp926-sim (模擬ベンチ上の同じパネル) "
        "を起動してください。\n\nNo GPIB driver library could be loaded. Tried, in this order:\n";
    for (const gpib::LoadAttempt& attempt : report.passedOver)
        text += "  " + attempt.library + " (" + attempt.reason + ")\n";
    text += advice.english;
    text +=
        "\nTo try the panel without a GPIB board, start zaq415xdp926-sim: the same panel on a "
        "simulated bench.";
    return text;
}
