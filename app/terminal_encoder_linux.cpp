#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <string_view>

#include "app/terminal_encoder.h"

namespace {

// The user's codeset; empty where text goes out as it is. The process's locale is left as it was.
std::string userCodeset() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string before = current != nullptr ? current : "C";
    std::string codeset;
    if (const char* user = std::setlocale(LC_CTYPE, ""); user != nullptr) {
        const std::string_view locale = user;
        codeset = nl_langinfo(CODESET);
        if (locale == "C" || locale == "POSIX" || codeset == "UTF-8" || codeset == "ANSI_X3.4-1968")
            codeset.clear();
    }
    std::setlocale(LC_CTYPE, before.c_str());
    return codeset;
}

class IconvEncoder final : public TerminalEncoder {
public:
    explicit IconvEncoder(iconv_t converter) : converter_(converter) {}
    ~IconvEncoder() override { iconv_close(converter_); }
    IconvEncoder(const IconvEncoder&) = delete;
    IconvEncoder& operator=(const IconvEncoder&) = delete;

    std::string take(std::string& utf8) override {
        std::string converted;
        char* in = utf8.data();
        std::size_t inLeft = utf8.size();
        char buffer[512];
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const bool stopped =
                iconv(converter_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
            converted.append(buffer, static_cast<std::size_t>(out - buffer));
            if (!stopped || errno == E2BIG) continue;
            // A character not complete yet waits for the rest of its bytes.
            if (errno == EINVAL) break;
            // A byte that begins no UTF-8 character (a raw file name) goes out as it is.
            converted += *in++;
            --inLeft;
        }
        utf8.erase(0, utf8.size() - inLeft);
        return converted;
    }

private:
    const iconv_t converter_;
};

}  // namespace

std::unique_ptr<TerminalEncoder> TerminalEncoder::forUserLocale() {
    const std::string codeset = userCodeset();
    if (codeset.empty()) return nullptr;
    const iconv_t converter = iconv_open((codeset + "//TRANSLIT").c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return nullptr;
    return std::make_unique<IconvEncoder>(converter);
}
