#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "gpib/driver.h"
#include "gpib/driver_entries.h"
#include "gpib/load_report.h"

namespace gpib {

// The NI-488.2-compatible libraries to try, in order, on this system.
std::vector<std::string> defaultLibraryNames();

// The GPIB driver found in a shared library loaded at run time. The first call (of any kind) tries
// the names in order and keeps the first library that has every entry point the panel needs.
// When none does, every call fails without reaching any library: ERR (ibdev -1), iberr EDVR,
// ibcntl 0; the load report says what was tried and why each library was passed over.
class LibraryDriver : public Driver {
public:
    explicit LibraryDriver(std::vector<std::string> names);

    // What the first call found; asking loads the library if no call has yet.
    const LoadReport& loadReport() const;

    int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) override;
    int ibeos(int ud, int eos) override;
    int ibtmo(int ud, int tmo) override;
    int ibconfig(int ud, int option, int value) override;
    int ibsic(int ud) override;
    int ibonl(int ud, int online) override;
    int ibwrt(int ud, const void* buffer, long count) override;
    int ibrd(int ud, void* buffer, long count) override;
    // The optional calls: nullopt when the library lacks the call, or none was loaded.
    std::optional<int> ibln(int ud, int pad, int sad, short* listener) override;
    std::optional<int> ibrsp(int ud, char* statusByte) override;
    std::optional<int> ibclr(int ud) override;
    std::optional<int> ibwait(int ud, int mask) override;

    int ibsta() const override;
    int iberr() const override;
    long ibcntl() const override;

private:
    // The loaded entry points, or nullptr when no library could be loaded.
    const DriverEntries* entries() const;
    // An optional call through its entry point, nullopt when there is none.
    template <Call call, typename... Arguments>
    std::optional<int> optional(Arguments... arguments);
    void load() const;

    const std::vector<std::string> names_;

    mutable std::once_flag loadOnce_;
    mutable std::optional<DriverEntries> entries_;
    mutable LoadReport report_;
};

}  // namespace gpib
