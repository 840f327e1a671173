#!/bin/sh
# The bench library exports every call of the call table and the status calls and variables of
# linux-gpib's API, each at linux-gpib's version node GPIB_DUMMY_VERSION, and nothing else.
# Usage: exports_test.sh PRINT_CALLS LIBRARY
set -eu
calls=$1
library=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    "$calls"
    # linux-gpib's status calls and variables, and its two text calls.
    printf '%s\n' ThreadIbsta ThreadIberr ThreadIbcnt ThreadIbcntl \
        AsyncIbsta AsyncIberr AsyncIbcnt AsyncIbcntl ibsta iberr ibcnt ibcntl \
        gpib_error_string ibvers
} | LC_ALL=C sort >"$work/expected"

# Each defined dynamic symbol as NAME@@VERSION, the version node's own entry left out.
LC_ALL=C readelf -W --dyn-syms "$library" |
    awk '$1 ~ /^[0-9]+:$/ && $7 != "UND" && $8 != "" && $8 !~ /^GPIB_DUMMY_VERSION/ { print $8 }' |
    LC_ALL=C sort >"$work/exported"

status=0
if grep -v '@@GPIB_DUMMY_VERSION$' "$work/exported"; then
    echo "FAILED: the names above are not at GPIB_DUMMY_VERSION" >&2
    status=1
fi
sed 's/@@GPIB_DUMMY_VERSION$//' "$work/exported" | LC_ALL=C sort >"$work/names"
if ! diff -u "$work/expected" "$work/names"; then
    echo "FAILED: the exports (+) differ from the call table and the status names (-)" >&2
    status=1
fi
[ $status = 0 ] && echo "ok: $(wc -l <"$work/names") names, each at GPIB_DUMMY_VERSION"
exit $status
