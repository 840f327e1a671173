#!/usr/bin/env bash
# Both programs for Windows carry their resources: an icon, each its own panel's PNG (the two
# differ); version information naming the project's version; and a manifest asking for the common
# controls of version 6, per-monitor DPI awareness and long paths.
# Usage: windows_resources_test.sh WRESTOOL ICOTOOL VERSION PROGRAM PNG [PROGRAM PNG]...
set -uo pipefail
wrestool=$1 icotool=$2 version=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

icons=()
while [ $# -ge 2 ]; do
    program=$1 png=$2
    shift 2
    name=$(basename "$program" .exe)
    # The icon's image, as icotool reads it back, is that of an icon made from the panel's PNG.
    "$icotool" -c -o "$work/$name-expected.ico" "$png"
    "$wrestool" -x -t 14 "$program" -o "$work/$name.ico" 2>/dev/null
    "$icotool" -x -o "$work/$name-expected.png" "$work/$name-expected.ico"
    "$icotool" -x -o "$work/$name.png" "$work/$name.ico" 2>/dev/null
    cmp -s "$work/$name.png" "$work/$name-expected.png" || fail "$name: its icon is not $png"
    icons+=("$work/$name.png")
    # The version information, whose texts are UTF-16.
    "$wrestool" -x --raw -t 16 "$program" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0' \
        >"$work/$name.version"
    for field in "FileVersion$version" "ProductVersion$version" "OriginalFilename$name.exe"; do
        grep -qF "$field" "$work/$name.version" || fail "$name: no $field in its version information"
    done
    "$wrestool" -x --raw -t 24 -n 1 "$program" >"$work/$name.manifest"
    for asked in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
        '>PerMonitorV2</dpiAwareness>' '<longPathAware' '>true</longPathAware>'; do
        grep -qF "$asked" "$work/$name.manifest" || fail "$name: its manifest lacks $asked"
    done
done
[ "${#icons[@]}" -lt 2 ] || ! cmp -s "${icons[0]}" "${icons[1]}" || fail "the programs' icons are the same"
[ $failed = 0 ] && echo "ok: both programs carry their icon, version information and manifest"
exit $failed
