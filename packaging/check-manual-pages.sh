#!/bin/sh
# Usage: check-manual-pages.sh GROFF README MAN1_DIR TS_FILE JA_MAN1_DIR
# Fails when groff has a warning for any installed page, English or Japanese (laid out with groff's
# Japanese line breaking, which man loads for a page under ja/), when one lists no --help or no
# --version, when the words of zaq415xdp926(1)'s READING THE LOG and READING A TRACE sections
# differ from those of the README's sections, when the Japanese page's translations of them quote
# other examples than the README's, or when the MENUS of zaq415xdp926(1) or メニュー of
# its Japanese page leaves out one of the window's menu items (the Japanese of the translation's
# ZAQ415XDP926 texts with a mnemonic).
set -eu
groff=$1
readme=$2
pages=$3
ts=$4
ja_pages=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# no_warnings PAGE [MACROS]: groff says nothing of PAGE, read with the macro packages MACROS too.
no_warnings() {
    page=$1
    shift
    "$groff" -k -t "$@" -man -Tutf8 -ww -z "$page" >"$work/warnings" 2>&1
    if [ -s "$work/warnings" ]; then
        echo "groff warns about $page:"
        cat "$work/warnings"
        status=1
    fi
}
# Every program answers --help and --version; each page lists both.
lists_help_and_version() {
    for option in help version; do
        if ! grep -q "^\.B \\\\-\\\\-$option\$" "$1"; then
            echo "$1 lists no --$option"
            status=1
        fi
    done
}
for name in zaq415xdp926.1 zaq415xdp926-sim.1 gpib-trace.1; do
    no_warnings "$pages/$name"
    no_warnings "$ja_pages/$name" -mja
    lists_help_and_version "$pages/$name"
    lists_help_and_version "$ja_pages/$name"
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

# same_examples SECTION HEADING: the lines of the README's examples in "## SECTION" (its fenced
# blocks, blank lines left out) are those of the Japanese page's HEADING, which quotes them as
# they are, each indented by an .RS 4 in the section's text.
same_examples() {
    sed -n "/^## $1\$/,/^## /p" "$readme" | awk '/^ *```/ { code = !code; next } code && NF' \
        >"$work/readme"
    "$groff" -k -t -man -Tutf8 -rLL=100000n -P-cbou "$ja_pages/zaq415xdp926.1" 2>/dev/null |
        awk -v heading="$2" '/^[^ ]/ { on = ($0 == heading); next }
            on && /^           [^ ]/ { print substr($0, 12) }' >"$work/page"
    if ! diff -u "$work/readme" "$work/page" >"$work/diff"; then
        echo "ja/zaq415xdp926(1) $2 quotes other examples than the README's \"$1\" (- README, + page):"
        cat "$work/diff"
        status=1
    fi
}
same_examples 'Reading the log' ログの読み方
same_examples 'Reading a trace' トレースの読み方

# Every menu and menu item, its mnemonic and "..." left out, is named in MENUS and in メニュー.
awk '/<name>/ { menu = ($0 ~ /<name>ZAQ415XDP926<\/name>/) }
    menu && /<translation>.*\(&amp;.\)/ {
        sub(/.*<translation>/, ""); sub(/\(&amp;.\).*/, ""); print }' "$ts" >"$work/items"
[ -s "$work/items" ] || { echo "no menu items read from $ts"; status=1; }
# names_menu_items PAGE HEADING: the section HEADING of PAGE names every item.
names_menu_items() {
    "$groff" -k -t -man -Tutf8 -rLL=100000n -P-cbou "$1" 2>/dev/null |
        awk -v heading="$2" '/^[^ ]/ { on = ($0 == heading); next } on' >"$work/menus"
    while read -r item; do
        grep -qF "$item" "$work/menus" || { echo "$1 $2 leaves out $item"; status=1; }
    done <"$work/items"
}
names_menu_items "$pages/zaq415xdp926.1" MENUS
names_menu_items "$ja_pages/zaq415xdp926.1" メニュー
exit $status
