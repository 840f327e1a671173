#!/usr/bin/env python3
"""Sends control lines to a bench's control socket (GPIB_SIM_OPTIONS='--control SOCKET', or
zaq415xdp926-sim --control SOCKET) and prints each answer: ok, or the refusal.

Usage: control_lines.py SOCKET LINE...   e.g. control_lines.py bench.control 'input 2 90'
It ends with status 1 when a line was refused."""

import socket
import sys

control = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
control.connect(sys.argv[1])
answers = control.makefile("r", encoding="utf-8")
refused = False
for line in sys.argv[2:]:
    control.sendall((line + "\n").encode())
    answer = answers.readline().rstrip("\n")
    print(answer)
    refused = refused or answer != "ok"
sys.exit(1 if refused else 0)
