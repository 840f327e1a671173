#!/usr/bin/env bash
# The simulated panel under Wine, as an operator runs it: its window opens on the run's X display,
# a click on 0(V)出力 goes through Qt's windows platform to the bench, whose trace then holds the
# press's calls in order and whose log file the press's text, exactly as on Linux; its File
# menu's 終了 ends the program with status 0. It runs from a folder where stand-ins for the
# system DLLs the programs use that are not Windows' known DLLs are planted (as a program run from
# Downloads could find them), each writing down its name when loaded and ending the program: none
# is loaded, in this session or by the real panel's --version. A program that loads dwmapi.dll by the usual search,
# from the same folder, loads the stand-in, which shows that the mark can appear.
# Usage: windows_press_test.sh WINE CC SIM_PANEL PANEL DLL...
set -uo pipefail
wine=$1 cc=$2 sim_panel=$3 real_panel=$4
shift 4
# Not start_virtual_screen: the Wine programs draw on the display of the Wine session they join.
source "$(dirname "$0")/virtual_screen.sh"
source "$(dirname "$0")/zero_output_press.sh"

ended() { ! kill -0 "$panel_pid" 2>/dev/null; }

# The planted folder: copies of both programs and a stand-in for each DLL.
planted="$work/downloads"
mkdir -p "$planted" "$work/marks"
cp "$sim_panel" "$real_panel" "$planted/"
panel="$planted/$(basename "$sim_panel")"
for dll in "$@"; do
    printf '#include <windows.h>
BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID unused) {
    (void)self; (void)unused;
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    CloseHandle(CreateFileA("Z:%s/marks/%s", GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL));
    /* It has none of the DLL'"'"'s functions: the program ends here, at once. */
    TerminateProcess(GetCurrentProcess(), 99);
    return FALSE;
}\n' "$work" "$dll" >"$work/$dll.c"
    "$cc" -shared -o "$planted/$dll.dll" "$work/$dll.c" || exit 1
done
echo '#include <windows.h>
int main(void) { return LoadLibraryA("dwmapi.dll") ? 0 : 1; }' >"$work/usual_search.c"
"$cc" -o "$planted/usual_search.exe" "$work/usual_search.c" || exit 1
planted_loaded() { ls "$work/marks"; }

# Drive Z: is the build machine's root.
"$wine" "$panel" --trace "Z:$work/sim.trace" --log "Z:$work/sim.log" 2>"$work/err" &
panel_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$panel_pid" --name 'ZAQ-415' | head -1)
if [ -z "$window" ]; then
    echo "FAILED: no window" >&2
    cat "$work/err" >&2
    exit 1
fi
# A click that comes before the window takes input is lost: press until the log is kept (it is
# written at the end of each press).
tries=0
until [ -s "$work/sim.log" ]; do
    if ((++tries > 15)) || ended; then
        echo "FAILED: the press was not logged" >&2
        cat "$work/err" >&2
        exit 1
    fi
    press_zero_output "$window"
    wait_for 2 test -s "$work/sim.log"
done

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}
cmp -s "$work/sim.log" "$work/expected.log" || fail "the log file is not the press's log:
$(cat "$work/sim.log")"
tail -n +2 "$work/sim.trace" | tr -d '\r' | cut -d' ' -f5- | cmp -s - "$work/expected.calls" ||
    fail "the trace does not hold the press's calls in order:
$(cat "$work/sim.trace")"

# The window has the keyboard since the click: Alt+F opens ファイル(&F), X chooses 終了(&X).
quit() {
    xdotool key alt+f
    sleep 1
    xdotool key x
    wait_for 10 ended
}
if wait_for 30 quit; then
    wait "$panel_pid"
    status=$?
    panel_pid=
    [ "$status" = 0 ] || fail "quit, the panel ended with status $status"
else
    fail "the panel did not end from its File menu"
fi
"$wine" "$planted/$(basename "$real_panel")" --version >/dev/null 2>&1 ||
    fail "the real panel's --version failed beside the stand-ins"
[ -z "$(planted_loaded)" ] || fail "planted DLLs were loaded: $(planted_loaded | tr '\n' ' ')"
"$wine" "$planted/usual_search.exe" 2>/dev/null
[ "$(planted_loaded)" = dwmapi ] || fail "the usual search did not load the planted dwmapi.dll: $(planted_loaded)"
[ $failed = 0 ] && echo "ok: the press reached the bench and was logged, the File menu ended the panel, and no planted DLL was loaded"
exit $failed
