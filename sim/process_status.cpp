#include "sim/process_status.h"

#include <atomic>

#include "gpib/status_bits.h"

#ifdef _WIN32
#define GPIB_SIM_DATA __declspec(dllexport)
#else
#define GPIB_SIM_DATA [[gnu::visibility("default")]]
#endif

// The process-wide status of the last call of any thread. Programs read them as plain variables,
// so they are plain variables, stored atomically because any thread may call; a program with
// threads reads its own with ThreadIbsta() and the like.
extern "C" {
GPIB_SIM_DATA int ibsta = 0;
GPIB_SIM_DATA int iberr = 0;
GPIB_SIM_DATA int ibcnt = 0;
GPIB_SIM_DATA long ibcntl = 0;
}

namespace sim {

void publishStatus(const gpib::CallStatus& status) {
    std::atomic_ref(ibsta).store(status.ibsta, std::memory_order_relaxed);
    std::atomic_ref(iberr).store(status.iberr, std::memory_order_relaxed);
    std::atomic_ref(ibcnt).store(static_cast<int>(status.ibcntl), std::memory_order_relaxed);
    std::atomic_ref(ibcntl).store(status.ibcntl, std::memory_order_relaxed);
}

const char* errorText(int code) {
    namespace err = gpib::err;
    switch (code) {
        case err::EDVR:
            return "EDVR 0: a system call failed (ibcntl holds errno)";
        case err::ECIC:
            return "ECIC 1: the board is not controller-in-charge";
        case err::ENOL:
            return "ENOL 2: no listener was addressed";
        case err::EADR:
            return "EADR 3: the board failed to address itself";
        case err::EARG:
            return "EARG 4: an argument was invalid";
        case err::ESAC:
            return "ESAC 5: the board is not system controller";
        case err::EABO:
            return "EABO 6: the transfer was aborted (a timeout, device clear or ibstop)";
        case err::ENEB:
            return "ENEB 7: the board does not exist or is not configured";
        case err::EDMA:
            return "EDMA 8: DMA error";
        case err::EOIP:
            return "EOIP 10: an asynchronous transfer is in progress";
        case err::ECAP:
            return "ECAP 11: the board lacks the capability";
        case err::EFSO:
            return "EFSO 12: a file system error (ibcntl holds errno)";
        case err::EBUS:
            return "EBUS 14: sending command bytes timed out";
        case err::ESTB:
            return "ESTB 15: serial poll status bytes were lost";
        case err::ESRQ:
            return "ESRQ 16: the service request line is stuck on";
        case err::ETAB:
            return "ETAB 20: a table was full or nothing was found";
        default:
            return "unknown iberr code";
    }
}

}  // namespace sim
