#!/usr/bin/env bash
# The README's example outputs are those of this build: the set-up check on the bench's library,
# the command-line tool's steps, the trace of one input-port read, and the lines a replay names
# its departures with. Each is run here as the README says it was made, on a virtual X screen for
# the presses; the times of a trace and the date of its first line are the only parts that differ
# from run to run, and the check's folder is written /tmp/gpib-sim in the README. The steering
# script's sample is the output that its own test (tests/sim/steer_bench_test.sh) holds it to.
# Usage: readme_examples_test.sh README PANEL SIM_PANEL BENCH_LIBRARY
set -uo pipefail
readme=$1 panel=$2 sim=$3 library=$4
source "$(dirname "$0")/virtual_screen.sh"
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES GPIB_SIM_OPTIONS

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

# readme_block HEADING N: the lines of the Nth fenced block under the README's heading HEADING
# (written with its #s), up to the next heading.
readme_block() {
    awk -v heading="$1" -v wanted="$2" '
        /^ *```/ { if (open) { open = 0; if (inside && blocks == wanted) exit } else { open = 1; blocks += inside }; next }
        !open && /^#+ / { inside = ($0 == heading); next }
        inside && open && blocks == wanted' "$readme"
}

# same WHAT EXPECTED GOT: both files hold the same lines.
same() {
    if ! diff -u "$2" "$3" >"$work/diff"; then
        fail "$1 differs from this build's (- README, + this build):"
        cat "$work/diff" >&2
    fi
}

# Times and dates, the parts of a trace that differ from run to run.
masked_times() {
    sed -E 's/ t=[0-9]+us d=[0-9]+us / t=Tus d=Dus /; s/started [0-9-]+ [0-9:]+ UTC/started DATE UTC/'
}

# The set-up check on the bench's library.
mkdir -p "$work/gpib-sim"
ln -s "$library" "$work/gpib-sim/libgpib.so.0"
QT_QPA_PLATFORM=no-window-system LD_LIBRARY_PATH="$work/gpib-sim" "$panel" --check \
    >"$work/check" 2>&1
sed "s|$work/gpib-sim|/tmp/gpib-sim|g" "$work/check" >"$work/check.shown"
readme_block '### Checking a set-up' 1 >"$work/check.readme"
same "the --check sample" "$work/check.readme" "$work/check.shown"

# The tool's steps, the README's first block of Tools: its command, then standard error.
QT_QPA_PLATFORM=no-window-system "$sim" --query 2 ':INPUT? BYTE0' 2>"$work/query" >/dev/null
readme_block '## Tools' 3 | sed -n '2,8p' >"$work/query.readme"
same "the --query sample" "$work/query.readme" "$work/query"

# The steering script's lines and answers, as its own test has them from a run.
readme_block '## Steering the bench' 3 >"$work/steer.readme"
same "the steering sample" "$work/steer.readme" "$(dirname "$readme")/tests/sim/steer_bench.expected"

start_virtual_screen || exit 1
export QT_QPA_PLATFORM=xcb

# press WINDOW X Y: clicks the button whose middle is at (X, Y) in the 661 x 435 area below the
# menu bar (window/zaq415xdp926_layout.cpp places the buttons).
press() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --window "$1" "$2" $((HEIGHT - 435 + $3)) click 1
}
# Each press begins its log with the PC's address.
presses_logged() { [ "$(grep -c 'パソコン GPIB ADDRESS' "$1" 2>/dev/null)" -ge "$2" ]; }

# session NAME PRESSES COMMAND...: starts the panel with --log NAME.log, makes the presses (each
# "X,Y", pressed again until the log holds it), then ends the panel; its standard error is NAME.err.
session() {
    local name=$1 presses=$2
    shift 2
    "$@" --log "$work/$name.log" 2>"$work/$name.err" &
    panel_pid=$!
    local window
    window=$(panel_window)
    [ -n "$window" ] || { fail "$name: no window"; return 1; }
    local count=0 place tries
    for place in $presses; do
        ((++count))
        tries=0
        until presses_logged "$work/$name.log" $count; do
            ((++tries > 15)) && { fail "$name: press $count was not logged"; return 1; }
            press "$window" "${place%,*}" "${place#*,}"
            wait_for 2 presses_logged "$work/$name.log" $count
        done
    done
    kill "$panel_pid"
    wait "$panel_pid" 2>/dev/null
    panel_pid=
}

readonly kZeroOutput=596,80 kZaqStatus=224,168 kXdpInput=224,264

# The trace of one input-port read of the XDP-926, and the line the trace guide reads.
session input "$kXdpInput" "$sim" --trace "$work/input.trace" || exit 1
masked_times <"$work/input.trace" >"$work/input.shown"
readme_block '## The simulated bench' 2 | masked_times >"$work/input.readme"
same "the trace of an input-port read" "$work/input.readme" "$work/input.shown"
readme_block '## Reading a trace' 1 | masked_times >"$work/line.readme"
grep -F -x -f "$work/line.readme" "$work/input.shown" >/dev/null ||
    fail "the trace guide's line is not in the trace: $(cat "$work/line.readme")"

# A recording of 0(V)出力; at the desk the ZAQ-415's ステータス読み取り departs from it, and so does a
# second 0(V)出力 after the recorded one.
session recorded "$kZeroOutput" "$sim" --trace "$work/recorded.trace" || exit 1
session other "$kZaqStatus" "$sim" --replay "$work/recorded.trace" || exit 1
session again "$kZeroOutput $kZeroOutput" "$sim" --replay "$work/recorded.trace" || exit 1
cat "$work/other.err" "$work/again.err" >"$work/departures"
readme_block '### Record on the bench, replay at a desk' 3 >"$work/departures.readme"
same "the replay's departures" "$work/departures.readme" "$work/departures"

[ $failed = 0 ] && echo "ok: the README's examples are this build's"
exit $failed
