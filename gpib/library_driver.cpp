/*
 * Loads a driver library on first use and forwards each call record to its entry points. The
 * public calls that need the library go through entries(), which returns an atomic pointer once
 * one is published and otherwise loads under the mutex. After an entry returns, call() reads the
 * calling thread's status and trims the record to what was delivered. Once published, the entries
 * and the library do not change, which lets calls run without the lock.
 */
#include "gpib/library_driver.h"

#include <algorithm>
#include <span>
#include <utility>

#include "gpib/shared_library.h"

namespace gpib {

namespace {

std::string missingSymbolsText(const std::vector<std::string>& missing) {
    std::string text = missing.size() == 1 ? "missing symbol " : "missing symbols ";
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (i > 0) text += ", ";
        text += missing[i];
    }
    return text;
}

}  // namespace

LibraryDriver::LibraryDriver(std::vector<std::string> names, bool ownSymbolsFirst)
    : names_(std::move(names)), ownSymbolsFirst_(ownSymbolsFirst) {}

void LibraryDriver::loadIfDue() const {
    // Set before the attempt, so a pass in which every name fails also counts as tried and later
    // calls do not search again.
    if (tried_) return;
    tried_ = true;
    report_ = {};
    for (const std::string& name : names_) {
        SharedLibrary library(name, ownSymbolsFirst_);
        if (!library.isLoaded()) {
            report_.passedOver.push_back({name, library.error()});
            continue;
        }
        EntryResolution resolution = resolveDriverEntries(library);
        if (resolution.entries) {
            entries_ = *resolution.entries;
            report_.loadedLibrary = name;
            report_.loadedPath = library.path();
            library_.emplace(std::move(library));
            // Published last: the release store pairs with the acquire load in entries(), so a
            // thread that sees the pointer also sees entries_ and library_ filled.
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
    // With a library kept, tried_ must stay true, or loadReport() would run the load again and
    // overwrite entries_ while other threads read it without the lock.
    if (loaded_.load(std::memory_order_relaxed) == nullptr) tried_ = false;
}

const DriverEntries* LibraryDriver::entries() const {
    // Once kept, the library is read without the lock.
    if (const DriverEntries* kept = loaded_.load(std::memory_order_acquire)) return kept;
    // Threads that arrive during the first load wait here, then find tried_ set and share its
    // outcome.
    const std::lock_guard lock(mutex_);
    loadIfDue();
    return loaded_.load(std::memory_order_relaxed);
}

namespace {

// ibeos and ibtmo made through ibconfig where a library lacks them.
std::optional<CallRecord> standInFor(const CallRecord& record) {
    if (record.call != Call::ibeos && record.call != Call::ibtmo) return std::nullopt;
    const long option = record.call == Call::ibeos ? cfg::EOS : cfg::TMO;
    CallRecord configure;
    configure.call = Call::ibconfig;
    // The option goes between the two original arguments: ibtmo with {5, 11} becomes ibconfig with
    // {5, 3, 11}. at() throws if the record holds fewer than two.
    configure.arguments = {record.arguments.at(0), option, record.arguments.at(1)};
    return configure;
}

}  // namespace

void* LibraryDriver::entryPoint(Call call) const {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->calls[static_cast<std::size_t>(call)] : nullptr;
}

void* LibraryDriver::symbol(const char* name) const {
    return entries() != nullptr ? library_->symbol(name) : nullptr;
}

CallStatus LibraryDriver::threadStatusNow() const {
    const DriverEntries* loaded = entries();
    if (loaded == nullptr) return {sta::ERR, err::EDVR, 0};
    // threadIbcnt() is the fallback for a library without threadIbcntl.
    const long count =
        loaded->threadIbcntl != nullptr ? loaded->threadIbcntl() : loaded->threadIbcnt();
    return {loaded->threadIbsta(), loaded->threadIberr(), count};
}

bool LibraryDriver::call(CallRecord& record) {
    const CallRow& row = callRow(record.call);
    const DriverEntries* loaded = entries();
    if (loaded == nullptr) {
        if (row.need == Need::optional) return false;
        record.status = {sta::ERR, err::EDVR, 0};
        record.returned = callResult(record.call, sta::ERR);
        record.arguments.resize(row.integers, 0);
        return true;
    }
    void* entry = loaded->calls[static_cast<std::size_t>(record.call)];
    if (entry != nullptr) {
        callEntry(entry, record);
    } else if (std::optional<CallRecord> configure = standInFor(record)) {
        callEntry(loaded->calls[static_cast<std::size_t>(Call::ibconfig)], *configure);
        record.returned = configure->returned;
    } else {
        return false;
    }
    // Read on the same thread straight after the entry, before another driver call can replace
    // that thread's status.
    record.status = threadStatusNow();
    const long count = record.status.ibcntl;
    if (row.result == Result::none) record.returned = record.status.ibsta;
    // What a failed call stored is not the caller's; bytes and results beyond the count were
    // not delivered.
    const bool failed = (record.status.ibsta & sta::ERR) != 0;
    // The first row.asked integers stay as given: with asked 1, {5, 42} becomes {5, 0}.
    if (failed)
        std::fill(record.arguments.begin() + static_cast<std::ptrdiff_t>(row.asked),
                  record.arguments.end(), 0);
    // A negative count becomes 0; cast unclamped, it would be a huge size and keep every byte.
    // With 100 bytes held and a count of 12, 12 remain.
    const std::size_t moved = static_cast<std::size_t>(std::max(count, 0L));
    if (row.bytes == Bytes::delivered) record.bytes.resize(std::min(record.bytes.size(), moved));
    // Addresses found are as many as the count says (FindLstn); a result for each address asked
    // about is every one (AllSpoll).
    const auto parameters = std::span(row.parameters).first(row.parameterCount);
    if (std::find(parameters.begin(), parameters.end(), Parameter::addressResults) !=
        parameters.end())
        record.results.resize(std::min(record.results.size(), failed ? 0 : moved));
    return true;
}

}  // namespace gpib
