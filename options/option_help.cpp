#include "options/option_help.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace options {
namespace {

constexpr std::size_t kLineWidth = 100;

std::string synopsis(const OptionRow& row) {
    std::string text(row.name);
    if (!row.valueName.empty()) text += ' ' + std::string(row.valueName);
    return text;
}

// The text's words in lines that start at `indent` and end before kLineWidth; the first line's
// indent is already written.
std::string wrapped(std::string_view text, std::size_t indent) {
    std::string lines;
    std::size_t column = indent;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        if (word.empty()) continue;
        if (column > indent && column + 1 + word.size() > kLineWidth) {
            lines += '\n' + std::string(indent, ' ');
            column = indent;
        }
        if (column > indent) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += word.size();
    }
    return lines + '\n';
}

}  // namespace

std::string optionsHelp(Program program) {
    std::vector<const OptionRow*> listed;
    for (const OptionRow& row : optionTable())
        if (row.takenBy(program)) listed.push_back(&row);
    std::size_t width = 0;
    for (const OptionRow* row : listed) width = std::max(width, synopsis(*row).size());
    const std::size_t indent = 2 + width + 2;
    std::string help;
    for (const OptionRow* row : listed) {
        const std::string head = "  " + synopsis(*row);
        help += head + std::string(indent - head.size(), ' ') + wrapped(row->help, indent);
        help += std::string(indent + 2, ' ') + "e.g. " + std::string(row->example) + '\n';
    }
    return help + "Each option may be written --opt VALUE or --opt=VALUE.\n";
}

}  // namespace options
