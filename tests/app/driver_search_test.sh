#!/usr/bin/env bash
# The real panel run as an operator runs it, on a virtual X screen, with a stand-in driver library
# (a libgpib.so.0 that writes down the folder it was loaded from) planted where the driver search
# must not look: the current folder, with LD_LIBRARY_PATH unset, with empty or relative entries in
# it, with entries that name it through /proc, a link or its absolute name, and with a second copy
# of the variable (which the system's loader reads instead of the first); and the bin/ and lib/
# folders of an installed copy, also when named through $ORIGIN or absolutely. A
# press of 0(V)出力 makes the panel look for its driver; the message that none loaded is dismissed
# and the panel must still be running. The same library in an absolute LD_LIBRARY_PATH folder is
# loaded from there, which shows that the mark can appear.
# Usage: driver_search_test.sh CMAKE BUILD_DIR PANEL PLANTED_LIBRARY EXEC_WITH_ENVIRONMENT
set -uo pipefail
cmake=$1 build=$2 panel=$3 planted=$4 with_environment=$5
source "$(dirname "$0")/virtual_screen.sh"
start_virtual_screen || exit 1

"$cmake" --install "$build" --prefix "$work/installed" >/dev/null || exit 1
installed="$work/installed/bin/zaq415xdp926"
mkdir -p "$work/installed/lib" "$work/here/lib" "$work/driver" "$work/elsewhere"
ln -s here "$work/to-here"
for folder in "$work/installed/bin" "$work/installed/lib" "$work/here" "$work/here/lib" "$work/driver"; do
    cp "$planted" "$folder/libgpib.so.0"
done

# The messages are read in English.
english="-u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8"
windows() { xdotool search --onlyvisible --name 'ZAQ-415' 2>/dev/null; }
box_shown() { [ "$(windows | wc -l)" -ge 2 ]; }
said() { grep -q "$1" "$2"; }
ended() { ! kill -0 "$panel_pid" 2>/dev/null; }
# run_case NAME PROGRAM FOLDER LD_LIBRARY_PATH: prints the folder the planted library was loaded
# from, or "none"; or says on standard error what went wrong and returns 1. LD_LIBRARY_PATH is "-"
# for unset, or its copies separated by '|'.
run_case() {
    local name=$1 program=$2 folder=$3 search=$4
    local mark="$work/$name.mark" err="$work/$name.err"
    local copies
    mapfile -d '' copies < <(environment_copies LD_LIBRARY_PATH "$search")
    (cd "$folder" && exec env -u LD_LIBRARY_PATH $english QT_QPA_PLATFORM=xcb PLANTED_MARK_FILE="$mark" \
        "$with_environment" "${copies[@]}" -- "$program") 2>"$err" &
    panel_pid=$!
    local window
    window=$(panel_window)
    if [ -z "$window" ]; then
        echo "$name: no window" >&2
        cat "$err" >&2
        return 1
    fi
    # A click that comes before the window takes input is lost: press until the panel answers.
    local tries=0
    until said 'No GPIB driver library could be loaded' "$err"; do
        if ((++tries > 15)) || ended; then
            echo "$name: the press was not answered" >&2
            cat "$err" >&2
            return 1
        fi
        press_zero_output "$window"
        wait_for 2 said 'No GPIB driver library could be loaded' "$err"
    done
    wait_for 30 box_shown && xdotool key --window "$(windows | grep -vx "$window" | head -1)" Return 2>/dev/null
    wait_for 30 eval '[ "$(windows | wc -l)" -eq 1 ]'
    sleep 0.5
    if ended; then
        wait "$panel_pid"
        echo "$name: the panel ended with status $? after the message" >&2
        cat "$err" >&2
        panel_pid=
        return 1
    fi
    kill "$panel_pid"
    wait "$panel_pid"
    panel_pid=
    if [ -e "$mark" ]; then cat "$mark"; else echo none; fi
}

failed=0
while read -r name program folder search restarts expected; do
    outcome=$(run_case "$name" "$program" "$folder" "$search") || {
        failed=1
        continue
    }
    if [ "$outcome" = "$expected" ]; then
        echo "ok: $name: loaded from $outcome"
    else
        echo "FAILED: $name: the planted library was loaded from $outcome, not $expected" >&2
        failed=1
    fi
    if [ "$restarts" = yes ] && ! said 'starting again without them' "$work/$name.err"; then
        echo "FAILED: $name: no word of starting again without the dropped entries" >&2
        failed=1
    fi
done <<CASES
current-folder             $panel      $work/here           -                  no  none
empty-entry                $panel      $work/here           :                  yes none
empty-entries-around       $panel      $work/here           ::/nonexistent::   yes none
relative-entry             $panel      $work                here               yes none
dot-entry                  $panel      $work/here           .;/nonexistent     yes none
installed                  $installed  $work/elsewhere      -                  no  none
installed-in-its-folder    $installed  $work/installed/bin  -                  no  none
installed-empty-entry      $installed  $work/installed/bin  :                  yes none
installed-origin-entry     $installed  $work/elsewhere      /\$ORIGIN          yes none
installed-origin-lib-entry $installed  $work/elsewhere      \$ORIGIN/../lib    yes none
current-folder-absolute    $panel      $work/here           $work/here         yes none
current-folder-link        $panel      $work/here           $work/to-here/     yes none
proc-self-cwd              $panel      $work/here           /proc/self/cwd     yes none
proc-self-cwd-lib          $panel      $work/here           /proc/self/cwd/lib yes none
proc-thread-self-cwd       $panel      $work/here           /proc/thread-self/cwd yes none
second-copy-dot            $panel      $work/here           /usr/lib|.         yes none
second-copy-empty-entry    $panel      $work/here           /usr/lib|:/usr/lib yes none
installed-own-folder       $installed  $work/elsewhere      $work/installed/bin yes none
installed-own-folder-dots  $installed  $work/elsewhere      $work/installed/lib/../bin yes none
absolute-entry             $panel      $work/elsewhere      $work/driver       no  $work/driver
absolute-after-empty-entry $panel      $work/here           :$work/driver      yes $work/driver
absolute-in-first-copy     $panel      $work/here           $work/driver|.     yes $work/driver
CASES
exit $failed
