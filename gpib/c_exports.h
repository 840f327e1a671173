#pragma once

// The driver's C entry points, for a library that stands as the driver: every call of the call
// list, the status calls and, on Windows, NI's further names. Included once, by the library's one
// file that defines, before including this:
//
//   template <gpib::Call call, typename Arguments, typename Make>
//   int gpibEnter(const Arguments& arguments, Make make);
//
// which makes the call (`make(driver)` through the typed helpers, or with the C arguments
// themselves, a tuple) and keeps its status (gpib::threadStatus(), and the process-wide
// variables through gpibPublish); and
//
//   gpib::CallStatus gpibAsyncStatus();       the last asynchronous call's status
//   const char* gpibErrorText(int iberr);     gpib_error_string's text
//   char* gpibVersion();                      ibvers's text
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "gpib/call_list.h"
#include "gpib/driver.h"

#ifdef _WIN32
#include <windows.h>
#include <cwchar>
#define GPIB_C_EXPORT extern "C" __declspec(dllexport)
#else
#define GPIB_C_EXPORT extern "C" [[gnu::visibility("default")]]
#endif

namespace gpib_exports {

// What a typed helper gave, as the C call returns it. A call the driver lacks fails as a board
// without the capability does: ERR and ECAP (-1 for a descriptor).
template <gpib::Call call, typename T>
int valueOf(const T& result) {
    if constexpr (std::is_same_v<T, int>) {
        return result;
    } else {
        if (result) return *result;
        gpib::threadStatus() = {gpib::sta::ERR, gpib::err::ECAP, 0};
        return gpib::callResult(call, gpib::sta::ERR);
    }
}

}  // namespace gpib_exports

#define GPIB_EXPORT_RETURN_status return
#define GPIB_EXPORT_RETURN_descriptor return
#define GPIB_EXPORT_RETURN_none (void)
#define GPIB_EXPORT(name, result, scope, parameters)                                    \
    GPIB_C_EXPORT GPIB_RESULT_TYPE(result)                                              \
        name(GPIB_EACH_PARAMETER(GPIB_DECLARE_PARAMETER, parameters)) {                 \
        GPIB_EXPORT_RETURN_##result gpibEnter<gpib::Call::name>(                        \
            std::tuple{GPIB_EACH_PARAMETER(GPIB_PARAMETER_NAME, parameters)},           \
            [=](gpib::Driver& driver) {                                                 \
                return gpib_exports::valueOf<gpib::Call::name>(                         \
                    driver.name(GPIB_EACH_PARAMETER(GPIB_PARAMETER_NAME, parameters))); \
            });                                                                         \
    }
GPIB_CALL_LIST(GPIB_EXPORT)
#undef GPIB_EXPORT

// The status of the calling thread's last call, and of the last asynchronous call to complete.
GPIB_C_EXPORT int ThreadIbsta(void) {
    return gpib::threadStatus().ibsta;
}
GPIB_C_EXPORT int ThreadIberr(void) {
    return gpib::threadStatus().iberr;
}
GPIB_C_EXPORT int ThreadIbcnt(void) {
    return static_cast<int>(gpib::threadStatus().ibcntl);
}
GPIB_C_EXPORT long ThreadIbcntl(void) {
    return gpib::threadStatus().ibcntl;
}
GPIB_C_EXPORT int AsyncIbsta(void) {
    return gpibAsyncStatus().ibsta;
}
GPIB_C_EXPORT int AsyncIberr(void) {
    return gpibAsyncStatus().iberr;
}
GPIB_C_EXPORT int AsyncIbcnt(void) {
    return static_cast<int>(gpibAsyncStatus().ibcntl);
}
GPIB_C_EXPORT long AsyncIbcntl(void) {
    return gpibAsyncStatus().ibcntl;
}

GPIB_C_EXPORT const char* gpib_error_string(int iberr) {
    return gpibErrorText(iberr);
}

GPIB_C_EXPORT void ibvers(char** version) {
    if (version != nullptr) *version = gpibVersion();
}

#ifdef _WIN32
// The names a program built for NI's ni4882.dll imports besides: the status as functions, and the
// calls that take a name or path in an ANSI and a wide form.
GPIB_C_EXPORT int Ibsta(void) {
    return gpib::threadStatus().ibsta;
}
GPIB_C_EXPORT int Iberr(void) {
    return gpib::threadStatus().iberr;
}
GPIB_C_EXPORT int Ibcnt(void) {
    return static_cast<int>(gpib::threadStatus().ibcntl);
}
GPIB_C_EXPORT long Ibcntl(void) {
    return gpib::threadStatus().ibcntl;
}

namespace {

// A wide name or path in the system's ANSI code page, as the ANSI calls take it; nullopt for a
// null one, or one with a character that code page lacks.
std::optional<std::string> ansiText(const wchar_t* wide) {
    if (wide == nullptr) return std::nullopt;
    const int length = static_cast<int>(wcsnlen(wide, gpib::kLongestName));
    if (length == 0) return std::string();
    BOOL lost = FALSE;
    const int size =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, nullptr, &lost);
    if (size <= 0 || lost) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, text.data(), size, nullptr,
                        &lost);
    if (lost) return std::nullopt;
    return text;
}

// The ANSI call with the wide text converted; refused as a missing name when it cannot be.
template <typename Call>
int withAnsiText(const wchar_t* wide, Call call, int refusedResult) {
    const std::optional<std::string> text = ansiText(wide);
    if (!text) {
        gpib::threadStatus() = {gpib::sta::ERR, gpib::err::EARG, 0};
        gpibPublish(gpib::threadStatus());
        return refusedResult;
    }
    return call(text->c_str());
}

}  // namespace

GPIB_C_EXPORT int ibfindA(const char* name) {
    return ibfind(name);
}
GPIB_C_EXPORT int ibfindW(const wchar_t* name) {
    return withAnsiText(
        name, [](const char* text) { return ibfind(text); }, -1);
}
GPIB_C_EXPORT int ibbnaA(int ud, const char* name) {
    return ibbna(ud, name);
}
GPIB_C_EXPORT int ibbnaW(int ud, const wchar_t* name) {
    return withAnsiText(
        name, [ud](const char* text) { return ibbna(ud, text); }, gpib::sta::ERR);
}
GPIB_C_EXPORT int ibrdfA(int ud, const char* path) {
    return ibrdf(ud, path);
}
GPIB_C_EXPORT int ibrdfW(int ud, const wchar_t* path) {
    return withAnsiText(
        path, [ud](const char* text) { return ibrdf(ud, text); }, gpib::sta::ERR);
}
GPIB_C_EXPORT int ibwrtfA(int ud, const char* path) {
    return ibwrtf(ud, path);
}
GPIB_C_EXPORT int ibwrtfW(int ud, const wchar_t* path) {
    return withAnsiText(
        path, [ud](const char* text) { return ibwrtf(ud, text); }, gpib::sta::ERR);
}
#endif
