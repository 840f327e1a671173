#!/usr/bin/env bash
# Both programs run where /proc is hidden (a mount namespace of their own, /proc covered by an
# empty file system), so neither they nor Qt can learn the program's folder from /proc/self/exe.
# A stand-in driver library (libgpib.so.0) and a stand-in Qt plugin (a platform theme asked for
# through QT_QPA_PLATFORMTHEME), each writing down the folder it was loaded from, are planted
# beside an installed copy. Without /proc no entry of LD_LIBRARY_PATH, QT_PLUGIN_PATH or
# QT_QPA_PLATFORM_PLUGIN_PATH can be shown not to name the program's folder: every entry is dropped,
# said in one line, and the program starts again from the file it was started by; Qt does not
# take the folder of the program's first word either. With /proc, the same library in a folder
# elsewhere is loaded, which shows that the mark can appear.
# Usage: no_proc_test.sh CMAKE BUILD_DIR PLANTED_LIBRARY PLANTED_PLUGIN [sanitized]
# Ends with status 77 (skipped) where no mount namespace can be made, and in the sanitizers'
# build, whose runtime cannot run without /proc (LeakSanitizer reads the process's threads there).
set -uo pipefail
cmake=$1 build=$2 planted_library=$3 planted_plugin=$4
if [ "${5:-}" = sanitized ]; then
    echo "the sanitizers' runtime needs /proc: skipped"
    exit 77
fi

# without_proc COMMAND...: becomes COMMAND (the process and its id stay) with /proc hidden.
without_proc() {
    local hide='mount -t tmpfs none /proc && [ ! -e /proc/self/exe ] && exec "$@"'
    if [ "$(id -u)" = 0 ]; then
        exec unshare --mount --propagation private sh -c "$hide" sh "$@"
    else
        exec unshare --user --map-root-user --mount sh -c "$hide" sh "$@"
    fi
}
(without_proc true) 2>/dev/null || {
    echo "no mount namespace can be made here: skipped"
    exit 77
}

source "$(dirname "$0")/virtual_screen.sh"
start_virtual_screen || exit 1
"$cmake" --install "$build" --prefix "$work/installed" >/dev/null || exit 1
bin="$work/installed/bin"
mkdir -p "$bin/platformthemes" "$work/driver" "$work/here"
cp "$planted_library" "$bin/libgpib.so.0"
cp "$planted_library" "$work/driver/libgpib.so.0"
cp "$planted_plugin" "$bin/platformthemes/"
# The messages are read in English.
english=(-u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8)

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}
mark_of() { if [ -e "$1" ]; then cat "$1"; else echo none; fi; }

# The real panel's check loads the driver: nothing beside the program loads, one line says why,
# and the check, started again, goes on.
check_case() {
    local name=$1 hidden=$2 search=$3 expected=$4 said=$5
    local mark="$work/$name.mark" err="$work/$name.err" out="$work/$name.out" run=(exec)
    [ "$hidden" = hidden ] && run=(without_proc)
    (cd "$work/here" && "${run[@]}" env "${english[@]}" LD_LIBRARY_PATH="$search" \
        PLANTED_MARK_FILE="$mark" "$bin/zaq415xdp926" --check) >"$out" 2>"$err"
    local loaded
    loaded=$(mark_of "$mark")
    [ "$loaded" = "$expected" ] || fail "$name: the planted library was loaded from $loaded, not $expected"
    [ "$(cat "$err")" = "$said" ] || fail "$name: said \"$(cat "$err")\", not \"$said\""
    grep -q '^Verdict: ' "$out" || fail "$name: the check did not go on: $(cat "$out")"
}
dropped="zaq415xdp926: the program's own folder cannot be known without /proc, so no search entry is trusted: dropping LD_LIBRARY_PATH"
check_case beside-program hidden "$bin" none "$dropped \"$bin\"; starting again without them"
check_case elsewhere hidden "$work/driver:$bin/" none \
    "$dropped \"$work/driver\", \"$bin/\"; starting again without them"
check_case elsewhere-with-proc visible "$work/driver" "$work/driver" ""

# Both windows: the planted theme beside the program is not loaded, whether Qt's own variable
# names that folder or not; the window opens with the program's title.
window_case() {
    local name=$1 program=$2 search=$3 said=$4
    local mark="$work/$name.mark" err="$work/$name.err" settings=()
    [ "$search" != - ] && settings=(QT_PLUGIN_PATH="$search")
    (cd "$work/here" && without_proc env -u QT_PLUGIN_PATH "${english[@]}" "${settings[@]}" QT_QPA_PLATFORM=xcb \
        QT_QPA_PLATFORMTHEME=planted PLANTED_MARK_FILE="$mark" "$bin/$program") 2>"$err" &
    panel_pid=$!
    local window
    window=$(panel_window)
    kill "$panel_pid" 2>/dev/null
    wait "$panel_pid" 2>/dev/null
    panel_pid=
    [ -n "$window" ] || fail "$name: no window: $(cat "$err")"
    [ "$(mark_of "$mark")" = none ] || fail "$name: the planted theme was loaded from $(mark_of "$mark")"
    [ "$(head -1 "$err")" = "$said" ] || fail "$name: said \"$(head -1 "$err")\", not \"$said\""
}
for program in zaq415xdp926 zaq415xdp926-sim; do
    window_case "$program-unset" "$program" - ""
    window_case "$program-named" "$program" "$bin" \
        "$program: the program's own folder cannot be known without /proc, so no search entry is trusted: dropping QT_PLUGIN_PATH \"$bin\"; starting again without them"
done

[ $failed = 0 ] && echo "ok: nothing beside the program loads without /proc, in both programs"
exit $failed
