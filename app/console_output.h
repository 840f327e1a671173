#pragma once

#include <cstddef>
#include <mutex>
#include <streambuf>
#include <string>

// Windows only. Where standard output or standard error is a console, std::cout or std::cerr
// writes to it as wide text: the programs' UTF-8 turned into UTF-16 and written with
// WriteConsoleW, so Japanese shows whatever the console's code page (932, 65001 ...). A stream
// that leads to a file or a pipe keeps its UTF-8 bytes.
void writeConsolesAsWideText();

// The buffer that writes to one console (a HANDLE): UTF-8 in, UTF-16 out; a character cut between
// two writes is kept until the rest comes, and a byte that begins no character shows as U+FFFD. A
// failed write fails the stream. Safe to use from several threads.
class ConsoleBuffer final : public std::streambuf {
public:
    explicit ConsoleBuffer(void* console) : console_(console) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

private:
    bool write(const char* bytes, std::size_t count);

    void* const console_;
    std::mutex lock_;
    std::string pending_;  // a character's first bytes, written with the next bytes
};
