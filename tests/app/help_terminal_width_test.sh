#!/usr/bin/env bash
# Both programs' --help on a terminal, with COLUMNS unset, takes the terminal's own width: on a
# pseudo-terminal set to 70 and to 120 columns, no line is wider and some line comes near it.
# Usage: help_terminal_width_test.sh PROGRAM...
set -uo pipefail
failed=0
for program in "$@"; do
    for columns in 70 120; do
        # The terminal turns each line feed into CR LF.
        help=$(script -qec "stty cols $columns rows 40; env -u COLUMNS LANG=C.UTF-8 '$program' --help" \
            /dev/null </dev/null | tr -d '\r')
        widest=$(awk '{ if (length($0) > w) w = length($0) } END { print w + 0 }' <<<"$help")
        if [ "$widest" -gt "$columns" ] || [ "$widest" -le $((columns - 10)) ]; then
            echo "FAILED: $(basename "$program") on $columns columns: its widest line has $widest" >&2
            failed=1
        fi
    done
done
[ $failed = 0 ] && echo "ok: --help takes the terminal's width"
exit $failed
