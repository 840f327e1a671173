#!/usr/bin/env bash
# The simulated panel under Wine, as an operator runs it: its window opens on the run's X display,
# a click on 0(V)出力 goes through Qt's windows platform to the bench, whose trace then holds the
# press's calls in order and whose log file the press's text, exactly as on Linux; its File
# menu's 終了 ends the program with status 0.
# Usage: windows_press_test.sh WINE SIM_PANEL
set -uo pipefail
wine=$1 panel=$2
# Not start_virtual_screen: the Wine programs draw on the display of the Wine session they join.
source "$(dirname "$0")/virtual_screen.sh"
source "$(dirname "$0")/zero_output_press.sh"

ended() { ! kill -0 "$panel_pid" 2>/dev/null; }

# Drive Z: is the build machine's root.
"$wine" "$panel" --trace "Z:$work/sim.trace" --log "Z:$work/sim.log" 2>"$work/err" &
panel_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$panel_pid" --name 'ZAQ-415' | head -1)
if [ -z "$window" ]; then
    echo "FAILED: no window" >&2
    cat "$work/err" >&2
    exit 1
fi
# A click that comes before the window takes input is lost: press until the log is kept (it is
# written at the end of each press).
tries=0
until [ -s "$work/sim.log" ]; do
    if ((++tries > 15)) || ended; then
        echo "FAILED: the press was not logged" >&2
        cat "$work/err" >&2
        exit 1
    fi
    press_zero_output "$window"
    wait_for 2 test -s "$work/sim.log"
done

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}
cmp -s "$work/sim.log" "$work/expected.log" || fail "the log file is not the press's log:
$(cat "$work/sim.log")"
tail -n +2 "$work/sim.trace" | tr -d '\r' | cut -d' ' -f5- | cmp -s - "$work/expected.calls" ||
    fail "the trace does not hold the press's calls in order:
$(cat "$work/sim.trace")"

# The window has the keyboard since the click: Alt+F opens ファイル(&F), X chooses 終了(&X).
quit() {
    xdotool key alt+f
    sleep 1
    xdotool key x
    wait_for 10 ended
}
if wait_for 30 quit; then
    wait "$panel_pid"
    status=$?
    panel_pid=
    [ "$status" = 0 ] || fail "quit, the panel ended with status $status"
else
    fail "the panel did not end from its File menu"
fi
[ $failed = 0 ] && echo "ok: the press reached the bench and was logged, and the File menu ended the panel"
exit $failed
