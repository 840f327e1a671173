/*
 * Builds the driver text for a trace: a kept library comes first, otherwise the names tried, in
 * order, as in "none loaded (tried a.so, b.so)".
 */
#include "gpib/load_report.h"

#include "text/quote_bytes.h"

namespace gpib {

std::string traceDriverName(const LoadReport& report) {
    if (report.loaded())
        return text::escapeBytes(report.loadedPath) + " (" + report.loadedLibrary + ")";
    if (report.passedOver.empty()) return "none found";
    std::string tried;
    for (const LoadAttempt& attempt : report.passedOver)
        tried += (tried.empty() ? "" : ", ") + attempt.library;
    return "none loaded (tried " + tried + ")";
}

}  // namespace gpib
