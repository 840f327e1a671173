#include "gpib/library_driver.h"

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

std::string failureMessage(const std::vector<std::pair<std::string, std::string>>& attempts) {
    std::string message = "No GPIB driver library could be loaded. Tried, in this order:\n";
    for (const auto& [name, reason] : attempts) message += "  " + name + " (" + reason + ")\n";
    message +=
        "Install an NI-488.2-compatible GPIB driver for your board (linux-gpib, for example, "
        "provides libgpib.so.0). Each name is looked up by the system's library search only: the "
        "absolute folders in LD_LIBRARY_PATH, then ldconfig's cache and the system's library "
        "folders; never the current folder or the program's own folder. Run ldconfig after "
        "installing the driver, or add its folder to LD_LIBRARY_PATH as an absolute path, then "
        "start the program again.";
    return message;
}

}  // namespace

std::vector<std::string> defaultLibraryNames() {
    return {"libgpib.so.0", "libni4882.so", "libgpibapi.so"};
}

LibraryDriver::LibraryDriver(std::vector<std::string> names, FailureHandler onFailure)
    : names_(std::move(names)), onFailure_(std::move(onFailure)) {}

void LibraryDriver::load() const {
    std::vector<std::pair<std::string, std::string>> attempts;
    for (const std::string& name : names_) {
        const SharedLibrary library(name);
        if (!library.isLoaded()) {
            attempts.emplace_back(name, library.error());
            continue;
        }
        EntryResolution resolution = resolveDriverEntries(library);
        if (resolution.entries) {
            entries_ = *resolution.entries;
            return;
        }
        attempts.emplace_back(name, missingSymbolsText(resolution.missing));
    }
    failureMessage_ = failureMessage(attempts);
}

const DriverEntries* LibraryDriver::entries() const {
    std::call_once(loadOnce_, [this] { load(); });
    if (entries_) return &*entries_;
    // Reported outside call_once, so a handler that ends up calling the driver again (a nested
    // event loop, say) finds the failure settled instead of waiting on the load.
    if (!failureReported_.exchange(true)) onFailure_(failureMessage_);
    return nullptr;
}

int LibraryDriver::ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->ibdev(boardIndex, pad, sad, tmo, eot, eos) : -1;
}

int LibraryDriver::ibeos(int ud, int eos) {
    const DriverEntries* loaded = entries();
    if (loaded == nullptr) return sta::ERR;
    return loaded->ibeos != nullptr ? loaded->ibeos(ud, eos) : loaded->ibconfig(ud, cfg::EOS, eos);
}

int LibraryDriver::ibtmo(int ud, int tmo) {
    const DriverEntries* loaded = entries();
    if (loaded == nullptr) return sta::ERR;
    return loaded->ibtmo != nullptr ? loaded->ibtmo(ud, tmo) : loaded->ibconfig(ud, cfg::TMO, tmo);
}

int LibraryDriver::ibconfig(int ud, int option, int value) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->ibconfig(ud, option, value) : sta::ERR;
}

int LibraryDriver::ibsic(int ud) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->ibsic(ud) : sta::ERR;
}

int LibraryDriver::ibonl(int ud, int online) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->ibonl(ud, online) : sta::ERR;
}

int LibraryDriver::ibwrt(int ud, const void* buffer, long count) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->ibwrt(ud, buffer, count) : sta::ERR;
}

int LibraryDriver::ibrd(int ud, void* buffer, long count) {
    const DriverEntries* loaded = entries();
    return loaded != nullptr ? loaded->ibrd(ud, buffer, count) : sta::ERR;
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
    return loaded->threadIbcntl != nullptr ? loaded->threadIbcntl() : loaded->threadIbcnt();
}

}  // namespace gpib
