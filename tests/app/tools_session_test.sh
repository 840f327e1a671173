#!/usr/bin/env bash
# The menus' tools as an operator uses them from the keyboard, on a virtual X screen, in the
# simulated panel with --trace and --log. Alt+T, W opens 入力ポートの監視 and Enter starts it: within
# 2 s the trace holds at least three input-port queries to the XDP-926, each followed by its read,
# and the log gains the watch's one start line. Alt+F, S and a typed path save the log, which then
# equals the --log file. Alt+H, A opens the version box, whose text Ctrl+C copies: it names the
# version and the simulated bench.
# Usage: tools_session_test.sh SIM_PANEL VERSION
set -uo pipefail
sim=$1 version=$2
source "$(dirname "$0")/virtual_screen.sh"
start_virtual_screen || exit 1
export QT_QPA_PLATFORM=xcb

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

# In Japanese, as the operator reads it: its windows are found by their Japanese titles.
LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8 "$sim" --trace "$work/t.trace" --log "$work/t.log" 2>"$work/err" &
panel_pid=$!
panel=$(panel_window)
[ -n "$panel" ] || { echo "no window" >&2; cat "$work/err" >&2; exit 1; }
# Keys go to the focused window; there is no window manager to give it the focus.
focus() { xdotool windowfocus --sync "$1" 2>/dev/null; sleep 0.3; }
# The panel's window with this title; compared here, as xdotool's own pattern needs a locale that
# knows the title's characters.
named() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$panel_pid" 2>/dev/null); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] && { echo "$window"; return; }
    done
}

focus "$panel"
xdotool key alt+t; sleep 0.3; xdotool key w
watch_shown() { test -n "$(named '入力ポートの監視')"; }
wait_for 5 watch_shown || fail "Alt+T, W opened no watch window"
watch=$(named '入力ポートの監視')
focus "$watch"
xdotool key Return
sleep 2
queries=$(grep -c 'ibwrt([0-9]*, ":INPUT? BYTE0", 13)' "$work/t.trace")
((queries >= 3)) || fail "$queries input-port queries in 2 s"
# Each query is followed by the read of its reply.
if grep -A1 ':INPUT? BYTE0' "$work/t.trace" | grep -v -e '^--$' -e ':INPUT? BYTE0' |
    grep -qv ' ibrd([0-9]*, "IN[0-9]*\\r\\n", 100) '; then
    fail "a query not followed by its read"
fi
expected=$'入力ポートの監視開始・・・XDP-926 GPIB ADDRESS = 2 周期 500(ms)\r\n'
[ "$(cat "$work/t.log")" = "${expected%$'\n'}" ] || fail "the log is not the one start line: $(cat -A "$work/t.log")"
xdotool key Escape
wait_for 5 grep -q '入力ポートの監視終了' "$work/t.log" || fail "closing the watch logged no end"

focus "$panel"
xdotool key alt+f; sleep 0.3; xdotool key s
# The file dialog opens with the focus in its file name.
sleep 1
xdotool type --delay 20 "$work/saved.log"; xdotool key Return
wait_for 5 test -e "$work/saved.log" || fail "the log was not saved"
cmp -s "$work/saved.log" "$work/t.log" || fail "the saved log differs from the --log file"

focus "$panel"
xdotool key alt+h; sleep 0.3; xdotool key a
sleep 1
xdotool key ctrl+c; sleep 0.5
copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
case $copied in
    *"zaq415xdp926-sim $version"*模擬ベンチ*) ;;
    *) fail "the copied text names not the version and the bench: $copied" ;;
esac
exit $failed
