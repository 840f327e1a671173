#!/usr/bin/env python3
"""The lab script of lab_script.c in Python, with only the standard library's ctypes over the
driver library, as a script written for linux-gpib would be: find the listeners, set the
XDP-926's outputs and read its input port back, read a status byte after a service request, read
a reply asynchronously, and ask the board its settings.

Usage: lab_script.py [LIBRARY]   (default libgpib.so.0, found by the system's search)
It ends with status 1 at the first step that fails, naming it."""

import ctypes
import sys

ERR, END, CMPL = 0x8000, 0x2000, 0x0100
NOADDR = 0xFFFF
DABEND, STOPEND = 2, 0x0100
IBA_PAD, IBA_TMO, IBA_AUTOPOLL = 0x1, 0x3, 0x7
T3S = 12

gpib = ctypes.CDLL(sys.argv[1] if len(sys.argv) > 1 else "libgpib.so.0")
gpib.gpib_error_string.restype = ctypes.c_char_p
gpib.ThreadIbcntl.restype = ctypes.c_long
Addresses = ctypes.c_ushort * 32


def check(step):
    if gpib.ThreadIbsta() & ERR:
        print(f"{step} failed: {gpib.gpib_error_string(gpib.ThreadIberr()).decode()}")
        sys.exit(1)


def send(address, text):
    data = text.encode()
    gpib.Send(0, address, data, ctypes.c_long(len(data)), DABEND)
    check("Send")


gpib.SendIFC(0)
check("SendIFC")

pads = Addresses(*range(1, 31), NOADDR)
found = Addresses()
gpib.FindLstn(0, pads, found, 32)
check("FindLstn")
print("listeners:" + "".join(f" {found[i]}" for i in range(gpib.ThreadIbcntl())))

send(2, ":OUT BYTE0,0,165")
send(2, ":INPUT? BYTE0")
reply = ctypes.create_string_buffer(64)
gpib.Receive(0, 2, reply, ctypes.c_long(63), STOPEND)
check("Receive")
print("XDP-926 input port: " + reply.raw[: gpib.ThreadIbcntl()].decode().rstrip("\r\n"))

# The bench's GPIB_SIM_OPTIONS has the ZAQ-415 ask for service after its first message.
send(1, ":STAT:EXT:COND?")
srq = ctypes.c_short()
gpib.WaitSRQ(0, ctypes.byref(srq))
check("WaitSRQ")
status_byte = ctypes.c_short()
gpib.ReadStatusByte(0, 1, ctypes.byref(status_byte))
check("ReadStatusByte")
sb = status_byte.value
print(f"service request: {'yes' if srq.value else 'no'}, ZAQ-415 status byte 0x{sb:02X} "
      f"(RQS {'set' if sb & 0x40 else 'clear'}, MAV {'set' if sb & 0x10 else 'clear'})")

ud = gpib.ibdev(0, 1, 0, T3S, 1, 0)
check("ibdev")
reply = ctypes.create_string_buffer(64)
gpib.ibrda(ud, reply, ctypes.c_long(63))
if gpib.ThreadIbsta() & (ERR | CMPL):
    print(f"ibrda did not start: ibsta 0x{gpib.ThreadIbsta():04X}")
    sys.exit(1)
gpib.ibwait(ud, CMPL)
check("ibwait")
count = gpib.ThreadIbcntl()
print(f"asynchronous read: {count} bytes, END {'set' if gpib.ThreadIbsta() & END else 'clear'}: "
      + reply.raw[:count].decode().rstrip("\r\n"))

value = ctypes.c_int()
settings = []
for option in (IBA_PAD, IBA_TMO, IBA_AUTOPOLL):
    gpib.ibask(0, option, ctypes.byref(value))
    check("ibask")
    settings.append(value.value)
print(f"board: address {settings[0]}, timeout code {settings[1]}, "
      f"autopolling {'on' if settings[2] else 'off'}")

gpib.ibonl(ud, 0)
check("ibonl")
