#!/usr/bin/env bash
# No executable or library of the build tree, nor of a copy installed with `cmake --install`,
# carries a compiled-in library search path (RPATH or RUNPATH): the system's loader would search it
# before the system's folders, and read an empty entry there as the current folder. Two libraries
# built here with such paths show that the check sees them.
# Usage: elf_search_path_test.sh CMAKE BUILD_DIR CXX
set -uo pipefail
cmake=$1 build=$2 cxx=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

is_elf() { [ "$(head -c 4 "$1" 2>/dev/null)" = $'\x7fELF' ]; }
# The RPATH and RUNPATH entries of an ELF file's dynamic section, one a line.
search_paths() { readelf -d "$1" 2>/dev/null | grep -E '\((RPATH|RUNPATH)\)'; }

failed=0
echo 'int planted() { return 0; }' >"$work/planted.cpp"
"$cxx" -shared -fPIC -Wl,-rpath,'$ORIGIN' -o "$work/with-runpath.so" "$work/planted.cpp" &&
    "$cxx" -shared -fPIC -Wl,--disable-new-dtags,-rpath,: -o "$work/with-rpath.so" "$work/planted.cpp" ||
    exit 1
for control in "$work/with-runpath.so" "$work/with-rpath.so"; do
    if ! search_paths "$control" >/dev/null; then
        echo "FAILED: the check does not see the search path of $control" >&2
        failed=1
    fi
done

"$cmake" --install "$build" --prefix "$work/installed" >/dev/null || exit 1
checked=0
while IFS= read -r -d '' file; do
    is_elf "$file" || continue
    checked=$((checked + 1))
    if paths=$(search_paths "$file"); then
        echo "FAILED: $file: $paths" >&2
        failed=1
    fi
done < <(find "$build" "$work/installed" -type f -print0)
echo "$checked ELF files checked"
[ "$checked" -gt 0 ] || failed=1
exit $failed
