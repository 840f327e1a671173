/*
 * Carries out one text command on a Bench and words the answer. applyControlLine() strips the line
 * end, splits the line at blanks, finds its form in kForms by the first word and checks the word
 * count; only then does apply() read the operands and call the bench. Refusals travel as non-empty
 * strings, and an empty one means success, which becomes kControlTaken at the end.
 */
#include "sim/control_line.h"

#include <array>
#include <optional>
#include <vector>

#include "options/tool_request.h"
#include "sim/fault_words.h"
#include "text/digits.h"
#include "text/quote_bytes.h"
#include "text/translated.h"

namespace sim {
namespace {

using text::translated;
using Steered = Bench::Steered;

enum class Kind { input, follow, srq, absent, present, faultNext };

// Each line's first words and the words that follow them.
struct Form {
    std::string_view name;
    std::string_view takes;
    // apply() indexes words[1] and words[2] on the strength of this count. "fault next" is two
    // words by itself, so CALL=CODE is the third.
    std::size_t words;  // all of the line's words, the name's own included
    Kind kind;
};

constexpr std::array<Form, 6> kForms{{
    {"input", "ADDR VALUE", 3, Kind::input},
    {"follow", "ADDR", 2, Kind::follow},
    {"srq", "ADDR", 2, Kind::srq},
    {"absent", "ADDR", 2, Kind::absent},
    {"present", "ADDR", 2, Kind::present},
    {"fault next", "CALL=CODE", 3, Kind::faultNext},
}};

// The words are views into `line` and must not outlive it. Runs of blanks count as one separator:
// "srq  5" gives "srq" and "5". The last word has no blank after it, so its end is cut back from
// npos to the line's size.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    constexpr std::string_view kBlanks = " \t";
    for (std::size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;
         at = line.find_first_not_of(kBlanks, at)) {
        const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

const Form* formOf(const std::vector<std::string_view>& words, std::string& refusal) {
    const std::string_view first = words.empty() ? std::string_view() : words[0];
    // "fault now" is refused here, naming "now". A lone "fault" goes on to match the form "fault
    // next" below and is then refused for its word count.
    if (first == "fault" && words.size() > 1 && words[1] != "next") {
        refusal = translated(TEXT_NOOP("ControlRefusal", "unknown control word: %1"),
                             {text::quoteBytes(words[1])});
        return nullptr;
    }
    // Only a form's first word is compared; for a name without a space, find() gives npos and
    // substr() takes the whole name. An empty line has an empty first word, which matches no form.
    for (const Form& form : kForms)
        if (form.name.substr(0, form.name.find(' ')) == first) return &form;
    refusal = translated(TEXT_NOOP("ControlRefusal", "unknown control word: %1"),
                         {text::quoteBytes(first)});
    return nullptr;
}

// The refusal of a change the bench did not make; empty when it made it.
std::string refusalOf(Steered steered, std::string_view name, std::string_view address) {
    switch (steered) {
        case Steered::done:
            return {};
        case Steered::noDevice:
            return translated(TEXT_NOOP("OptionRefusal", "%1: no device at address %2"),
                              {name, address});
        case Steered::noInstrument:
            return translated(TEXT_NOOP("ControlRefusal", "%1: no instrument at address %2"),
                              {name, address});
        case Steered::notWired:
            return translated(
                TEXT_NOOP("ControlRefusal", "%1: the inputs at address %2 are wired to no outputs"),
                {name, address});
        case Steered::absent:
            return translated(TEXT_NOOP("ControlRefusal", "%1: the device at address %2 is absent"),
                              {name, address});
    }
    return {};
}

std::string faultNext(Bench& bench, std::string_view name, std::string_view words) {
    const std::size_t equals = words.find('=');
    if (equals == std::string_view::npos)
        return translated(TEXT_NOOP("OptionRefusal", "missing '=' in %1: %2"),
                          {name, text::quoteBytes(words)});
    Fault fault;
    std::string refused =
        readFaultWords(name, words.substr(0, equals), words.substr(equals + 1), fault);
    // The bench hears of the fault only once both sides of the '=' were read without a refusal, so
    // a bad line leaves nothing armed.
    if (refused.empty()) bench.failNextCall(fault);
    return refused;
}

std::string apply(Bench& bench, const Form& form, const std::vector<std::string_view>& words) {
    // This form has no address: its words[1] is "next", which must not reach readAddress() below.
    if (form.kind == Kind::faultNext) return faultNext(bench, form.name, words[2]);
    const std::optional<int> address = options::readAddress(words[1]);
    if (!address)
        return translated(TEXT_NOOP("OptionRefusal", "bad address in %1: %2"),
                          {form.name, text::quoteBytes(words[1])});
    const std::string addressText = std::to_string(*address);
    switch (form.kind) {
        case Kind::input: {
            const std::optional<int> lines = text::parseDigits(words[2]);
            // 255 passes and 256 is refused, before the bench is called.
            if (!lines || *lines > 0xFF)
                return translated(TEXT_NOOP("ControlRefusal", "bad input lines in %1: %2 (0..255)"),
                                  {form.name, text::quoteBytes(words[2])});
            return refusalOf(bench.setInputLines(*address, *lines), form.name, addressText);
        }
        case Kind::follow:
            return refusalOf(bench.followOutputs(*address), form.name, addressText);
        case Kind::srq:
            return refusalOf(bench.requestService(*address), form.name, addressText);
        case Kind::absent:
        case Kind::present:
            return refusalOf(bench.setPresent(*address, form.kind == Kind::present), form.name,
                             addressText);
        // Already handled at the top; listed so that the switch names every Kind.
        case Kind::faultNext:
            break;
    }
    return {};
}

}  // namespace

std::string applyControlLine(Bench& bench, std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    const std::vector<std::string_view> words = wordsOf(line);
    std::string refusal;
    const Form* form = formOf(words, refusal);
    if (!form) return refusal;
    // "srq" and "srq 5 6" are both refused here, as the form wants two words. Without this check
    // apply() could index past the end of `words`.
    if (words.size() != form->words)
        return translated(TEXT_NOOP("ControlRefusal", "%1 takes %2: %3"),
                          {form->name, form->takes, text::quoteBytes(line)});
    refusal = apply(bench, *form, words);
    return refusal.empty() ? std::string(kControlTaken) : refusal;
}

}  // namespace sim
