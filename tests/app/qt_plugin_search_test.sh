#!/usr/bin/env bash
# Both programs run as an operator runs them, on a virtual X screen, with a stand-in Qt plugin (a
# platform theme that writes down the folder it was loaded from, asked for through
# QT_QPA_PLATFORMTHEME) planted where Qt's plugin search must not look: beside an installed copy,
# behind a qt.conf beside a copy, in the current folder, and through relative, /proc, own-folder
# and second-copy entries of QT_PLUGIN_PATH and QT_QPA_PLATFORM_PLUGIN_PATH. Once a window shows,
# Qt has loaded its start-up plugins; the window's title must be the program's own. The same
# plugin in an absolute folder of either variable is loaded from there, which shows that the mark
# can appear.
# Usage: qt_plugin_search_test.sh CMAKE BUILD_DIR PLANTED_PLUGIN EXEC_WITH_ENVIRONMENT QT_PLUGINS
set -uo pipefail
cmake=$1 build=$2 planted=$3 with_environment=$4 qt_plugins=$5
source "$(dirname "$0")/virtual_screen.sh"
start_virtual_screen || exit 1

real_title='ZAQ-415GQ/C(2CH) & XDP926GQ'
sim_title="$real_title ［模擬ベンチ］"

"$cmake" --install "$build" --prefix "$work/installed" >/dev/null || exit 1
cp -a "$work/installed" "$work/planted-copy"
cp -a "$work/installed" "$work/conf-copy"
# A qt.conf that, read, would take every plugin from a prefix of its own: Qt's own plugins but for
# the planted theme.
mkdir -p "$work/conf-prefix/plugins"
for kind in "$qt_plugins"/*; do
    [ "$(basename "$kind")" != platformthemes ] && ln -s "$kind" "$work/conf-prefix/plugins/"
done
printf '[Paths]\nPrefix=%s\nPlugins=plugins\n' "$work/conf-prefix" >"$work/conf-copy/bin/qt.conf"
mkdir -p "$work/here" "$work/elsewhere"
# Each plugin folder holds its themes in platformthemes/; QT_QPA_PLATFORM_PLUGIN_PATH names a
# folder that holds them itself.
for folder in "$work/planted-copy/bin" "$work/conf-prefix/plugins" "$work/here" "$work/plugins" \
    "$work/qtplugins"; do
    mkdir -p "$folder/platformthemes"
    cp "$planted" "$folder/platformthemes/"
    cp "$planted" "$folder/"
done

# run_case NAME PROGRAM FOLDER VARIABLE VALUES: prints the folder the planted plugin was loaded
# from, or "none", and the window's title on the next line; or says on standard error what went
# wrong and returns 1. VALUES is "-" for none, or the variable's copies separated by '|'.
run_case() {
    local name=$1 program=$2 folder=$3 variable=$4 values=$5
    local mark="$work/$name.mark" err="$work/$name.err"
    local copies
    mapfile -d '' copies < <(environment_copies "$variable" "$values")
    (cd "$folder" && exec env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH \
        QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=planted PLANTED_MARK_FILE="$mark" \
        "$with_environment" "${copies[@]}" -- "$program") 2>"$err" &
    panel_pid=$!
    local window title
    window=$(panel_window)
    [ -n "$window" ] && title=$(xdotool getwindowname "$window")
    kill "$panel_pid" 2>/dev/null
    wait "$panel_pid"
    panel_pid=
    if [ -z "$window" ]; then
        echo "$name: no window" >&2
        cat "$err" >&2
        return 1
    fi
    if [ -e "$mark" ]; then cat "$mark"; else echo none; fi
    echo "$title"
}

failed=0
while read -r name copy folder variable values expected; do
    for program in zaq415xdp926 zaq415xdp926-sim; do
        outcome=$(run_case "$name-$program" "$work/$copy/bin/$program" "$folder" "$variable" \
            "$values") || {
            failed=1
            continue
        }
        loaded=$(head -1 <<<"$outcome") title=$(tail -1 <<<"$outcome")
        if [ "$loaded" = "$expected" ]; then
            echo "ok: $name: $program loaded it from $loaded"
        else
            echo "FAILED: $name: $program loaded the planted plugin from $loaded, not $expected" >&2
            failed=1
        fi
        wanted=$real_title
        [ "$program" = zaq415xdp926-sim ] && wanted=$sim_title
        if [ "$title" != "$wanted" ]; then
            echo "FAILED: $name: $program's window is titled \"$title\", not \"$wanted\"" >&2
            failed=1
        fi
    done
done <<CASES
beside-program           planted-copy $work/elsewhere QT_PLUGIN_PATH              -                         none
qt-conf-beside-program   conf-copy    $work/elsewhere QT_PLUGIN_PATH              -                         none
current-folder           installed    $work/here      QT_PLUGIN_PATH              -                         none
plugin-path-dot          installed    $work/here      QT_PLUGIN_PATH              .                         none
plugin-path-relative     installed    $work           QT_PLUGIN_PATH              plugins                   none
plugin-path-proc         installed    $work/here      QT_PLUGIN_PATH              /proc/self/cwd            none
plugin-path-thread-proc  installed    $work/here      QT_PLUGIN_PATH              /proc/thread-self/cwd     none
plugin-path-own-folder   planted-copy $work/elsewhere QT_PLUGIN_PATH              $work/planted-copy/bin    none
plugin-path-first-copy   installed    $work/here      QT_PLUGIN_PATH              .|/usr/lib                none
platform-path-dot        installed    $work/here      QT_QPA_PLATFORM_PLUGIN_PATH .                         none
platform-path-relative   installed    $work           QT_QPA_PLATFORM_PLUGIN_PATH plugins                   none
platform-path-proc       installed    $work/here      QT_QPA_PLATFORM_PLUGIN_PATH /proc/self/cwd            none
plugin-path-absolute     installed    $work/here      QT_PLUGIN_PATH              $work/qtplugins           $work/qtplugins/platformthemes
platform-path-absolute   installed    $work/here      QT_QPA_PLATFORM_PLUGIN_PATH $work/qtplugins           $work/qtplugins
CASES
exit $failed
