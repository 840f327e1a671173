/*
 * Puts a file type into translated words that fit into a sentence, such as "a folder" for a
 * directory; a path that does not exist gives "missing", which has no article, so the surrounding
 * sentence must suit both forms.
 */
#include "gpib/file_kind.h"

#include "text/translated.h"

namespace gpib {

std::string fileKind(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::regular:
            return text::translated(TEXT_NOOP("Files", "a regular file"));
        case file_type::directory:
            return text::translated(TEXT_NOOP("Files", "a folder"));
        case file_type::symlink:
            return text::translated(TEXT_NOOP("Files", "a symbolic link"));
        case file_type::block:
            return text::translated(TEXT_NOOP("Files", "a block device"));
        case file_type::character:
            return text::translated(TEXT_NOOP("Files", "a character device"));
        case file_type::fifo:
            return text::translated(TEXT_NOOP("Files", "a pipe (FIFO)"));
        case file_type::socket:
            return text::translated(TEXT_NOOP("Files", "a socket"));
        case file_type::not_found:
            return text::translated(TEXT_NOOP("Files", "missing"));
        // Takes file_type::none and file_type::unknown, and types that an implementation adds, so
        // no value is left without a text.
        default:
            return text::translated(TEXT_NOOP("Files", "a file of an unknown kind"));
    }
}

}  // namespace gpib
