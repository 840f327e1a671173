#!/bin/sh
# Usage: check-option-docs.sh OPTION_TABLE GROFF README MAN1_DIR
# Fails when the options that the README's tables or the manual pages list differ from those of
# the option table (as OPTION_TABLE prints them): the real panel's table and zaq415xdp926(1), the
# simulated bench's table and zaq415xdp926-sim(1), each option with what it takes; and the words
# that both name as taken by zaq415xdp926-sim but not by the bench's library.
set -eu
table=$1
groff=$2
readme=$3
pages=$4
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

# page_options PAGE: the tag of each entry of the page's OPTIONS: the option's name and, when the
# next word is no sentence's first, what it takes.
page_options() {
    "$groff" -k -t -man -Tutf8 -rLL=100000n -P-cbou "$pages/$1.1" 2>/dev/null |
        awk '/^[A-Z]/ { on = ($0 == "OPTIONS"); next }
             on && /^       --/ { tag = $1; for (i = 2; i <= NF && $i !~ /^[A-Z][a-z]/; ++i) tag = tag " " $i; print tag }' |
        sort
}

listed real >"$work/real"
listed sim >"$work/sim"
readme_table 'On real hardware (Linux)' >"$work/readme-real"
readme_table 'The simulated bench' >"$work/readme-sim"
compare "README's table of zaq415xdp926" "$work/real" "$work/readme-real"
compare "README's table of zaq415xdp926-sim" "$work/sim" "$work/readme-sim"
page_options zaq415xdp926 >"$work/page-real"
page_options zaq415xdp926-sim >"$work/page-sim"
compare "zaq415xdp926(1) OPTIONS" "$work/real" "$work/page-real"
compare "zaq415xdp926-sim(1) OPTIONS" "$work/sim" "$work/page-sim"

# The options of zaq415xdp926-sim that the library refuses, as the README and the page name them.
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
"$groff" -k -t -man -Tutf8 -rLL=100000n -P-cbou "$pages/zaq415xdp926-sim.1" 2>/dev/null |
    grep 'A bad value, or' | sed 's/ there, is refused.*//' | grep -o -- '--[a-z-]*' |
    sort -u >"$work/page-program-only"
compare "zaq415xdp926-sim(1)'s options that GPIB_SIM_OPTIONS does not take" \
    "$work/program-only" "$work/page-program-only"

# synopsis PAGE: the options the page's SYNOPSIS names, sorted.
synopsis() {
    "$groff" -k -t -man -Tutf8 -rLL=100000n -P-cbou "$pages/$1.1" 2>/dev/null |
        awk '/^[A-Z]/ { on = ($0 == "SYNOPSIS"); next } on' | grep -o -- '--[a-z-]*' | sort -u
}
# zaq415xdp926(1)'s SYNOPSIS names every option of the real panel; zaq415xdp926-sim(1)'s every
# one of those that it takes too and the library does not (the tools, besides --help, --version
# and --log, which its [OPTION]... stands for).
names "$work/real" >"$work/real-names"
synopsis zaq415xdp926 >"$work/synopsis-real"
compare "zaq415xdp926(1) SYNOPSIS" "$work/real-names" "$work/synopsis-real"
comm -12 "$work/real-names" "$work/program-only" | grep -vx -e --help -e --version -e --log \
    >"$work/sim-forms"
synopsis zaq415xdp926-sim >"$work/synopsis-sim"
compare "zaq415xdp926-sim(1) SYNOPSIS" "$work/sim-forms" "$work/synopsis-sim"
exit $status
