#!/bin/sh
# A lab script (C, or Python with ctypes) run unchanged on the bench library prints what the
# bench's model says: the listeners, the input port read back, the status byte after a service
# request, an asynchronous read and the board's settings.
# Usage: lab_script_test.sh EXPECTED COMMAND...
set -eu
expected=$1
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT
GPIB_SIM_OPTIONS='--srq 1#1' "$@" >"$out"
diff -u "$expected" "$out"
