#!/bin/sh
# A script steers the bench's library through its control socket and sees each change through
# the driver's calls; the socket's file is gone once the program has ended; and a file planted at
# the socket's path makes the library refuse its options, the file left as it was.
# Usage: steer_bench_test.sh EXPECTED LIBRARY COMMAND...   (COMMAND is given LIBRARY SOCKET)
set -eu
expected=$1
library=$2
shift 2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
socket=$folder/bench.control

GPIB_SIM_OPTIONS="--control $socket" "$@" "$library" "$socket" >"$folder/out"
diff -u "$expected" "$folder/out"
if [ -e "$socket" ] || [ -L "$socket" ]; then
    echo "the socket's file outlived the program"
    exit 1
fi

echo kept >"$socket"
if GPIB_SIM_OPTIONS="--control $socket" "$@" "$library" "$socket" >"$folder/out" 2>"$folder/err"; then
    echo "the library took a socket path where a file was planted"
    exit 1
fi
grep -qF "control socket \"$socket\" already exists; GPIB_SIM_OPTIONS is refused" "$folder/err" || {
    echo "no refusal on standard error:"
    cat "$folder/err"
    exit 1
}
test "$(cat "$socket")" = kept
