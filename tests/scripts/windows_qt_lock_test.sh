#!/usr/bin/env bash
# scripts/windows-qt waits for another run that holds its cache: with the cache's lock held here,
# it says that it waits and touches nothing of the cache until the lock is let go. The run is then
# ended unfinished: the build itself is scripts/test-windows's.
# Usage: windows_qt_lock_test.sh WINDOWS_QT
set -uo pipefail
script=$1
work=$(mktemp -d)
waiting_pid=
trap '[ -n "$waiting_pid" ] && kill -- "-$waiting_pid" 2>/dev/null; rm -rf "$work"' EXIT
cache="$work/cache/zaq415xdp926"
mkdir -p "$cache"
exec {held}>>"$cache/lock"
flock "$held"

# In a process group of its own, so that it and what it starts can be ended together.
XDG_CACHE_HOME="$work/cache" setsid bash "$script" >"$work/out" 2>"$work/err" &
waiting_pid=$!
for _ in $(seq 300); do
    grep -q 'waiting for another build' "$work/err" && break
    sleep 0.1
done
grep -q "windows-qt: waiting for another build of $cache to end" "$work/err" ||
    { echo "FAILED: no word of waiting: $(cat "$work/err")" >&2; exit 1; }
kill -0 "$waiting_pid" 2>/dev/null || { echo "FAILED: it did not wait" >&2; exit 1; }
[ "$(ls -A "$cache")" = lock ] || { echo "FAILED: it wrote into the held cache: $(ls -A "$cache")" >&2; exit 1; }
echo "ok: a second run waits for the one that holds the cache"
