// gpib-sim.dll answers the names a program built for NI's ni4882.dll imports: the status as
// functions, and the ANSI and wide forms of the calls that take a name or a path.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "gpib/status_bits.h"

extern "C" {
__declspec(dllimport) int ibfindA(const char* name);
__declspec(dllimport) int ibfindW(const wchar_t* name);
__declspec(dllimport) int ibdev(int board, int pad, int sad, int tmo, int eot, int eos);
__declspec(dllimport) int ibwrtfA(int ud, const char* path);
__declspec(dllimport) int ibwrtfW(int ud, const wchar_t* path);
__declspec(dllimport) int ibwrt(int ud, const void* buffer, std::size_t count);
__declspec(dllimport) int ibrd(int ud, void* buffer, std::size_t count);
__declspec(dllimport) int Ibsta(void);
__declspec(dllimport) int Iberr(void);
__declspec(dllimport) int Ibcnt(void);
__declspec(dllimport) long Ibcntl(void);
}

namespace {

namespace sta = gpib::sta;
namespace err = gpib::err;

TEST(NiNames, FindTheBoardInBothFormsAndRefuseAWideNameTheCodePageLacks) {
    EXPECT_EQ(ibfindA("gpib0"), 0);
    EXPECT_EQ(Ibsta() & sta::ERR, 0);
    EXPECT_EQ(ibfindW(L"gpib0"), 0);
    EXPECT_EQ(Ibsta() & sta::ERR, 0);
    EXPECT_EQ(ibfindW(L"nobody"), -1);
    EXPECT_EQ(Iberr(), err::EDVR);
    // A character outside any ANSI code page the name could be written in.
    EXPECT_EQ(ibfindW(L"gpib\U0001F600"), -1);
    EXPECT_EQ(Iberr(), err::EARG);
}

TEST(NiNames, WriteAFileNamedInEitherFormAndReadTheStatusAsFunctions) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("ni-names-" + std::to_string(GetCurrentProcessId()));
    std::ofstream(file) << ":OUT BYTE0,0,33";
    const int xdp = ibdev(0, 2, 0, 12, 1, 0);
    ASSERT_GE(xdp, 0);
    EXPECT_EQ(ibwrtfA(xdp, file.string().c_str()) & sta::ERR, 0);
    EXPECT_EQ(Ibcnt(), 15);
    EXPECT_EQ(ibwrtfW(xdp, file.wstring().c_str()) & sta::ERR, 0);
    EXPECT_EQ(Ibcntl(), 15);
    char reply[16] = {};
    ibwrt(xdp, ":INPUT? BYTE0", 13);
    ibrd(xdp, reply, sizeof reply);
    EXPECT_EQ(std::string(reply, static_cast<std::size_t>(Ibcnt())), "IN33\r\n");
    EXPECT_EQ(Ibsta() & sta::END, sta::END);
    std::filesystem::remove(file);
}

}  // namespace
