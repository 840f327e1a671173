/*
 * Turns a program's argument words into the options they give, or into a refusal message. Reader
 * walks the words once with a shared index: each option word is looked up in the option table and
 * may consume the words after it as its value and text. The first refusal ends the walk, and the
 * checks across options run only when every word was accepted. splitOptionText breaks one string
 * into words of the form readOptionWords takes.
 */
#include "options/option_reader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "text/quote_bytes.h"
#include "text/translated.h"

namespace options {
namespace {

using text::translated;

// Two names of one file: the same path once made absolute and normal, or, for files that exist,
// the same file (device and inode) through a link, a bind mount or another spelling.
// Whether a and b name one file that two writers would spoil. A character device (/dev/null, a
// terminal) keeps nothing that could be spoiled, so it may be named twice.
bool nameOneFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_character_file(a, error)) return false;
    const fs::path absoluteA = fs::absolute(a, error).lexically_normal();
    const fs::path absoluteB = fs::absolute(b, error).lexically_normal();
    if (!error && absoluteA == absoluteB) return true;
    // A file that does not exist yet gives false here, so two names of a file still to be created
    // are matched by the path comparison above.
    return fs::equivalent(a, b, error) && !error;
}

class Reader {
public:
    // Keeps a reference to the words, so they must outlive the reader.
    Reader(Program program, const std::vector<std::string>& words)
        : program_(program), words_(words) {}

    // next_ moves on before readOption runs, so in there it already points at the word after the
    // option. Options accepted before a refusal stay in the result beside the error.
    ReadWords read() {
        while (next_ < words_.size() && read_.error.empty()) readOption(words_[next_++]);
        if (read_.error.empty()) checkTogether();
        return read_;
    }

private:
    void readOption(const std::string& word) {
        std::string_view name = word;
        std::optional<std::string> attached;
        // The split is at the first equals sign: --opt=a=b gives the value a=b, and --opt= gives
        // an empty value that still counts as attached.
        if (const std::size_t equals = word.find('=');
            word.starts_with("--") && equals != std::string::npos) {
            name = name.substr(0, equals);
            attached = word.substr(equals + 1);
        }
        const OptionRow* row = optionRow(program_, name);
        if (row == nullptr) {
            refuseUnknown(word, name);
            return;
        }
        if (!row->repeatable && read_.find(row->id)) {
            fail(translated(TEXT_NOOP("OptionRefusal", "%1 given twice"), {row->name}));
            return;
        }
        GivenOption given{row, {}};
        if (row->takes == Takes::nothing) {
            if (attached) {
                fail(translated(TEXT_NOOP("OptionRefusal", "unexpected value for %1: %2"),
                                {row->name, text::quoteBytes(*attached)}));
                return;
            }
        } else {
            // A separate word beginning with -- is not taken as a value; such a value has to be
            // attached with an equals sign. A single dash, as in -5, is accepted.
            if (!attached && nextIsValue()) attached = words_[next_++];
            if (!attached && row->takes != Takes::optionalValue) {
                fail(translated(TEXT_NOOP("OptionRefusal", "missing value for %1"), {row->name}));
                return;
            }
            if (attached) given.values.push_back(std::move(*attached));
            if (row->takes == Takes::addressAndText) {
                // The text is the next word whatever it holds: a command may begin with anything.
                if (next_ == words_.size()) {
                    fail(
                        translated(TEXT_NOOP("OptionRefusal", "missing text for %1"), {row->name}));
                    return;
                }
                given.values.push_back(words_[next_++]);
            }
        }
        // An optional value that was left out leaves values empty and passes; an attached empty
        // one, as in --opt=, is refused.
        if (row->namesFile && !given.values.empty() && given.values.front().empty()) {
            fail(translated(TEXT_NOOP("OptionRefusal", "empty file name for %1"), {row->name}));
            return;
        }
        // Added only after every check has passed, so the search for a repeated option above sees
        // earlier options alone.
        read_.given.push_back(std::move(given));
    }

    bool nextIsValue() const {
        return next_ < words_.size() && !std::string_view(words_[next_]).starts_with("--");
    }

    // A word that names another program's option is told apart from one that names none.
    void refuseUnknown(const std::string& word, std::string_view name) {
        const bool another = std::any_of(optionTable().begin(), optionTable().end(),
                                         [name](const OptionRow& row) { return row.name == name; });
        if (another)
            fail(translated(TEXT_NOOP("OptionRefusal", "%1 is not an option of %2"),
                            {name, programName(program_)}));
        else
            fail(translated(TEXT_NOOP("OptionRefusal", "unknown option: %1"),
                            {text::quoteBytes(word)}));
    }

    void checkTogether() {
        const std::vector<GivenOption>& given = read_.given;
        for (const GivenOption& option : given) {
            if (option.row->standsAlone && given.size() > 1) {
                // The size check guarantees given[1]. It is named when the option that stands
                // alone comes first; otherwise the first option is.
                const GivenOption& other = &option == &given.front() ? given[1] : given.front();
                fail(translated(TEXT_NOOP("OptionRefusal", "%1 stands alone, not with %2"),
                                {option.name(), other.name()}));
                return;
            }
        }
        std::vector<NamedFile> files;
        for (const GivenOption& option : given)
            if (option.row->namesFile && !option.values.empty())
                files.push_back({option.name(), option.values.front()});
        if (std::string refused = refuseOneFileTwice(files); !refused.empty())
            fail(std::move(refused));
    }

    void fail(std::string message) { read_.error = std::move(message); }

    const Program program_;
    const std::vector<std::string>& words_;
    std::size_t next_ = 0;
    ReadWords read_;
};

}  // namespace

// The pointer leads into given, so it holds only while that vector is unchanged.
const GivenOption* ReadWords::find(OptionId id) const {
    const auto found = std::find_if(given.begin(), given.end(),
                                    [id](const GivenOption& g) { return g.id() == id; });
    return found == given.end() ? nullptr : &*found;
}

// Each file is compared with those before it, so a pair is tried once and the message names the
// earlier option first. An empty result means no clash.
std::string refuseOneFileTwice(const std::vector<NamedFile>& files) {
    for (auto later = files.begin(); later != files.end(); ++later)
        for (auto earlier = files.begin(); earlier != later; ++earlier)
            if (nameOneFile(earlier->path, later->path))
                return translated(TEXT_NOOP("OptionRefusal", "%1 and %2 name one file: %3"),
                                  {earlier->option, later->option, text::quoteBytes(later->path)});
    return {};
}

ReadWords readOptionWords(Program program, const std::vector<std::string>& words) {
    return Reader(program, words).read();
}

std::string refusalWithHint(Program program, std::string_view message) {
    return text::translated(TEXT_NOOP("OptionRefusal", "%1 (%2 --help lists the options)"),
                            {message, helpProgram(program)});
}

// Quotes of either kind group characters and are dropped, and one kind is plain text inside the
// other. A backslash has no special meaning. For example, a"b c"d becomes the single word ab cd;
// an unclosed quote gives nullopt, and blank text gives an empty list.
std::optional<std::vector<std::string>> splitOptionText(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (const char c : text) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            // Set by the quote itself, so a pair of quotes with nothing between them still yields
            // an empty word.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is gathered.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quote) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

}  // namespace options
