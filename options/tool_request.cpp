/*
 * Turns the options already read from a command line into at most one bus tool request, or into a
 * refusal text. Each given option is matched against a small table of tools, then its address and
 * text are decoded, and last the options that cannot go with a tool are looked for. Callers should
 * read the refusal first, since the request may already be filled in when a later check refuses.
 */
#include "options/tool_request.h"

#include <array>
#include <utility>

#include "gpib/driver.h"
#include "text/digits.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace options {
namespace {

// An option is a tool only if it has an entry here; other options pass through readToolRequest()
// without notice. The count 5 must grow with the list.
constexpr std::array<std::pair<OptionId, ToolRequest::Kind>, 5> kTools{{
    {OptionId::query, ToolRequest::Kind::query},
    {OptionId::send, ToolRequest::Kind::send},
    {OptionId::serialPoll, ToolRequest::Kind::serialPoll},
    {OptionId::clear, ToolRequest::Kind::clear},
    {OptionId::waitSrq, ToolRequest::Kind::waitSrq},
}};

// What a tool runs instead of: the window's check, the window's log, the recording's replay.
constexpr std::array kNotWithATool{OptionId::check, OptionId::log, OptionId::replay};

}  // namespace

std::optional<int> readAddress(std::string_view word) {
    const std::optional<int> address = text::parseDigits(word);
    // The range test comes after the parse, so "31" is a number but no address, and "30" is the
    // highest accepted.
    if (!address || *address > gpib::kHighestAddress) return std::nullopt;
    return address;
}

std::string readToolRequest(const ReadWords& read, std::optional<ToolRequest>& tool) {
    const GivenOption* first = nullptr;
    for (const GivenOption& given : read.given) {
        for (const auto& [id, kind] : kTools) {
            if (given.id() != id) continue;
            const std::string_view name = given.name();
            if (first != nullptr)
                return text::translated(TEXT_NOOP("OptionRefusal", "one tool at a time: %1 and %2"),
                                        {first->name(), name});
            first = &given;
            const std::optional<int> address = readAddress(given.values.front());
            // values.front() relies on the reader having refused a tool option without a value.
            if (!address)
                return text::translated(TEXT_NOOP("OptionRefusal", "bad address in %1: %2"),
                                        {name, text::quoteBytes(given.values.front())});
            std::string bytes;
            // Only --query and --send carry a second value; for the other tools bytes stays empty.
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
    // Without a tool, --check, --log and --replay are free to be used, so their test is skipped.
    if (first == nullptr) return {};
    for (const OptionId other : kNotWithATool)
        if (read.find(other))
            return text::translated(TEXT_NOOP("OptionRefusal", "%1 does not combine with %2"),
                                    {first->name(), optionName(other)});
    return {};
}

}  // namespace options
