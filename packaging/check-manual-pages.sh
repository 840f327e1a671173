#!/bin/sh
# Usage: check-manual-pages.sh GROFF README MAN1_DIR TS_FILE
# Fails when groff has a warning for either installed page, when either lists no --help or no
# --version, when the words of zaq415xdp926(1)'s READING THE LOG and READING A TRACE sections
# differ from those of the README's sections, or when its MENUS leaves out one of the window's
# menu items (the Japanese of the translation's ZAQ415XDP926 texts with a mnemonic).
set -eu
groff=$1
readme=$2
pages=$3
ts=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

for page in "$pages/zaq415xdp926.1" "$pages/zaq415xdp926-sim.1" "$pages/gpib-trace.1"; do
    "$groff" -k -t -man -Tutf8 -ww -z "$page" >"$work/warnings" 2>&1
    if [ -s "$work/warnings" ]; then
        echo "groff warns about $page:"
        cat "$work/warnings"
        status=1
    fi
    # Both programs answer --help and --version; each page lists both.
    for option in help version; do
        if ! grep -q "^\.B \\\\-\\\\-$option\$" "$page"; then
            echo "$page lists no --$option"
            status=1
        fi
    done
done

# One word a line. The page is laid out on one very long line per paragraph, so that no word is
# broken; groff's typographic quotes become plain ones again and the list bullets go.
words() { tr -s ' \t' '\n\n' | sed '/^$/d'; }

# same_words SECTION HEADING: the words of the README's "## SECTION" and of zaq415xdp926(1)'s
# HEADING are the same.
same_words() {
    sed -n "/^## $1\$/,/^## /p" "$readme" | sed -e '1d' -e '/^## /d' -e '/^ *```/d' \
        -e '/^ *|[-:| ]*| *$/d' -e 's/|/ /g' -e 's/`//g' -e 's/\*\*//g' -e 's/^ *- //' -e 's/^### //' \
        -e 's/\[\([^]]*\)\]([^)]*)/\1/g' | words >"$work/readme"
    "$groff" -k -t -man -Tutf8 -rLL=100000n -P-cbou "$pages/zaq415xdp926.1" 2>/dev/null |
        awk -v heading="$2" '/^[A-Z]/ { on = ($0 == heading); next } on' |
        sed -e 's/•//g' -e "s/’/'/g" -e 's/‘/`/g' | words >"$work/page"
    if ! diff -u "$work/readme" "$work/page" >"$work/diff"; then
        echo "zaq415xdp926(1) $2 differs from the README's \"$1\" (- README, + page):"
        cat "$work/diff"
        status=1
    fi
}
same_words 'Reading the log' 'READING THE LOG'
same_words 'Reading a trace' 'READING A TRACE'

# Every menu and menu item, its mnemonic and "..." left out, is named in MENUS.
"$groff" -k -t -man -Tutf8 -rLL=100000n -P-cbou "$pages/zaq415xdp926.1" 2>/dev/null |
    awk '/^[A-Z]/ { on = ($0 == "MENUS"); next } on' >"$work/menus"
awk '/<name>/ { menu = ($0 ~ /<name>ZAQ415XDP926<\/name>/) }
    menu && /<translation>.*\(&amp;.\)/ {
        sub(/.*<translation>/, ""); sub(/\(&amp;.\).*/, ""); print }' "$ts" >"$work/items"
[ -s "$work/items" ] || { echo "no menu items read from $ts"; status=1; }
while read -r item; do
    grep -qF "$item" "$work/menus" || { echo "zaq415xdp926(1) MENUS leaves out $item"; status=1; }
done <"$work/items"
exit $status
