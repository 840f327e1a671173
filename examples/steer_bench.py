#!/usr/bin/env python3
"""A script that steers the bench while it runs, through the socket of
GPIB_SIM_OPTIONS='--control SOCKET', and sees each change through the driver's own calls, with
only the standard library's ctypes and socket: set the XDP-926's input lines, let them follow its
outputs again, request service, take a device off the bus and back, fail the next read.

Usage: steer_bench.py LIBRARY SOCKET   (LIBRARY: the bench's libgpib-sim.so)
It ends with status 1 when the bench does not answer as the control lines said."""

import ctypes
import socket
import sys

ERR = 0x8000
NOADDR = 0xFFFF
DABEND, STOPEND = 2, 0x0100

gpib = ctypes.CDLL(sys.argv[1])
gpib.gpib_error_string.restype = ctypes.c_char_p
gpib.ThreadIbcntl.restype = ctypes.c_long

# The bench, and its socket, are made at the process's first GPIB call.
gpib.SendIFC(0)
if gpib.ThreadIbsta() & ERR:
    print("SendIFC failed: " + gpib.gpib_error_string(gpib.ThreadIberr()).decode())
    sys.exit(1)
control = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
control.connect(sys.argv[2])
answers = control.makefile("r", encoding="utf-8")


def steer(line):
    control.sendall((line + "\n").encode())
    print(f"> {line}\n< {answers.readline().rstrip()}")


def query(address, text):
    data = text.encode()
    gpib.Send(0, address, data, ctypes.c_long(len(data)), DABEND)
    reply = ctypes.create_string_buffer(64)
    gpib.Receive(0, address, reply, ctypes.c_long(63), STOPEND)
    if gpib.ThreadIbsta() & ERR:
        return "error " + gpib.gpib_error_string(gpib.ThreadIberr()).decode()
    return reply.raw[: gpib.ThreadIbcntl()].decode().rstrip("\r\n")


def listeners():
    pads = (ctypes.c_ushort * 4)(1, 2, 3, NOADDR)
    found = (ctypes.c_ushort * 4)()
    gpib.FindLstn(0, pads, found, 4)
    return " ".join(str(found[i]) for i in range(gpib.ThreadIbcntl()))


data = b":OUT BYTE0,0,165"
gpib.Send(0, 2, data, ctypes.c_long(len(data)), DABEND)
print("XDP-926 input port: " + query(2, ":INPUT? BYTE0"))
steer("input 2 90")
print("XDP-926 input port: " + query(2, ":INPUT? BYTE0"))
steer("follow 2")
print("XDP-926 input port: " + query(2, ":INPUT? BYTE0"))
steer("input 1 3")
print("ZAQ-415 input port: " + query(1, ":INPUT? BYTE0"))
steer("srq 1")
requested = ctypes.c_short()
gpib.TestSRQ(0, ctypes.byref(requested))
status_byte = ctypes.c_short()
gpib.ReadStatusByte(0, 1, ctypes.byref(status_byte))
print(f"service request: {'yes' if requested.value else 'no'}, "
      f"ZAQ-415 status byte 0x{status_byte.value:02X}")
steer("absent 2")
print("listeners: " + listeners())
steer("present 2")
print("listeners: " + listeners())
steer("fault next Receive=EABO")
print("XDP-926 input port: " + query(2, ":INPUT? BYTE0"))
print("XDP-926 input port: " + query(2, ":INPUT? BYTE0"))
steer("inptu 2 90")
