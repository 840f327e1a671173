#pragma once

#include <optional>

namespace gpib {

// Bits of the driver's status word ibsta.
namespace sta {
constexpr int ERR = 0x8000;
constexpr int TIMO = 0x4000;
constexpr int END = 0x2000;
constexpr int SRQI = 0x1000;
constexpr int RQS = 0x0800;
constexpr int CMPL = 0x0100;
constexpr int LOK = 0x0080;
constexpr int REM = 0x0040;
constexpr int CIC = 0x0020;
constexpr int ATN = 0x0010;
constexpr int TACS = 0x0008;
constexpr int LACS = 0x0004;
constexpr int DTAS = 0x0002;
constexpr int DCAS = 0x0001;
}  // namespace sta

// Error codes the driver leaves in iberr when ERR is set.
namespace err {
constexpr int EDVR = 0;
constexpr int ECIC = 1;
constexpr int ENOL = 2;
constexpr int EADR = 3;
constexpr int EARG = 4;
constexpr int ESAC = 5;
constexpr int EABO = 6;
constexpr int ENEB = 7;
constexpr int EDMA = 8;
constexpr int EOIP = 10;
constexpr int ECAP = 11;
constexpr int EFSO = 12;
constexpr int EBUS = 14;
constexpr int ESTB = 15;
constexpr int ESRQ = 16;
constexpr int ETAB = 20;
}  // namespace err

// Options of ibconfig that the panel uses, and the ones that stand in for ibtmo / ibeos.
namespace cfg {
constexpr int TMO = 0x03;
constexpr int READDR = 0x06;
constexpr int AUTOPOLL = 0x07;
constexpr int EOSrd = 0x0C;
constexpr int EOSwrt = 0x0D;
constexpr int EOS = 0x25;
}  // namespace cfg

// Bits of the eos argument of ibdev and ibeos.
constexpr int REOS = 0x0400;
constexpr int XEOS = 0x0800;

// Primary addresses on the bus run from 0 to this.
constexpr int kHighestAddress = 30;

// The GPIB driver as the bus layer sees it: the calls it makes, with the driver's own names and
// argument order, and the status of the calling thread's last call.
class Driver {
public:
    virtual ~Driver() = default;

    virtual int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) = 0;
    virtual int ibeos(int ud, int eos) = 0;
    virtual int ibtmo(int ud, int tmo) = 0;
    virtual int ibconfig(int ud, int option, int value) = 0;
    virtual int ibsic(int ud) = 0;
    virtual int ibonl(int ud, int online) = 0;
    virtual int ibwrt(int ud, const void* buffer, long count) = 0;
    virtual int ibrd(int ud, void* buffer, long count) = 0;
    // Whether a device listens at pad (and sad) on the bus of the board or device ud: *listener
    // is set nonzero when one does. Not every driver has it: nullopt says this one does not, and
    // then nothing was called.
    virtual std::optional<int> ibln(int /*ud*/, int /*pad*/, int /*sad*/, short* /*listener*/) {
        return std::nullopt;
    }
    // The tools' calls, optional in the same way. ibrsp serial-polls the device ud and stores its
    // status byte in *statusByte; ibclr sends it device clear; ibwait waits until one of the mask's
    // status bits is set for ud, or its timeout (with TIMO in the mask) ends the wait.
    virtual std::optional<int> ibrsp(int /*ud*/, char* /*statusByte*/) { return std::nullopt; }
    virtual std::optional<int> ibclr(int /*ud*/) { return std::nullopt; }
    virtual std::optional<int> ibwait(int /*ud*/, int /*mask*/) { return std::nullopt; }

    // The calling thread's last call: status word, error code, bytes moved.
    virtual int ibsta() const = 0;
    virtual int iberr() const = 0;
    virtual long ibcntl() const = 0;
};

}  // namespace gpib
