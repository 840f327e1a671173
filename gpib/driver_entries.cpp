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
    require(library, "ibdev", entries.ibdev, missing);
    find(library, "ibeos", entries.ibeos);
    find(library, "ibtmo", entries.ibtmo);
    require(library, "ibconfig", entries.ibconfig, missing);
    require(library, "ibsic", entries.ibsic, missing);
    require(library, "ibonl", entries.ibonl, missing);
    require(library, "ibwrt", entries.ibwrt, missing);
    require(library, "ibrd", entries.ibrd, missing);
    find(library, "ibln", entries.ibln);
    require(library, "ThreadIbsta", entries.threadIbsta, missing);
    require(library, "ThreadIberr", entries.threadIberr, missing);
    find(library, "ThreadIbcntl", entries.threadIbcntl);
    if (entries.threadIbcntl == nullptr) {
        find(library, "ThreadIbcnt", entries.threadIbcnt);
        if (entries.threadIbcnt == nullptr)
            missing.insert(missing.end(), {"ThreadIbcntl", "ThreadIbcnt"});
    }

    if (!missing.empty()) return {std::nullopt, std::move(missing)};
    return {entries, {}};
}

}  // namespace gpib
