#include "app/help_width.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::size_t kWidthWithoutTerminal = 80;

std::optional<std::size_t> columnsVariable() {
    const char* value = std::getenv("COLUMNS");
    if (value == nullptr) return std::nullopt;
    const std::string_view text(value);
    std::size_t columns = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), columns);
    if (error != std::errc() || end != text.data() + text.size() || columns == 0)
        return std::nullopt;
    return columns;
}

}  // namespace

std::size_t helpWidth() {
    if (const auto columns = columnsVariable()) return *columns;
    return terminalColumns().value_or(kWidthWithoutTerminal);
}
