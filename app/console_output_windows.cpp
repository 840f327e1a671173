/*
 * Puts a converting buffer under std::cout and std::cerr where they lead to a console. Single
 * characters and whole runs both end in write, which sets aside a cut character in pending_ for
 * the next call, converts the rest and repeats WriteConsoleW until all is taken. The lock covers
 * the whole of write, so pending_ and the order of the output hold together between threads.
 */
#include <windows.h>

#include <io.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/console_output.h"

namespace {

// The bytes at the end that begin a UTF-8 character whose rest has not come yet.
std::size_t cutCharacterLength(const std::string& bytes) {
    const std::size_t size = bytes.size();
    // A cut character has at most three bytes here. With E3 81 at the end, 81 is skipped and E3 at
    // back 2 announces 3 bytes, so 2 are held back; with E3 81 82 the lead is at back 3 and
    // nothing is.
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto lead = static_cast<unsigned char>(bytes[size - back]);
        if ((lead & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

HANDLE consoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, which tells a console from a file or a
    // pipe.
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

}  // namespace

bool ConsoleBuffer::write(const char* bytes, std::size_t count) {
    const std::lock_guard<std::mutex> locked(lock_);
    std::string text = pending_ + std::string(bytes, count);
    const std::size_t cut = cutCharacterLength(text);
    pending_ = text.substr(text.size() - cut);
    text.resize(text.size() - cut);
    if (text.empty()) return true;
    const int wideLength =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        wideLength);
    for (std::size_t done = 0; done < wide.size();) {
        DWORD written = 0;
        // A call may take only part of the text, and one that takes nothing counts as failed, or
        // the loop would never end.
        if (!WriteConsoleW(console_, wide.data() + done, static_cast<DWORD>(wide.size() - done),
                           &written, nullptr) ||
            written == 0)
            return false;
        done += written;
    }
    return true;
}

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char one = traits_type::to_char_type(c);
    return write(&one, 1) ? c : traits_type::eof();
}

std::streamsize ConsoleBuffer::xsputn(const char* bytes, std::streamsize count) {
    return write(bytes, static_cast<std::size_t>(count)) ? count : 0;
}

void writeConsolesAsWideText() {
    // Kept for the run: the streams use them until the program ends.
    if (HANDLE output = consoleOf(stdout)) {
        // What the old buffers still hold must go out first, ahead of text that bypasses them.
        std::fflush(stdout);
        std::cout.flush();
        std::cout.rdbuf(new ConsoleBuffer(output));
    }
    if (HANDLE error = consoleOf(stderr)) {
        std::fflush(stderr);
        std::cerr.rdbuf(new ConsoleBuffer(error));
    }
}
