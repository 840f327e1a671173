#!/usr/bin/env bash
# Both programs without a display: with none named (neither DISPLAY nor WAYLAND_DISPLAY) and with
# one named where no display is, each says so in one line of standard error, in the user's
# language, with how to run on a virtual screen, and ends with status 1; the command-line forms
# (--help, --version, --check, the tools) answer as they do with a display.
# Usage: no_display_test.sh PANEL SIM_PANEL
set -uo pipefail
panel=$1 sim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

# A display number no X server listens on.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do ((++display)); done

# run LANGUAGE DISPLAY WAYLAND_DISPLAY PROGRAM WORDS...: the program with the display variables as
# given ("-" for unset), its standard output and error in $work/out and $work/err.
run() {
    local language=$1 x=$2 wayland=$3
    shift 3
    local setting=(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u QT_QPA_PLATFORM -u DISPLAY
        -u WAYLAND_DISPLAY LANG="$language")
    [ "$x" = - ] || setting+=(DISPLAY="$x")
    [ "$wayland" = - ] || setting+=(WAYLAND_DISPLAY="$wayland")
    "${setting[@]}" "$@" >"$work/out" 2>"$work/err" </dev/null
}

# Window cases, '|'-separated: LANGUAGE, DISPLAY, WAYLAND_DISPLAY, and what the one line says.
while IFS='|' read -r language x wayland said; do
    for program in "$panel" "$sim"; do
        name=$(basename "$program")
        run "$language" "$x" "$wayland" "$program"
        status=$?
        case="$name in $language, DISPLAY=$x WAYLAND_DISPLAY=$wayland"
        [ $status = 1 ] || fail "$case: status $status, not 1"
        [ ! -s "$work/out" ] || fail "$case: wrote on standard output: $(cat "$work/out")"
        [ "$(wc -l <"$work/err")" = 1 ] || fail "$case: not one line: $(cat "$work/err")"
        line=$(cat "$work/err")
        [[ "$line" == "$name: "*"$said"*"xvfb-run $name" ]] ||
            fail "$case: the line does not say '$said' and how to run on a virtual screen: $line"
    done
done <<CASES
C.UTF-8|-|-|there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)
ja_JP.UTF-8|-|-|画面がありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)
C.UTF-8|:$display|-|no display could be opened with DISPLAY=:$display
ja_JP.UTF-8|:$display|-|DISPLAY=:$display では画面に接続できませんでした
C.UTF-8|-|nowhere-$display|no display could be opened with WAYLAND_DISPLAY=nowhere-$display
CASES

# Command-line forms, with no display named, '|'-separated: the program, its status, what its
# standard output begins with, and its words.
while IFS='|' read -r which status begins words; do
    program=$panel
    [ "$which" = sim ] && program=$sim
    read -ra words <<<"$words"
    run C.UTF-8 - - "$program" "${words[@]}"
    got=$?
    case="$(basename "$program") ${words[*]}"
    [ $got = "$status" ] || fail "$case: status $got, not $status: $(cat "$work/err")"
    [[ "$(head -1 "$work/out")" == "$begins"* ]] ||
        fail "$case: standard output does not begin with '$begins': $(head -2 "$work/out")"
    ! grep -q 'display' "$work/err" || fail "$case: asked for a display: $(cat "$work/err")"
done <<'FORMS'
panel|0|Usage:|--help
panel|0|zaq415xdp926 |--version
panel|1|Driver library, tried in order:|--check
sim|0|Usage:|--help
sim|0|zaq415xdp926-sim |--version
sim|0|0|--serial-poll 1
FORMS

[ $failed = 0 ] && echo "ok: without a display each program says so in one line; its command-line forms need none"
exit $failed
