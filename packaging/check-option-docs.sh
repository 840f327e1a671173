#!/bin/sh
# Usage: check-option-docs.sh OPTION_TABLE GROFF README MAN1_DIR JA_MAN1_DIR
# Fails when the options that the README's tables or the manual pages, English and Japanese, list
# differ from those of the option table (as OPTION_TABLE prints them): the real panel's table and
# zaq415xdp926(1), the simulated bench's table and zaq415xdp926-sim(1), each option with what it
# takes; and the words that both name as taken by zaq415xdp926-sim but not by the bench's library.
set -eu
table=$1
groff=$2
readme=$3
pages=$4
ja_pages=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

"$table" >"$work/table"
# listed PROGRAM: the options of PROGRAM (real, sim, library) as the table has them, sorted.
listed() { sed -n "s/^$1 //p" "$work/table" | sort; }

# compare WHAT EXPECTED GOT: both files hold the same lines.
compare() {
    if ! diff -u "$2" "$3" >"$work/diff"; then
        echo "$1 differs from the option table (- table, + $1):"
        cat "$work/diff"
        status=1
    fi
}

# readme_table HEADING: the first cell of each row of the table under the README's "## HEADING",
# without its backticks, "\|" read as "|".
readme_table() {
    sed -n "/^## $1\$/,/^## /p" "$readme" | sed -n 's/^| `\(--[^`]*\)` |.*/\1/p' |
        sed 's/\\|/|/g' | sort
}

# section PAGE HEADING: the lines of the page's section HEADING, one paragraph a line.
section() {
    "$groff" -k -t -man -Tutf8 -rLL=100000n -P-cbou "$1" 2>/dev/null |
        awk -v heading="$2" '/^[^ ]/ { on = ($0 == heading); next } on'
}

# page_options PAGE HEADING: the tag of each entry of the page's options section: the option's name
# and, when the next word begins no sentence (English or Japanese), what it takes.
page_options() {
    section "$1" "$2" |
        awk '/^       --/ { tag = $1
            for (i = 2; i <= NF && $i !~ /^[A-Z][a-z]/ && $i !~ /^[^\001-\177]/; ++i) tag = tag " " $i
            print tag }' |
        sort
}

listed real >"$work/real"
listed sim >"$work/sim"
readme_table 'On real hardware (Linux)' >"$work/readme-real"
readme_table 'The simulated bench' >"$work/readme-sim"
compare "README's table of zaq415xdp926" "$work/real" "$work/readme-real"
compare "README's table of zaq415xdp926-sim" "$work/sim" "$work/readme-sim"
# The options of zaq415xdp926-sim that the library refuses, as the README names them.
names() { cut -d' ' -f1 "$1" | sort -u; }
names "$work/sim" >"$work/sim-names"
listed library | cut -d' ' -f1 | sort -u >"$work/library-names"
comm -23 "$work/sim-names" "$work/library-names" >"$work/program-only"
# One paragraph a line, so that the sentence is on one.
awk 'BEGIN { RS = "" } { gsub(/\n/, " "); print }' "$readme" |
    grep -o "GPIB_SIM_OPTIONS\` takes the bench's options (below) but[^:]*" |
    grep -o -- '--[a-z-]*' | sort -u >"$work/readme-program-only"
compare "README's options that GPIB_SIM_OPTIONS does not take" "$work/program-only" \
    "$work/readme-program-only"

# The real panel's options that zaq415xdp926-sim's SYNOPSIS names: those it takes too and the
# library does not (the tools), besides --help, --version and --log, which [OPTION]... stands for.
names "$work/real" >"$work/real-names"
comm -12 "$work/real-names" "$work/program-only" | grep -vx -e --help -e --version -e --log \
    >"$work/sim-forms"

# synopsis PAGE HEADING: the options the page's SYNOPSIS names, sorted.
synopsis() { section "$1" "$2" | grep -o -- '--[a-z-]*' | sort -u; }

# check_pages DIR OPTIONS SYNOPSIS REFUSED...REFUSED_END: the pages in DIR, whose sections of
# options and synopsis have the headings OPTIONS and SYNOPSIS, and whose sentence on what
# GPIB_SIM_OPTIONS refuses runs from REFUSED to REFUSED_END: their OPTIONS list the table's
# options; zaq415xdp926(1)'s SYNOPSIS names every option of the real panel, zaq415xdp926-sim(1)'s
# the forms above; and the sentence names the options the library refuses.
check_pages() {
    dir=$1
    page_options "$dir/zaq415xdp926.1" "$2" >"$work/page-real"
    page_options "$dir/zaq415xdp926-sim.1" "$2" >"$work/page-sim"
    compare "$dir/zaq415xdp926.1 $2" "$work/real" "$work/page-real"
    compare "$dir/zaq415xdp926-sim.1 $2" "$work/sim" "$work/page-sim"
    synopsis "$dir/zaq415xdp926.1" "$3" >"$work/synopsis-real"
    compare "$dir/zaq415xdp926.1 $3" "$work/real-names" "$work/synopsis-real"
    synopsis "$dir/zaq415xdp926-sim.1" "$3" >"$work/synopsis-sim"
    compare "$dir/zaq415xdp926-sim.1 $3" "$work/sim-forms" "$work/synopsis-sim"
    "$groff" -k -t -man -Tutf8 -rLL=100000n -P-cbou "$dir/zaq415xdp926-sim.1" 2>/dev/null |
        grep -- "$4" | sed -e "s/.*$4//" -e "s/$5.*//" | grep -o -- '--[a-z-]*' |
        sort -u >"$work/page-program-only"
    compare "$dir/zaq415xdp926-sim.1's options that GPIB_SIM_OPTIONS does not take" \
        "$work/program-only" "$work/page-program-only"
}
check_pages "$pages" OPTIONS SYNOPSIS 'A bad value, or' ' there, is refused'
check_pages "$ja_pages" オプション 書式 '値が正しくないとき' 'があるときは'
exit $status
