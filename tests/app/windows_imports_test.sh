#!/usr/bin/env bash
# Both programs and gpib-sim.dll are whole on their own: every DLL they import is one of Windows'
# own (found in the system folder of the tests' Wine prefix, or an API set, api-ms-win-*, which
# Windows' loader maps to its own DLLs), none of Qt, the C++ runtime or winpthreads, so nothing
# needs to be copied beside them. The programs are window programs (no
# console opens beside the panel). Every DLL they import at start is one of Windows' known DLLs,
# which Windows' loader takes from the system folder only; the others are delay-loaded from there
# (app/CMakeLists.txt). A library built here against the shared C++ runtime, and a program that
# imports dwmapi.dll, show that the checks see what they look for.
# Usage: windows_imports_test.sh OBJDUMP CXX PANEL SIM_PANEL GPIB_SIM
set -uo pipefail
objdump=$1 cxx=$2
shift 2
system="$WINEPREFIX/drive_c/windows/system32"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The DLLs FILE imports that the system folder lacks, one a line.
foreign_imports() {
    "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p' | grep -iv '^api-ms-win-' | while read -r dll; do
        [ -n "$(find "$system" -maxdepth 1 -iname "$dll" -print -quit)" ] || echo "$dll"
    done
}

# Windows 10's known DLLs (HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs),
# which the loader never looks for beside a program.
known_dlls=$(printf '%s\n' advapi32 clbcatq combase comdlg32 coml2 difxapi gdi32 gdiplus imagehlp \
    imm32 kernel32 msctf msvcrt normaliz nsi ole32 oleaut32 psapi rpcrt4 sechost setupapi shcore \
    shell32 shlwapi user32 wldap32 ws2_32 | sed 's/$/.dll/')
# The DLLs FILE imports at start that are neither known DLLs nor API sets, one a line.
unknown_imports() {
    "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p' | grep -iv '^api-ms-win-' | while read -r dll; do
        grep -qixF -- "$dll" <<<"$known_dlls" || echo "$dll"
    done
}

failed=0
echo '#include <windows.h>
#include <dwmapi.h>
int main() { BOOL on = FALSE; return DwmIsCompositionEnabled(&on) == S_OK ? 0 : 1; }' >"$work/imports_dwmapi.cpp"
"$cxx" -o "$work/imports_dwmapi.exe" "$work/imports_dwmapi.cpp" -ldwmapi || exit 1
[ "$(unknown_imports "$work/imports_dwmapi.exe")" = dwmapi.dll ] || {
    echo "FAILED: the check does not see dwmapi.dll imported at start" >&2
    failed=1
}
echo '#include <string>
std::string planted(const char* text) { return text; }' >"$work/planted.cpp"
"$cxx" -shared -o "$work/planted.dll" "$work/planted.cpp" || exit 1
[ -n "$(foreign_imports "$work/planted.dll")" ] || {
    echo "FAILED: the check finds no foreign DLL in a library linked to the shared C++ runtime" >&2
    failed=1
}

for file in "$@"; do
    foreign=$(foreign_imports "$file")
    [ -z "$foreign" ] || { echo "FAILED: $file imports $(echo $foreign)" >&2; failed=1; }
done
for file in "$@"; do
    unknown=$(unknown_imports "$file")
    [ -z "$unknown" ] || { echo "FAILED: $file imports at start $(echo $unknown), which are no known DLLs" >&2; failed=1; }
done
for program in "$1" "$2"; do
    [[ "$("$objdump" -p "$program")" =~ $'\n'Subsystem[[:space:]]+00000002 ]] ||
        { echo "FAILED: $program is not a window program" >&2; failed=1; }
done
[ $failed = 0 ] && echo "ok: $# files import only system DLLs, at start only known DLLs; both programs are window programs"
exit $failed
