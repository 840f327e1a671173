#!/usr/bin/env bash
# The simulated panel's bench steered from its --control socket as an operator runs the panel, on
# a virtual X screen: the XDP-926's input lines set to 90 through the socket, then a press of its
# 入力ポート読み取り reads IN90; a misspelt line is refused and changes nothing.
# Usage: steered_panel_test.sh SIM_PANEL CONTROL_CLIENT
set -uo pipefail
sim=$1 client=$2
source "$(dirname "$0")/virtual_screen.sh"
start_virtual_screen || exit 1
export QT_QPA_PLATFORM=xcb
socket=$work/bench.control

# press_xdp_input WINDOW: clicks the XDP-926's 入力ポート読み取り, at (168, 248) 113 x 33 in the
# 661 x 435 area below the menu bar.
press_xdp_input() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --window "$1" 224 $((HEIGHT - 435 + 264)) click 1
}

"$sim" --control "$socket" --log "$work/panel.log" 2>"$work/panel.err" &
panel_pid=$!
window=$(panel_window)
[ -n "$window" ] || { echo "no window" >&2; cat "$work/panel.err" >&2; exit 1; }
wait_for 30 test -S "$socket" || { echo "no control socket" >&2; cat "$work/panel.err" >&2; exit 1; }

answers=$(python3 "$client" "$socket" 'input 2 90' 'inptu 2 7')
expected=$'ok\nunknown control word: "inptu"'
[ "$answers" = "$expected" ] || { echo "the socket answered: $answers" >&2; exit 1; }

tries=0
# A click that comes before the window takes input is lost: press until the log holds the read.
until grep -q '受信データ「IN' "$work/panel.log" 2>/dev/null; do
    ((++tries > 15)) && { echo "the press was not logged" >&2; cat "$work/panel.log" "$work/panel.err" >&2; exit 1; }
    press_xdp_input "$window"
    wait_for 2 grep -q '受信データ「IN' "$work/panel.log"
done
grep -q '受信データ「IN90' "$work/panel.log" || {
    echo "the press did not read the steered input lines:" >&2
    cat "$work/panel.log" >&2
    exit 1
}
