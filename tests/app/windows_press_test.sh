#!/usr/bin/env bash
# The simulated panel under Wine, as an operator runs it: its window opens on the run's X display,
# a click on 0(V)出力 goes through Qt's windows platform to the bench, whose trace then holds the
# press's calls to the ZAQ-415 in order, and its File menu's 終了 ends the program with status 0.
# Usage: windows_press_test.sh WINE SIM_PANEL
set -uo pipefail
wine=$1 panel=$2
# The run's display, not one of the test's own: the panel's Wine programs draw on the display of
# the Wine session they join.
source "$(dirname "$0")/virtual_screen.sh"

said() { grep -qF "$1" "$work/trace"; }
ended() { ! kill -0 "$panel_pid" 2>/dev/null; }

"$wine" "$panel" --trace 2>"$work/trace" &
panel_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$panel_pid" --name 'ZAQ-415' | head -1)
if [ -z "$window" ]; then
    echo "FAILED: no window" >&2
    cat "$work/trace" >&2
    exit 1
fi
# A click that comes before the window takes input is lost: press until the bench hears it.
tries=0
until said ':OUT CH1,0'; do
    if ((++tries > 15)) || ended; then
        echo "FAILED: the press did not reach the bench" >&2
        cat "$work/trace" >&2
        exit 1
    fi
    press_zero_output "$window"
    wait_for 2 said ':OUT CH1,0'
done

failed=0
expected='ibwrt(17, ":CONF:OUT CH0,P10,V11", 21) = 256 ibsta=0x0100 iberr=0 ibcntl=21
ibwrt(17, ":CONF:OUT CH1,P10,V11", 21) = 256 ibsta=0x0100 iberr=0 ibcntl=21
ibwrt(17, ":OUT CH0,0", 10) = 256 ibsta=0x0100 iberr=0 ibcntl=10
ibwrt(17, ":OUT CH1,0", 10) = 256 ibsta=0x0100 iberr=0 ibcntl=10'
writes=$(grep '^ibwrt' "$work/trace" | tr -d '\r' | head -4)
if [ "$writes" != "$expected" ]; then
    echo "FAILED: the press wrote" >&2
    echo "$writes" >&2
    failed=1
fi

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
    [ "$status" = 0 ] || { echo "FAILED: quit, the panel ended with status $status" >&2; failed=1; }
else
    echo "FAILED: the panel did not end from its File menu" >&2
    failed=1
fi
[ $failed = 0 ] && echo "ok: the press reached the bench, and the File menu ended the panel"
exit $failed
