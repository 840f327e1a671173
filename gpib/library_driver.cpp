/*
 * Forwards driver calls to a shared library that is loaded on first use. Each call asks entries()
 * for the table of entry points, which comes from an atomic pointer once a library is kept, and
 * otherwise from loadIfDue() under the mutex. Without a table, the call returns its own failure
 * value. The status methods take the same path, so even asking for ibsta() can start a load.
 */
#include "gpib/library_driver.h"

#include <utility>

#include "gpib/shared_library.h"

namespace gpib {

namespace {

std::string missingSymbolsText(const std::vector<std::string>& missing) {
    // Expects at least one name; {"ibrd", "ibwrt"} gives "missing symbols ibrd, ibwrt".
    std::string text = missing.size() == 1 ? "missing symbol " : "missing symbols ";
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (i > 0) text += ", ";
        text += missing[i];
    }
    return text;
}

}  // namespace

LibraryDriver::LibraryDriver(std::vector<std::string> names) : names_(std::move(names)) {}

void LibraryDriver::loadIfDue() const {
    if (tried_) return;
    // Set before the names are tried, so that a failed load also counts and later calls don't
    // search again.
    tried_ = true;
    // Drops the attempts of an earlier failed load; otherwise a retry would list each library
    // twice.
    report_ = {};
    for (const std::string& name : names_) {
        // The object ends with each pass of the loop, but the library stays open, so the addresses
        // taken from it remain valid.
        const SharedLibrary library(name);
        if (!library.isLoaded()) {
            report_.passedOver.push_back({name, library.error()});
            continue;
        }
        EntryResolution resolution = resolveDriverEntries(library);
        if (resolution.entries) {
            entries_ = *resolution.entries;
            report_.loadedLibrary = name;
            report_.loadedPath = library.path();
            // Must come after entries_ is filled: the release store pairs with the acquire load in
            // entries(), so a thread that sees the pointer also sees the whole table.
            loaded_.store(&*entries_, std::memory_order_release);
            return;
        }
        report_.passedOver.push_back({name, missingSymbolsText(resolution.missing)});
    }
}

LoadReport LibraryDriver::loadReport() const {
    const std::lock_guard lock(mutex_);
    loadIfDue();
    return report_;
}

bool LibraryDriver::hasTriedLoading() const {
    const std::lock_guard lock(mutex_);
    return report_.loaded() || !report_.passedOver.empty();
}

void LibraryDriver::loadAgainAtNextCall() {
    const std::lock_guard lock(mutex_);
    // Clearing tried_ with a library kept would let loadReport() load again and overwrite entries_
    // while other threads read it without the lock.
    if (loaded_.load(std::memory_order_relaxed) == nullptr) tried_ = false;
}

const DriverEntries* LibraryDriver::entries() const {
    // Once kept, the library is read without the lock.
    if (const DriverEntries* kept = loaded_.load(std::memory_order_acquire)) return kept;
    // Threads that arrive during a load wait here, then find tried_ set and share its outcome.
    const std::lock_guard lock(mutex_);
    loadIfDue();
    return loaded_.load(std::memory_order_relaxed);
}

int LibraryDriver::ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    const DriverEntries* loaded = entries();
    // ibdev returns a descriptor, not a status word, so its failure value is -1 rather than ERR.
    return loaded != nullptr ? loaded->entry<Call::ibdev>()(boardIndex, pad, sad, tmo, eot, eos)
                             : -1;
}

int LibraryDriver::ibeos(int ud, int eos) {
    const DriverEntries* loaded = entries();
    if (loaded == nullptr) return sta::ERR;
    const auto call = loaded->entry<Call::ibeos>();
    return call != nullptr ? call(ud, eos) : loaded->entry<Call::ibconfig>()(ud, cfg::EOS, eos);
}

int LibraryDriver::ibtmo(int ud, int tmo) {
    const DriverEntries* loaded = entries();
    if (loaded == nullptr) return sta::ERR;
    const auto call = loaded->entry<Call::ibtmo>();
    // A library without ibtmo gets the setting through ibconfig: ibtmo(ud, 11) becomes
    // ibconfig(ud, 0x03, 11). ibeos falls back in the same way.
    return call != nullptr ? call(ud, tmo) : loaded->entry<Call::ibconfig>()(ud, cfg::TMO, tmo);
}

int LibraryDriver::ibconfig(int ud, int option, int value) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->entry<Call::ibconfig>()(ud, option, value) : sta::ERR;
}

int LibraryDriver::ibsic(int ud) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->entry<Call::ibsic>()(ud) : sta::ERR;
}

int LibraryDriver::ibonl(int ud, int online) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->entry<Call::ibonl>()(ud, online) : sta::ERR;
}

int LibraryDriver::ibwrt(int ud, const void* buffer, long count) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr
               ? loaded->entry<Call::ibwrt>()(ud, buffer, static_cast<ByteCount>(count))
               : sta::ERR;
}

int LibraryDriver::ibrd(int ud, void* buffer, long count) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr
               ? loaded->entry<Call::ibrd>()(ud, buffer, static_cast<ByteCount>(count))
               : sta::ERR;
}

template <Call call, typename... Arguments>
std::optional<int> LibraryDriver::optional(Arguments... arguments) {
    const DriverEntries* loaded = entries();
    // No library and no such entry point look alike to the caller; ibsta() tells them apart only
    // in part, since a loaded library keeps the status of its previous call.
    if (loaded == nullptr || loaded->entry<call>() == nullptr) return std::nullopt;
    return loaded->entry<call>()(arguments...);
}

std::optional<int> LibraryDriver::ibln(int ud, int pad, int sad, short* listener) {
    return optional<Call::ibln>(ud, pad, sad, listener);
}

std::optional<int> LibraryDriver::ibrsp(int ud, char* statusByte) {
    return optional<Call::ibrsp>(ud, statusByte);
}

std::optional<int> LibraryDriver::ibclr(int ud) {
    return optional<Call::ibclr>(ud);
}

std::optional<int> LibraryDriver::ibwait(int ud, int mask) {
    return optional<Call::ibwait>(ud, mask);
}

int LibraryDriver::ibsta() const {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->threadIbsta() : sta::ERR;
}

int LibraryDriver::iberr() const {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->threadIberr() : err::EDVR;
}

long LibraryDriver::ibcntl() const {
    const DriverEntries* loaded = entries();
    if (loaded == nullptr) return 0;
    // One of the two is present, since resolveDriverEntries() rejects a library that has neither.
    return loaded->threadIbcntl != nullptr ? loaded->threadIbcntl() : loaded->threadIbcnt();
}

}  // namespace gpib
