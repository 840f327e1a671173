#!/usr/bin/env bash
# gpib-trace runs a program with its driver calls traced: the panel's --query on the bench library
# standing as the real driver, its output unchanged and its trace the same as the panel's own
# --trace but for the times and the first line; a recording replayed at a desk; the program's exit
# status; a program that cannot be run; no driver to be found; and the shim's search, shown by
# planting a stand-in driver (which leaves a mark when loaded) in the current folder, in the
# program's own folder and in a relative LD_LIBRARY_PATH entry, none of which may load.
# Usage: gpib_trace_test.sh GPIB_TRACE PANEL BENCH_LIBRARY PLANTED_LIBRARY DRIVER_PROBE THREADED_PROBE
set -uo pipefail
trace=$1 panel=$2 bench=$3 planted=$4 probe=$5 threaded=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE

mkdir -p "$work/real" "$work/here" "$work/program"
chmod 700 "$work/real"
ln -s "$bench" "$work/real/libgpib.so.0"
query=(--query 2 ':INPUT? BYTE0')
# The calls of a trace without the times: the text after "thread=K".
calls() { grep -v '^#' "$1" | sed 's/^[0-9]* t=[0-9]*us d=[0-9]*us //'; }

# The query traced, beside the panel's own trace of it.
out=$(cd "$work/here" && LD_LIBRARY_PATH="$work/real" "$trace" --trace "$work/T" -- "$panel" "${query[@]}" 2>"$work/err")
status=$?
[ "$status" = 0 ] || fail "the query ended with $status: $(cat "$work/err")"
[ "$out" = $'IN0\r' ] || fail "the query printed '$out'"
LD_LIBRARY_PATH="$work/real" "$panel" --trace "$work/P" "${query[@]}" >/dev/null 2>&1
diff <(calls "$work/P") <(calls "$work/T") || fail "the traces' calls differ"
head -1 "$work/T" | grep -q "^# gpib-trace .*driver: $work/real/libgpib.so.0" ||
    fail "the first line does not name the real driver: $(head -1 "$work/T")"
grep -q 'ibwrt(17, ":INPUT? BYTE0", 13)' "$work/T" || fail "no query in the trace"

# The same calls answered from the recording, with no driver at all.
out=$("$trace" --replay "$work/T" --trace "$work/R" -- "$panel" "${query[@]}" 2>"$work/err")
[ "$out" = $'IN0\r' ] || fail "the replay printed '$out': $(cat "$work/err")"
diff <(calls "$work/T") <(calls "$work/R") || fail "the replay's calls differ"
"$trace" --replay "$work/T" -- "$panel" --query 2 ':STAT:EXT:COND?' >/dev/null 2>"$work/err"
grep -q 'replay departs at line .*recorded ibwrt(17, ":INPUT? BYTE0", 13); came ibwrt(17, ":STAT:EXT:COND?", 15)' "$work/err" ||
    fail "a departure is not named: $(cat "$work/err")"

# Threads and a forked child: each call whole on a line of its own, with its thread.
out=$(LD_LIBRARY_PATH="$work/real" "$trace" --trace "$work/M" -- "$threaded" 2>"$work/err")
[ "$out" = "0 failed" ] || fail "the threaded program said '$out': $(cat "$work/err")"
line='^[0-9]+ t=[0-9]+us d=[0-9]+us thread=[0-9]+ ib(dev|wrt)\(.*\) = -?[0-9]+ ibsta=0x[0-9A-F]{4} iberr=[0-9]+ ibcntl=[0-9]+$'
[ "$(grep -v '^#' "$work/M" | grep -c -v -E "$line")" = 0 ] ||
    fail "a line is not one whole call: $(grep -v '^#' "$work/M" | grep -v -E "$line" | head -3)"
# 4 threads opening and writing 50 times, then the child opening and writing 10 times.
[ "$(grep -c -E "$line" "$work/M")" = $((4 * 51 + 11)) ] || fail "calls were lost: $(grep -c -E "$line" "$work/M")"
[ "$(grep -o 'thread=[0-9]*' "$work/M" | sort -u | wc -l)" -ge 4 ] || fail "the threads are not told apart"

# PROGRAM's status is gpib-trace's; a program that cannot be run is 127, in one line.
LD_LIBRARY_PATH="$work/real" "$trace" -- sh -c 'exit 7' 2>/dev/null
[ $? = 7 ] || fail "the program's status was not passed on"
LD_LIBRARY_PATH="$work/real" "$trace" -- "$work/no-such-program" 2>"$work/err"
[ $? = 127 ] || fail "a missing program did not give 127"
[ "$(wc -l <"$work/err")" = 1 ] || fail "a missing program took more than one line: $(cat "$work/err")"
"$trace" --bogus -- true 2>"$work/err"
[ $? = 2 ] || fail "a bad option did not give 2"

# No driver: one line, and the program runs on with its calls failing as with none.
(cd "$work/here" && env -u LD_LIBRARY_PATH "$trace" -- "$panel" "${query[@]}" >/dev/null 2>"$work/err")
grep -q '^gpib-trace: no GPIB driver found' "$work/err" || fail "no driver was not said: $(cat "$work/err")"
grep -q 'EDVR' "$work/err" || fail "the program did not fail as with no driver: $(cat "$work/err")"

# Planted where the shim must not look: the current folder (named relatively and absolutely), a
# relative entry, the program's own folder; the bench, absolute, last. The program is one that
# leaves its library search as it finds it (the panel drops such entries itself).
mkdir -p "$work/here/relative"
cp "$planted" "$work/here/libgpib.so.0"
cp "$planted" "$work/here/relative/libgpib.so.0"
cp "$probe" "$work/program/probe"
cp "$planted" "$work/program/libgpib.so.0"
out=$(cd "$work/here" && PLANTED_MARK_FILE="$work/mark" \
    LD_LIBRARY_PATH="relative:.::$work/here:$work/program:$work/real" \
    "$trace" --trace "$work/S" -- "$work/program/probe" 2>"$work/err")
[ ! -e "$work/mark" ] || fail "a planted driver loaded from $(cat "$work/mark")"
[ "$out" = "IN0" ] || fail "with drivers planted the probe printed '$out': $(cat "$work/err")"
head -1 "$work/S" | grep -q "driver: $work/real/libgpib.so.0" ||
    fail "with drivers planted the driver was $(head -1 "$work/S")"

[ $failed = 0 ] && echo "ok: gpib-trace traces, replays and loads only the real driver"
exit $failed
