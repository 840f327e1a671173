// Reads arbitrary words, split at NUL and newline, as the command line of each of the three
// programs that share the option table, then the tool they ask for; and holds the escapes' quoting
// against their reading for the whole input.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/option_words.h"
#include "gpib/status_bits.h"
#include "options/option_reader.h"
#include "options/tool_request.h"
#include "text/quote_bytes.h"

namespace {

using options::Program;

using gpib::kHighestAddress;

bool printableLine(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// What the reader took holds to the table: options of this program, each given once but those that
// may be repeated, one standing alone by itself; and the tool asked for is on the bus, its
// command's bytes those its escapes give.
void checkWords(Program program, const std::vector<std::string>& words) {
    const options::ReadWords read = options::readOptionWords(program, words);
    if (!read.error.empty()) {
        check(printableLine(read.error), "a refusal is one line of printable text");
        return;
    }
    for (const options::GivenOption& given : read.given) {
        check(given.row->takenBy(program), "an option taken is the program's");
        const auto same = std::count_if(
            read.given.begin(), read.given.end(),
            [&](const options::GivenOption& other) { return other.name() == given.name(); });
        check(given.row->repeatable || same == 1, "an option given twice is refused");
        check(!given.row->standsAlone || read.given.size() == 1,
              "--help and --version stand alone");
    }
    std::optional<options::ToolRequest> tool;
    const std::string refused = options::readToolRequest(read, tool);
    if (!refused.empty()) {
        check(printableLine(refused), "a tool's refusal is one line of printable text");
        return;
    }
    if (!tool) return;
    check(tool->address >= 0 && tool->address <= kHighestAddress, "a tool's address is on the bus");
    check(text::decodeEscapes(text::escapeBytes(tool->bytes)) == tool->bytes,
          "a command's bytes are shown as escapes that give them back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> words = splitWords(input);
    for (const Program program :
         {Program::realPanel, Program::simPanel, Program::benchLibrary, Program::gpibTrace})
        checkWords(program, words);

    // Any bytes: quoted and read back, escaped and read back, the same bytes.
    const std::string quoted = text::quoteBytes(input);
    check(printableLine(quoted), "quoted bytes are one line of printable text");
    std::string unquoted;
    std::size_t end = 0;
    check(
        text::readQuotedBytes(quoted, end, &unquoted) && unquoted == input && end == quoted.size(),
        "quoted bytes read back whole");
    check(text::decodeEscapes(text::escapeBytes(input)) == input, "escaped bytes read back");
    return 0;
}
