#!/usr/bin/env bash
# The command-line forms of both programs with a standard output that cannot take their answer:
# a full device (/dev/full), a closed standard output and a pipe whose reader has gone. Each form
# ends with status 1 and says so in one line on standard error, with the system's reason; with a
# standard error that cannot be written either, the status alone says it. A tool whose closing
# step fails ends with status 1 too, and a trace or log that is the file a standard stream leads to
# is refused.
# Usage: standard_output_test.sh PANEL SIM_PANEL BENCH_LIBRARY
set -uo pipefail
panel=$1 sim=$2 library=$3
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
# The real panel runs on the bench's library, which reads its words from GPIB_SIM_OPTIONS.
mkdir "$work/driver"
ln -s "$library" "$work/driver/libgpib.so.0"
export LD_LIBRARY_PATH="$work/driver" QT_QPA_PLATFORM=no-window-system LANG=C.UTF-8
unset LC_ALL LANGUAGE LC_MESSAGES

# A pipe whose reader has gone, on descriptor 3: the FIFO opened by a reader of its own first, so
# that opening it to write does not wait, and that reader closed.
mkfifo "$work/gone"
exec 4<>"$work/gone" 3>"$work/gone" 4<&-

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

# into TARGET PROGRAM WORDS...: runs the program with its standard output led there.
into() {
    local target=$1
    shift
    case $target in
    full) "$@" >/dev/full ;;
    closed) "$@" >&- ;;
    gone) "$@" >&3 ;;
    esac
}

declare -A reason=([full]="No space left on device" [closed]="Bad file descriptor" [gone]="Broken pipe")
# Each form: the program (sim or real), the bench's words, the form's words.
forms=(
    "sim|--query 2 :STAT:EXT:COND?"
    "sim|--srq 1 --serial-poll 1"
    "sim|--srq 1 --wait-srq 1"
    "sim|--help"
    "sim|--version"
    "real|--query 2 :STAT:EXT:COND?"
    "real|--serial-poll 1|--srq 1"
    "real|--check"
    "real|--help"
    "real|--version"
)
for form in "${forms[@]}"; do
    IFS='|' read -r which words bench <<<"$form"
    program=$sim
    [ "$which" = real ] && program=$panel
    name=$(basename "$program")
    for target in full closed gone; do
        case="$name $words >$target"
        # shellcheck disable=SC2086 # the words are split as given
        GPIB_SIM_OPTIONS=${bench:-} into "$target" "$program" $words 2>"$work/err"
        status=$?
        expected="$name: cannot write to standard output: ${reason[$target]}"
        [ "$status" = 1 ] || fail "$case: status $status, not 1"
        [ "$(grep -c "^$expected\$" "$work/err")" = 1 ] ||
            fail "$case: not said once as \"$expected\": $(cat "$work/err")"
        [ "$(grep -c 'cannot write' "$work/err")" = 1 ] || fail "$case: not said exactly once: $(cat "$work/err")"
    done
    # Standard error full as well: nothing can be said, the status says it.
    # shellcheck disable=SC2086
    GPIB_SIM_OPTIONS=${bench:-} "$program" $words >/dev/full 2>/dev/full
    status=$?
    [ "$status" = 1 ] || fail "$name $words >/dev/full 2>/dev/full: status $status, not 1"
done

# Only standard error full: the steps cannot be shown, so a tool that succeeded ends with 1.
"$sim" --query 2 ':INPUT? BYTE0' >"$work/out" 2>/dev/full
status=$?
[ "$status" = 1 ] || fail "--query 2>/dev/full: status $status, not 1"
[ "$(cat "$work/out")" = $'IN0\r' ] || fail "--query 2>/dev/full: the reply is not whole: $(cat "$work/out")"

# The bus not taken offline at the end: the reply came, the status says the step failed.
for program in "$sim" "$panel"; do
    name=$(basename "$program")
    if [ "$program" = "$sim" ]; then
        "$sim" --fault ibonl=EDVR --query 2 ':INPUT? BYTE0' >"$work/out" 2>"$work/err"
    else
        GPIB_SIM_OPTIONS='--fault ibonl=EDVR' "$panel" --query 2 ':INPUT? BYTE0' >"$work/out" 2>"$work/err"
    fi
    status=$?
    [ "$status" = 1 ] || fail "$name --fault ibonl=EDVR: status $status, not 1"
    grep -q '^  GpCloseAll: .*EDVR.* failed$' "$work/err" || fail "$name --fault ibonl=EDVR: $(cat "$work/err")"
done

# A trace or log that is the file standard output or standard error leads to: refused before
# anything is written, status 2, however the file is named.
ln -s "$work" "$work/link"
refused() { # EXPECTED FILE: the refusal is the one line of FILE
    grep -qx -- "$1" "$2" && [ "$(wc -l <"$2")" = 1 ]
}
"$sim" --query 2 ':INPUT? BYTE0' --trace "$work/link/f" >"$work/f" 2>"$work/err"
status=$?
[ "$status" = 2 ] || fail "--trace F >F: status $status"
refused "zaq415xdp926-sim: standard output and --trace name one file: \"$work/link/f\" (zaq415xdp926-sim --help lists the options)" "$work/err" ||
    fail "--trace F >F: $(cat "$work/err")"
[ ! -s "$work/f" ] || fail "--trace F >F: F holds $(cat "$work/f")"
"$sim" --log "$work/g" 2>"$work/g"
status=$?
[ "$status" = 2 ] || fail "--log G 2>G: status $status"
refused "zaq415xdp926-sim: standard error and --log name one file: \"$work/g\" (zaq415xdp926-sim --help lists the options)" "$work/g" ||
    fail "--log G 2>G: $(cat "$work/g")"
"$panel" --check --trace "$work/h" >"$work/h" 2>"$work/err"
status=$?
[ "$status" = 2 ] || fail "--check --trace H >H: status $status"
grep -q "^zaq415xdp926: standard output and --trace name one file: " "$work/err" ||
    fail "--check --trace H >H: $(cat "$work/err")"

# Both standard streams may lead to one file.
"$sim" --query 2 ':INPUT? BYTE0' >"$work/both" 2>&1
status=$?
[ "$status" = 0 ] || fail "--query >F 2>&1: status $status: $(cat "$work/both")"

# A standard output that takes the answer: status 0, nothing said.
"$sim" --query 2 ':INPUT? BYTE0' >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 0 ] && ! grep -q 'cannot write' "$work/err" || fail "--query to a file: status $status: $(cat "$work/err")"

[ $failed = 0 ] && echo "ok: a full, closed or unread standard output and a failed closing step end with status 1"
exit $failed
