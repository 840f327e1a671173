#!/usr/bin/env bash
# SIGTERM while a tool waits on the bus: the wait under way ends, the tool says it was stopped,
# takes the bus offline (the trace ends with the ibonl calls) and ends with status 128 + 15, in
# both programs.
# Usage: tool_signal_test.sh PANEL SIM_PANEL BENCH_LIBRARY
set -uo pipefail
panel=$1 sim=$2 library=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/driver"
ln -s "$library" "$work/driver/libgpib.so.0"
export LD_LIBRARY_PATH="$work/driver" QT_QPA_PLATFORM=no-window-system LANG=C.UTF-8
unset LC_ALL LANGUAGE LC_MESSAGES

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

for program in "$sim" "$panel"; do
    name=$(basename "$program")
    rm -f "$work/trace"
    # With --real-time the SRQ wait lasts the press's 3 s timeout: the signal comes within it.
    if [ "$program" = "$sim" ]; then
        "$sim" --real-time --trace "$work/trace" --wait-srq 1 >"$work/out" 2>"$work/err" &
    else
        GPIB_SIM_OPTIONS=--real-time "$panel" --trace "$work/trace" --wait-srq 1 >"$work/out" 2>"$work/err" &
    fi
    pid=$!
    for _ in $(seq 100); do
        grep -q GpInterfaceClear "$work/err" && break
        sleep 0.1
    done
    kill -TERM "$pid"
    wait "$pid"
    status=$?
    [ "$status" = 143 ] || fail "$name: status $status, not 143: $(cat "$work/err")"
    grep -q '^  GpWaitServiceRequest: stopped by signal 15; the bus is taken offline$' "$work/err" ||
        fail "$name: the stop is not said: $(cat "$work/err")"
    # After the wait, only the ibonl calls that take board and device offline.
    after=$(sed -n '/ ibwait(/,$p' "$work/trace" | tail -n +2 | sed 's/^[0-9]* t=[0-9]*us d=[0-9]*us thread=[0-9]* //; s/(.*//')
    [ "$after" = $'ibonl\nibonl' ] || fail "$name: after the wait the trace has: $after"
done

[ $failed = 0 ] && echo "ok: SIGTERM during a tool takes the bus offline, in both programs"
exit $failed
