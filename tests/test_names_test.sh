#!/usr/bin/env bash
# Every test's name in the build's listing says what it tests: none holds the bytes of a parameter
# (GoogleTest's "40-byte object <B2-D4 ...>", which differ from run to run with the heap's
# addresses). A planted name shows that the check can fail.
# Usage: test_names_test.sh CTEST BUILD_DIR
set -uo pipefail
ctest=$1 build=$2
byte_names() { grep -E '[0-9]+-byte object <'; }

planted='  Test #1: Cases/SomeTest.Does/40-byte object <B2-D4 0A-0D 37-56 00-00>'
[ -n "$(byte_names <<<"$planted")" ] || { echo "FAILED: the planted name was not found" >&2; exit 1; }
listing=$("$ctest" --test-dir "$build" -N) || exit 1
found=$(byte_names <<<"$listing")
[ -z "$found" ] || { echo "FAILED: test names that hold a parameter's bytes:" >&2; echo "$found" >&2; exit 1; }
echo "ok: no test's name holds a parameter's bytes"
