#!/usr/bin/env bash
# Every Japanese text the project shows keeps to the glossary of translations/README.md: none holds
# a word of its "Not" column, and each translation ends in "..." exactly when its source does.
# A planted text shows that each check can fail.
# Usage: check-glossary.sh SOURCE_ROOT
set -uo pipefail
root=$1
glossary="$root/translations/README.md"
ts="$root/translations/zaq415xdp926_ja.ts"
shown=("$ts" "$root"/packaging/*.desktop "$root/packaging/zaq415xdp926.metainfo.xml.in"
    "$root/packaging/windows/installer.nsi" "$root/packaging/windows/LICENSE.ja.txt.in"
    "$root/window/window_title.h" "$root"/packaging/ja/*.1.in)

# The words of the glossary table's last column, one a line.
avoided=$(awk -F'|' '/^## Glossary/ { table = 1 } table && NF >= 5 && $2 !~ /English|---/ {
    n = split($4, words, ","); for (i = 1; i <= n; i++) { gsub(/^ +| +$/, "", words[i]);
    if (words[i] != "") print words[i] } }' "$glossary")
[ -n "$avoided" ] || { echo "FAILED: no avoided words read from $glossary" >&2; exit 1; }

# avoided_in FILE...: the lines of the files that hold an avoided word.
avoided_in() { grep -n -F -e "$avoided" "$@"; }
# ellipsis_mismatches TS: the messages whose translation ends in "..." where the source does not,
# or the other way round.
ellipsis_mismatches() {
    awk '/<source>/ { source = $0 } /<translation/ {
        s = source ~ /\.\.\.<\/source>/; t = $0 ~ /\.\.\.<\/translation>/
        if (s != t) print source " -> " $0 }' "$1"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' "<source>Open...</source>" "<translation>開く</translation>" >"$work/planted.ts"
echo "Name[ja]=テストパネル（シミュレーション）" >"$work/planted.desktop"
[ -n "$(avoided_in "$work/planted.desktop")" ] && [ -n "$(ellipsis_mismatches "$work/planted.ts")" ] ||
    { echo "FAILED: the planted texts were not found" >&2; exit 1; }

failed=0
if found=$(avoided_in "${shown[@]}"); then
    echo "FAILED: words the glossary avoids:" >&2
    echo "$found" >&2
    failed=1
fi
if found=$(ellipsis_mismatches "$ts") && [ -n "$found" ]; then
    echo "FAILED: translations that do not keep their source's \"...\":" >&2
    echo "$found" >&2
    failed=1
fi
[ $failed = 0 ] && echo "ok: every Japanese text keeps to the glossary"
exit $failed
