#!/usr/bin/env bash
# Both programs and gpib-sim.dll are whole on their own: every DLL they import is one of Windows'
# own (found in the system folder of the tests' Wine prefix, or an API set, api-ms-win-*, which
# Windows' loader maps to its own DLLs), none of Qt, the C++ runtime or winpthreads, so nothing
# needs to be copied beside them. The programs are window programs (no
# console opens beside the panel). A library built here against the shared C++ runtime shows that
# the check sees a DLL that is not the system's.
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

failed=0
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
for program in "$1" "$2"; do
    [[ "$("$objdump" -p "$program")" =~ $'\n'Subsystem[[:space:]]+00000002 ]] ||
        { echo "FAILED: $program is not a window program" >&2; failed=1; }
done
[ $failed = 0 ] && echo "ok: $# files import only system DLLs; both programs are window programs"
exit $failed
