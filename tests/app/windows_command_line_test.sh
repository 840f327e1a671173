#!/usr/bin/env bash
# Both programs' command lines under Wine. They are window programs, which Windows starts without
# a console; what they answer and refuse must still reach the streams they were started with: the
# version line and the usage on standard output with status 0, a refusal in one line on standard
# error with status 2, before any window opens.
# Usage: windows_command_line_test.sh WINE PANEL SIM_PANEL VERSION
set -uo pipefail
wine=$1 panel=$2 sim=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

# check PROGRAM STATUS OUTPUT ERROR WORDS...: runs PROGRAM with WORDS and compares its status, and
# its standard output and error (without Windows' CR) with the patterns OUTPUT and ERROR.
check() {
    local program=$1 status=$2 output=$3 error=$4
    shift 4
    "$wine" "$program" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    local out err
    out=$(tr -d '\r' <"$work/out") err=$(tr -d '\r' <"$work/err")
    local name
    name="$(basename "$program") $*"
    [ "$got" = "$status" ] || fail "$name: status $got, not $status"
    # shellcheck disable=SC2053
    [[ "$out" == $output ]] || fail "$name: standard output \"$out\""
    # shellcheck disable=SC2053
    [[ "$err" == $error ]] || fail "$name: standard error \"$err\""
    [ "$(wc -l <"$work/err")" -le 1 ] || fail "$name: standard error has more than one line"
}

for program in "$panel" "$sim"; do
    name=$(basename "$program" .exe)
    check "$program" 0 "$name $version" "" --version
    check "$program" 0 "Usage: $name *" "" --help
    check "$program" 2 "" "$name: *\"--bogus\"*" --bogus
done
check "$panel" 2 "" 'zaq415xdp926: *"-platform"*' -platform windows
# The real panel's help names where Windows looks for the driver, not Linux's variables and files.
"$wine" "$panel" --help >"$work/help" 2>/dev/null
grep -q "Windows system folder" "$work/help" || fail "zaq415xdp926 --help does not name the system folder"
grep -q -e LD_LIBRARY_PATH -e /dev/gpib0 -e ldconfig "$work/help" &&
    fail "zaq415xdp926 --help names Linux's search: $(grep -e LD_LIBRARY_PATH -e /dev/gpib0 -e ldconfig "$work/help")"
check "$sim" 2 "" 'zaq415xdp926-sim: *"31"*' --zaq 31
[ $failed = 0 ] && echo "ok: both programs answer and refuse on their standard streams"
exit $failed
