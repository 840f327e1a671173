#include "sim/fault_words.h"

#include <optional>

#include "gpib/driver.h"
#include "gpib/driver_names.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace sim {

std::string readFaultWords(std::string_view option, std::string_view call, std::string_view code,
                           Fault& fault) {
    const std::optional<gpib::Call> faultyCall = gpib::callNamed(call);
    if (!faultyCall)
        return text::translated(TEXT_NOOP("OptionRefusal", "unknown call in %1: %2"),
                                {option, text::quoteBytes(call)});
    fault.call = *faultyCall;
    if (code == "TIMO") {
        fault.timoOnly = true;
        return {};
    }
    const std::optional<int> named = gpib::errorCode(code);
    if (!named)
        return text::translated(TEXT_NOOP("OptionRefusal", "unknown error in %1: %2"),
                                {option, text::quoteBytes(code)});
    fault.code = *named;
    return {};
}

}  // namespace sim
