#include "options/tool_request.h"

#include <array>
#include <utility>

#include "gpib/driver.h"
#include "text/digits.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace options {
namespace {

constexpr std::array<std::pair<std::string_view, ToolRequest::Kind>, 5> kTools{{
    {"--query", ToolRequest::Kind::query},
    {"--send", ToolRequest::Kind::send},
    {"--serial-poll", ToolRequest::Kind::serialPoll},
    {"--clear", ToolRequest::Kind::clear},
    {"--wait-srq", ToolRequest::Kind::waitSrq},
}};

// What a tool runs instead of: the window's check, the window's log, the recording's replay.
constexpr std::array<std::string_view, 3> kNotWithATool{"--check", "--log", "--replay"};

}  // namespace

std::optional<int> readAddress(std::string_view word) {
    const std::optional<int> address = text::parseDigits(word);
    if (!address || *address > gpib::kHighestAddress) return std::nullopt;
    return address;
}

std::string readToolRequest(const ReadWords& read, std::optional<ToolRequest>& tool) {
    const GivenOption* first = nullptr;
    for (const GivenOption& given : read.given) {
        for (const auto& [name, kind] : kTools) {
            if (given.name() != name) continue;
            if (first != nullptr)
                return text::translated(TEXT_NOOP("OptionRefusal", "one tool at a time: %1 and %2"),
                                        {first->name(), name});
            first = &given;
            const std::optional<int> address = readAddress(given.values.front());
            if (!address)
                return text::translated(TEXT_NOOP("OptionRefusal", "bad address in %1: %2"),
                                        {name, text::quoteBytes(given.values.front())});
            std::string bytes;
            if (given.values.size() > 1) {
                const std::optional<std::string> decoded = text::decodeEscapes(given.values[1]);
                if (!decoded)
                    return text::translated(TEXT_NOOP("OptionRefusal", "bad escape in %1: %2"),
                                            {name, text::quoteBytes(given.values[1])});
                bytes = *decoded;
            }
            tool = ToolRequest{kind, *address, std::move(bytes)};
        }
    }
    if (first == nullptr) return {};
    for (const std::string_view other : kNotWithATool)
        if (read.find(other))
            return text::translated(TEXT_NOOP("OptionRefusal", "%1 does not combine with %2"),
                                    {first->name(), other});
    return {};
}

}  // namespace options
