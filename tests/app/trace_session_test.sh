#!/usr/bin/env bash
# A session traced and logged, then replayed, as an operator runs it on a virtual X screen. The
# real panel, on the bench's library found as libgpib.so.0 in an absolute LD_LIBRARY_PATH folder,
# runs with --trace and --log for one press of 0(V)出力: the trace holds the press's calls in order
# with their durations, after a first line naming the library by its full path, and the log file
# holds the press's log text exactly. The simulated bench replays that trace (one written by the
# real panel) to the same log; with one written byte changed in the recording, the press departs:
# its log shows the failure and standard error names the line.
# Usage: trace_session_test.sh PANEL SIM_PANEL BENCH_LIBRARY
set -uo pipefail
panel=$1 sim=$2 library=$3
source "$(dirname "$0")/virtual_screen.sh"
start_virtual_screen || exit 1
export QT_QPA_PLATFORM=xcb
mkdir -p "$work/driver"
ln -s "$library" "$work/driver/libgpib.so.0"

source "$(dirname "$0")/zero_output_press.sh"

# run_press NAME COMMAND...: starts the panel, presses 0(V)出力 until the log file NAME.log holds the
# press (it is written at the end of each press), then ends the panel; the panel's standard error
# is in NAME.err.
run_press() {
    local name=$1
    shift
    "$@" 2>"$work/$name.err" &
    panel_pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name 'ZAQ-415' | head -1)
    [ -n "$window" ] || { echo "$name: no window" >&2; cat "$work/$name.err" >&2; return 1; }
    local tries=0
    # A click that comes before the window takes input is lost: press until the log is kept.
    until [ -s "$work/$name.log" ]; do
        ((++tries > 15)) && { echo "$name: the press was not logged" >&2; cat "$work/$name.log" "$work/$name.err" >&2; return 1; }
        press_zero_output "$window"
        wait_for 2 test -s "$work/$name.log"
    done
    # Ended as a crash would end it: what the press wrote is in the files already.
    kill -9 "$panel_pid"
    wait "$panel_pid" 2>/dev/null
    panel_pid=
}

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

# The real panel on the bench's library.
run_press real env LD_LIBRARY_PATH="$work/driver" "$panel" --trace "$work/real.trace" \
    --log "$work/real.log" || exit 1
cmp -s "$work/real.log" "$work/expected.log" || fail "the real panel's log file is not the press's log"
first=$(head -1 "$work/real.trace")
case $first in
    "# zaq415xdp926 "*" trace; driver: $work/driver/libgpib.so.0 (libgpib.so.0); started "*) ;;
    *) fail "the trace's first line does not name the driver by its path: $first" ;;
esac
# Numbered in order, each with its start and duration, one thread, then the call.
tail -n +2 "$work/real.trace" | awk '
    { if ($1 != NR || $2 !~ /^t=[0-9]+us$/ || $3 !~ /^d=[0-9]+us$/ || $4 != "thread=1") bad = 1 }
    END { exit bad }' || fail "a trace line lacks its number, times or thread"
tail -n +2 "$work/real.trace" | cut -d' ' -f5- | cmp -s - "$work/expected.calls" ||
    fail "the trace does not hold the press's calls in order"

# The same press on the simulated bench, traced, and each trace replayed: the real panel's and
# the bench's. Each logs the same.
run_press bench "$sim" --trace "$work/bench.trace" --log "$work/bench.log" || exit 1
cmp -s "$work/bench.log" "$work/expected.log" || fail "the bench's log file is not the press's log"
# The bench traced by the same wrapper: the program and the bench named, the same calls.
first=$(head -1 "$work/bench.trace")
case $first in
    "# zaq415xdp926-sim (zaq415xdp926 "*") trace; driver: the simulated bench; started "*) ;;
    *) fail "the bench's trace's first line does not name the program and the bench: $first" ;;
esac
tail -n +2 "$work/bench.trace" | cut -d' ' -f5- | cmp -s - "$work/expected.calls" ||
    fail "the bench's trace does not hold the press's calls in order"
for recorded in real bench; do
    run_press "$recorded-replayed" "$sim" --replay "$work/$recorded.trace" \
        --log "$work/$recorded-replayed.log" || exit 1
    cmp -s "$work/$recorded-replayed.log" "$work/expected.log" ||
        fail "the replay of the $recorded trace logs otherwise"
    [ -s "$work/$recorded-replayed.err" ] &&
        fail "the replay of the $recorded trace departed: $(cat "$work/$recorded-replayed.err")"
done

# A recording whose first command differs: the press departs there, at line 12.
sed 's/CH0,P10,V11/CH0,P5,V11/' "$work/real.trace" >"$work/changed.trace"
run_press departed "$sim" --replay "$work/changed.trace" --log "$work/departed.log" || exit 1
tr -d '\r' <"$work/departed.log" | grep -A1 -x '電圧範囲設定コマンド「:CONF:OUT CH0,P10,V11」' |
    grep -qx 'STA:&H8000< ERR > err:EDVR<DOS Error>・・失敗' || fail "the departing press does not log its failure: $(cat "$work/departed.log")"
grep -q '^zaq415xdp926-sim: replay departs at line 12: recorded ibwrt(17, ":CONF:OUT CH0,P5,V11", 21); came ibwrt(17, ":CONF:OUT CH0,P10,V11", 21)$' \
    "$work/departed.err" || fail "the departure is not named: $(cat "$work/departed.err")"
[ $failed = 0 ] && echo "ok: traced, logged, replayed, and a departure named"
exit $failed
