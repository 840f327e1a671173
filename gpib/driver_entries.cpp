/*
 * Looks up a driver library's entry points by name and returns either the complete table or the
 * names that are missing, so a caller never gets a partly usable set.
 */
#include "gpib/driver_entries.h"

namespace gpib {

namespace {

template <typename Function>
void find(const SharedLibrary& library, const char* name, Function& entry) {
    entry = reinterpret_cast<Function>(library.symbol(name));
}

template <typename Function>
void require(const SharedLibrary& library, const char* name, Function& entry,
             std::vector<std::string>& missing) {
    find(library, name, entry);
    if (entry == nullptr) missing.emplace_back(name);
}

}  // namespace

EntryResolution resolveDriverEntries(const SharedLibrary& library) {
    DriverEntries entries;
    std::vector<std::string> missing;
    for (const CallRow& row : kCalls) {
        const std::string name(row.name);
        void* found = library.symbol(name.c_str());
        if (found == nullptr && row.need == Need::required) missing.push_back(name);
        // An optional call that is absent leaves a null pointer in its slot and no entry in
        // missing; callers test the slot before using it.
        entries.calls[static_cast<std::size_t>(row.call)] = found;
    }
    require(library, "ThreadIbsta", entries.threadIbsta, missing);
    require(library, "ThreadIberr", entries.threadIberr, missing);
    find(library, "ThreadIbcntl", entries.threadIbcntl);
    // Either count function is enough: both names are reported only when neither exists.
    if (entries.threadIbcntl == nullptr) {
        find(library, "ThreadIbcnt", entries.threadIbcnt);
        if (entries.threadIbcnt == nullptr)
            missing.insert(missing.end(), {"ThreadIbcntl", "ThreadIbcnt"});
    }

    if (!missing.empty()) return {std::nullopt, std::move(missing)};
    return {entries, {}};
}

}  // namespace gpib
