#!/bin/sh
# The bench library says once on standard error that its trace cannot be written, and the calls
# go on: a lab script tracing to a full device still prints what it read, and ends well.
# Usage: bench_trace_failure_test.sh LAB_SCRIPT
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
GPIB_SIM_OPTIONS='--srq 1#1 --trace /dev/full' "$1" >"$work/out" 2>"$work/err"
status=$?
failed=0
[ "$status" = 0 ] || { echo "FAILED: the script ended with $status"; failed=1; }
grep -q '^listeners: 1 2$' "$work/out" || { echo "FAILED: the calls did not go on"; failed=1; }
said=$(grep -c '^libgpib-sim.so: .*/dev/full' "$work/err")
[ "$said" = 1 ] || { echo "FAILED: the failure was said $said times:"; cat "$work/err"; failed=1; }
[ $failed = 0 ] && echo "ok: said once: $(cat "$work/err")"
exit $failed
