#pragma once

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

// Bits of a serial poll's status byte that IEEE 488.2 names.
namespace stb {
constexpr int RQS = 0x40;  // requests service
constexpr int ESB = 0x20;  // event status
constexpr int MAV = 0x10;  // message available
}  // namespace stb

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

// Options of ibconfig and ibask, by their documented numbers. EOS (the whole eos mode) is the
// option through which ibconfig stands in for ibeos.
namespace cfg {
constexpr int PAD = 0x01;
constexpr int SAD = 0x02;
constexpr int TMO = 0x03;
constexpr int EOT = 0x04;
constexpr int PPC = 0x05;
constexpr int READDR = 0x06;
constexpr int AUTOPOLL = 0x07;
constexpr int CICPROT = 0x08;
constexpr int SC = 0x0A;
constexpr int SRE = 0x0B;
constexpr int EOSrd = 0x0C;
constexpr int EOSwrt = 0x0D;
constexpr int EOScmp = 0x0E;
constexpr int EOSchar = 0x0F;
constexpr int PP2 = 0x10;
constexpr int TIMING = 0x11;
constexpr int ReadAdjust = 0x13;
constexpr int WriteAdjust = 0x14;
constexpr int EventQueue = 0x15;
constexpr int SPollBit = 0x16;
constexpr int SendLLO = 0x17;
constexpr int SPollTime = 0x18;
constexpr int PPollTime = 0x19;
constexpr int EndBitIsNormal = 0x1A;
constexpr int UnAddr = 0x1B;
constexpr int HSCableLength = 0x1F;
constexpr int Ist = 0x20;
constexpr int Rsv = 0x21;
constexpr int EOS = 0x25;
constexpr int BNA = 0x200;
constexpr int SevenBitEOS = 0x1000;  // ibask only
}  // namespace cfg

// Bits of the eos argument of ibdev and ibeos.
constexpr int REOS = 0x0400;
constexpr int XEOS = 0x0800;
constexpr int BIN = 0x1000;

// Primary addresses on the bus run from 0 to this.
constexpr int kHighestAddress = 30;

}  // namespace gpib
