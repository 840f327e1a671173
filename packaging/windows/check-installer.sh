#!/usr/bin/env bash
# The installer run silently, as an administrator deploys it, in a Wine prefix of the test's own:
# it puts both programs and the licence into the folder named on its command line, each program
# answers --version from there, the Start menu holds an entry for each and Add/Remove Programs the
# uninstaller. After the uninstaller has run, the prefix's files and the software part of its
# registry are as before.
# Usage: check-installer.sh WINE SETUP_PROGRAM VERSION
set -uo pipefail
wine=$1 setup=$2 version=$3
wineserver="$(dirname "$wine")/wineserver"
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
trap '"$wineserver" -k; rm -rf "$WINEPREFIX" "$WINEPREFIX.log"' EXIT
failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}
# run PROGRAM ARGUMENTS...: runs a Windows program and waits until every program of the prefix
# has ended (the uninstaller goes on in a copy of itself).
run() {
    "$wine" "$@"
    local status=$?
    "$wineserver" -w
    return $status
}

uninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\zaq415xdp926'
drive="$WINEPREFIX/drive_c"
folder="$drive/Panels"
startMenu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
shortcuts=("ZAQ-415 XDP-926 Test Panel.lnk" "ZAQ-415 XDP-926 Test Panel (Simulated Bench).lnk")
# The prefix's files outside the temporary folders (the uninstaller runs from a copy of itself
# there, which Windows deletes at its next start), and the software keys of its registry, for the
# machine and the user, without the times Wine stamps on each key. Wine itself rewrites the keys of
# the hardware it sees, and the network cards among the software keys, whenever it starts.
snapshot() {
    (cd "$drive" && find . -path './users/*/Temp' -prune -o -print | LC_ALL=C sort)
    awk '/^\[/ { keep = /^\[Software\\\\/ && !/NetworkCards/; sub(/\] [0-9]+$/, "]") }
        keep && !/^#time=/' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg"
}

run wineboot -i >"$WINEPREFIX.log" 2>&1 || { fail "the Wine prefix could not be made"; cat "$WINEPREFIX.log" >&2; }
before=$(snapshot)

run "$setup" /S '/D=C:\Panels' || fail "the installer ended with status $?"
installed=$(cd "$folder" 2>/dev/null && ls | tr '\n' ' ')
[ "$installed" = "LICENSE.txt uninstall.exe zaq415xdp926-sim.exe zaq415xdp926.exe " ] ||
    fail "the folder holds \"$installed\""
for program in zaq415xdp926 zaq415xdp926-sim; do
    answer=$(run "$folder/$program.exe" --version | tr -d '\r')
    [ "$answer" = "$program $version" ] || fail "installed $program --version printed \"$answer\""
done
for shortcut in "${shortcuts[@]}"; do
    [ -f "$startMenu/$shortcut" ] || fail "no Start-menu entry $shortcut"
done
registered=$(run reg query "$uninstallKey" 2>&1 | tr -d '\r')
for value in "DisplayVersion    REG_SZ    $version" \
    'UninstallString    REG_SZ    "C:\Panels\uninstall.exe"'; do
    grep -qF "$value" <<<"$registered" || fail "the uninstall key lacks $value: $registered"
done

run 'C:\Panels\uninstall.exe' /S || fail "the uninstaller ended with status $?"
[ ! -e "$folder" ] || fail "the folder is left: $(ls -A "$folder")"
after=$(snapshot)
[ "$before" = "$after" ] ||
    fail "the uninstaller left this behind: $(diff <(echo "$before") <(echo "$after"))"
[ $failed = 0 ] && echo "ok: installed, run and uninstalled, nothing left"
exit $failed
