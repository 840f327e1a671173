#!/usr/bin/env bash
# The panels' window library. The command-line forms load no Qt at all; a window loads it. The
# library is loaded from beside the program's own file only, links resolved: a stand-in (which
# leaves a mark when loaded) planted beside the link the program was started by and in the current
# folder stays out, and the program says in one line that it has no window; planted beside the
# file, it is loaded, which shows that the mark can appear.
# Usage: window_library_test.sh SIM_PANEL REAL_PANEL PLANTED_LIBRARY
set -uo pipefail
sim=$1 real=$2 planted=$3
work=$(mktemp -d)
trap 'kill "$window_pid" 2>/dev/null; rm -rf "$work"' EXIT
window_pid=
failed=0
fail() { echo "FAILED: $*"; failed=1; }
export LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
unset LC_ALL LC_MESSAGES LANGUAGE LD_LIBRARY_PATH
qt_loaded() { grep -o 'calling init: [^ ]*libQt6[A-Za-z]*' "$1" | sed 's/.*\///' | sort -u | tr '\n' ' '; }

for program in "$sim" "$real"; do
    LD_DEBUG=libs "$program" --help >/dev/null 2>"$work/help.debug"
    [ -z "$(qt_loaded "$work/help.debug")" ] ||
        fail "$(basename "$program") --help loaded $(qt_loaded "$work/help.debug")"
done
LD_DEBUG=libs "$sim" --query 2 ':INPUT? BYTE0' >/dev/null 2>"$work/query.debug" ||
    fail "the query failed"
[ -z "$(qt_loaded "$work/query.debug")" ] || fail "--query loaded $(qt_loaded "$work/query.debug")"
# The window binds Qt, as the same look at the loader's work shows.
LD_DEBUG=libs "$sim" >/dev/null 2>"$work/window.debug" &
window_pid=$!
for _ in $(seq 200); do
    grep -q 'calling init: .*libQt6Widgets' "$work/window.debug" && break
    sleep 0.1
done
kill "$window_pid" 2>/dev/null
wait "$window_pid" 2>/dev/null
window_pid=
[[ "$(qt_loaded "$work/window.debug")" == *libQt6Widgets* ]] || fail "the window loaded no Qt"

# A copy of the program with no window library beside it, started through a link.
mkdir -p "$work/real" "$work/links" "$work/here"
cp "$sim" "$work/real/zaq415xdp926-sim"
ln -s ../real/zaq415xdp926-sim "$work/links/zaq415xdp926-sim"
cp "$planted" "$work/links/zaq415xdp926-window.so"
cp "$planted" "$work/here/zaq415xdp926-window.so"
run_copy() {
    rm -f "$work/mark"
    # A window that opens after all is ended, not waited for.
    (cd "$work/here" && PLANTED_MARK_FILE="$work/mark" timeout 20 ../links/zaq415xdp926-sim 2>"$work/err")
    status=$?
}
run_copy
[ "$status" = 1 ] || fail "with no window library the program ended with $status"
[ "$(cat "$work/err")" = "zaq415xdp926-sim: the window cannot be opened: $work/real/zaq415xdp926-window.so: cannot open shared object file: No such file or directory" ] ||
    fail "with no window library it said: $(cat "$work/err")"
[ ! -e "$work/mark" ] || fail "the planted library was loaded from $(cat "$work/mark")"

cp "$planted" "$work/real/zaq415xdp926-window.so"
run_copy
[ "$(cat "$work/mark" 2>/dev/null)" = "$work/real" ] || fail "the library beside the program's file was not loaded"
[ "$status" = 1 ] && [ "$(cat "$work/err")" = "zaq415xdp926-sim: the window cannot be opened: $work/real/zaq415xdp926-window.so lacks zaq415xdp926_run_window" ] ||
    fail "a library without the entry gave $status: $(cat "$work/err")"

[ "$failed" = 0 ] && echo "ok: the command-line forms load no Qt, the window library only beside the program"
exit $failed
