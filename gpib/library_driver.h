#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "gpib/driver.h"
#include "gpib/driver_entries.h"
#include "gpib/load_report.h"
#include "gpib/shared_library.h"

namespace gpib {

// The NI-488.2-compatible libraries to try, in order, on this system.
std::vector<std::string> defaultLibraryNames();

// The GPIB driver found in a shared library loaded at run time. The first call (of any kind) tries
// the names in order and keeps the first library that has every entry point the panel needs; a
// library once kept is kept for good. When none does, every call fails without reaching any
// library: ERR (ibdev -1), iberr EDVR, ibcntl 0 (a call that a library may lack is then lacked);
// the load report says what was tried and why each library was passed over. A failed load stands
// until loadAgainAtNextCall(), so that one press sees one outcome. Safe to call from several
// threads.
class LibraryDriver : public Driver {
public:
    // With `ownSymbolsFirst`, each library is opened so (SharedLibrary).
    explicit LibraryDriver(std::vector<std::string> names, bool ownSymbolsFirst = false);

    // What the last load found; asking loads the library if no call has since the last failure.
    LoadReport loadReport() const;
    // After a failed load, the next call (or loadReport) tries every name again: a driver installed
    // meanwhile is then found. Does nothing once a library is kept.
    void loadAgainAtNextCall();
    // Whether a load has been made, so that loadReport() would report one rather than load.
    bool hasTriedLoading() const;

    bool call(CallRecord& record) override;

    // For a wrapper that hands a caller's own pointers on (an asynchronous transfer fills its
    // buffer after the call returns): the entry point of a call, any other symbol of the library,
    // and the calling thread's status as the library reports it now. nullptr, or ERR and EDVR,
    // when no library loaded.
    void* entryPoint(Call call) const;
    void* symbol(const char* name) const;
    CallStatus threadStatusNow() const;

private:
    // The loaded entry points, or nullptr when no library could be loaded.
    const DriverEntries* entries() const;
    // Loads unless a load has been tried since the last failure; called with mutex_ held.
    void loadIfDue() const;

    const std::vector<std::string> names_;
    const bool ownSymbolsFirst_;

    mutable std::mutex mutex_;
    mutable bool tried_ = false;                    // guarded by mutex_
    mutable LoadReport report_;                     // guarded by mutex_
    mutable std::optional<DriverEntries> entries_;  // set once, under mutex_, then only read
    mutable std::optional<SharedLibrary> library_;  // the library kept, set with entries_
    // &*entries_ once set: read by every call without the mutex.
    mutable std::atomic<const DriverEntries*> loaded_{nullptr};
};

}  // namespace gpib
