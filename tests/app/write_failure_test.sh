#!/usr/bin/env bash
# Both programs, as an operator runs them on a virtual X screen, with a trace and a log that
# cannot be written: on a full device (/dev/full) the presses go on and each file's failure is
# said once on standard error, naming the file and the system's reason; with the trace read
# through a pipe whose reader leaves after its first line, ten presses are made and logged and the
# closed pipe is said once; and a pipe with no reader at all is refused at start in one line,
# with status 2, before any window opens.
# Usage: write_failure_test.sh PANEL SIM_PANEL BENCH_LIBRARY
set -uo pipefail
panel=$1 sim=$2 library=$3
source "$(dirname "$0")/virtual_screen.sh"
start_virtual_screen || exit 1
export QT_QPA_PLATFORM=xcb
mkdir -p "$work/driver"
ln -s "$library" "$work/driver/libgpib.so.0"
export LD_LIBRARY_PATH="$work/driver"
mkfifo "$work/unread"

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}
alive() { kill -0 "$panel_pid" 2>/dev/null; }
said() { [ "$(grep -c -- "$1" "$2")" -ge 1 ]; }
presses_logged() { [ "$(grep -c '終了処理開始' "$1" 2>/dev/null)" -ge "$2" ]; }

end_panel() {
    kill -9 "$panel_pid" 2>/dev/null
    wait "$panel_pid" 2>/dev/null
    panel_pid=
}

# press_until NAME CONDITION...: presses 0(V)出力 until CONDITION holds; false when it never does or
# the panel ends.
press_until() {
    local name=$1 window tries=0
    shift
    window=$(panel_window)
    [ -n "$window" ] || { echo "$name: no window" >&2; return 1; }
    until "$@"; do
        if ((++tries > 30)) || ! alive; then return 1; fi
        press_zero_output "$window"
        wait_for 1 "$@"
    done
}

# A full device: the first press's failure is said, three more presses, the panel still runs.
for program in "$panel" "$sim"; do
    name=full-$(basename "$program") err="$work/full-$(basename "$program").err"
    "$program" --trace /dev/full --log /dev/full 2>"$err" &
    panel_pid=$!
    trace_said='cannot write the trace "/dev/full": No space left on device; '
    log_said='cannot write the log "/dev/full": No space left on device; '
    if press_until "$name" said "$log_said" "$err"; then
        window=$(panel_window)
        for _ in 1 2 3; do press_zero_output "$window"; sleep 0.3; done
        alive || fail "$name: the panel ended: $(cat "$err")"
        [ "$(grep -c -- "$trace_said" "$err")" = 1 ] || fail "$name: the trace's failure is not said once: $(cat "$err")"
        [ "$(grep -c -- "$log_said" "$err")" = 1 ] || fail "$name: the log's failure is not said once: $(cat "$err")"
    else
        fail "$name: no failure said: $(cat "$err")"
    fi
    end_panel
done

# A trace read through a pipe whose reader leaves: ten presses logged, the closed pipe said once.
for program in "$panel" "$sim"; do
    name=pipe-$(basename "$program") err="$work/pipe-$(basename "$program").err" log="$work/pipe-$(basename "$program").log"
    "$program" --trace >(head -n 1 >/dev/null) --log "$log" 2>"$err" &
    panel_pid=$!
    if press_until "$name" presses_logged "$log" 10; then
        sleep 0.5
        alive || fail "$name: the panel ended: $(cat "$err")"
        [ "$(grep -c -- 'cannot write the trace "/dev/fd/[0-9]*": Broken pipe; ' "$err")" = 1 ] ||
            fail "$name: the closed pipe is not said once: $(cat "$err")"
    else
        fail "$name: ten presses were not logged (the panel $(alive && echo runs || echo ended)): $(cat "$err")"
    fi
    end_panel
done

# A pipe with no reader, as the trace or the log: refused at once.
for program in "$panel" "$sim"; do
    for option in --trace --log; do
        name="unread-$(basename "$program")$option"
        timeout 20 "$program" "$option" "$work/unread" >"$work/$name.out" 2>"$work/$name.err"
        status=$?
        expected="$(basename "$program"): cannot open \"$work/unread\" for appending: No such device or address (a pipe that nothing reads)"
        [ "$status" = 2 ] || fail "$name: status $status, not 2"
        [ "$(cat "$work/$name.err")" = "$expected" ] || fail "$name: said \"$(cat "$work/$name.err")\""
    done
done

[ $failed = 0 ] && echo "ok: full device, closed pipe and unread pipe, in both programs"
exit $failed
