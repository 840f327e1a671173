// Text to a Windows console is wide text: UTF-8 written through the console's buffer reads back
// from the console as the same characters, whatever its code page.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/console_output.h"

namespace {

// A screen buffer of a console of the test's own, with its code page set to 932 and what has been
// written to its first line read back.
class ConsoleTest : public testing::Test {
protected:
    void SetUp() override {
        // A console of the test's own, in place of any it was started with.
        FreeConsole();
        ASSERT_TRUE(AllocConsole()) << GetLastError();
        screen_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                            CONSOLE_TEXTMODE_BUFFER, nullptr);
        ASSERT_NE(screen_, INVALID_HANDLE_VALUE);
        codePage_ = GetConsoleOutputCP();
        SetConsoleOutputCP(932);
    }
    void TearDown() override {
        SetConsoleOutputCP(codePage_);
        CloseHandle(screen_);
    }
    std::wstring firstLine(std::size_t length) const {
        std::wstring read(length, L'\0');
        DWORD got = 0;
        ReadConsoleOutputCharacterW(screen_, read.data(), static_cast<DWORD>(length), {0, 0}, &got);
        read.resize(got);
        return read;
    }

    HANDLE screen_ = INVALID_HANDLE_VALUE;
    UINT codePage_ = 0;
};

TEST_F(ConsoleTest, ShowsUtf8AsItsCharactersEvenWhenACharacterIsCutBetweenWrites) {
    ConsoleBuffer buffer(screen_);
    std::ostream out(&buffer);
    const std::string text = "使い方: ZAQ-415";  // 使 is E4 BD BF
    out << text.substr(0, 2);
    out << text.substr(2);
    out << std::flush;
    EXPECT_TRUE(out.good());
    EXPECT_EQ(firstLine(12), L"使い方: ZAQ-415");
}

TEST_F(ConsoleTest, ShowsAByteThatBeginsNoCharacterAsTheReplacementCharacter) {
    ConsoleBuffer buffer(screen_);
    std::ostream out(&buffer);
    out << "a\xFF"
           "b"
        << std::flush;
    EXPECT_EQ(firstLine(3), L"a\uFFFDb");
}

TEST(ConsoleBuffer, AWriteThatFailsFailsTheStream) {
    ConsoleBuffer buffer(INVALID_HANDLE_VALUE);
    std::ostream out(&buffer);
    out << "text" << std::flush;
    EXPECT_TRUE(out.bad());
}

}  // namespace
