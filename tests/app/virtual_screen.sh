# Sourced by the tests that run a panel as an operator does, on a virtual X screen of their own.
# Gives them $work, a folder of their own, and panel_pid for the panel they start: at the end the
# panel and the screen are ended and the folder removed.
work=$(cd "$(mktemp -d)" && pwd -P)
xvfb_pid=
panel_pid=
cleanup() {
    [ -n "$panel_pid" ] && kill -9 "$panel_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND...: tries COMMAND until it succeeds, for at most SECONDS.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts Xvfb and exports DISPLAY for it, and XDG_RUNTIME_DIR as a private folder of the run's own
# (Qt asks for one); says why and returns 1 when it does not start.
start_virtual_screen() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    if ! wait_for 30 test -s "$work/display"; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$work/display")"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$work/runtime"
    # Under AddressSanitizer (scripts/sanitize): libxkbcommon-x11, which Qt's X11 plugin uses,
    # hands strndup a length past the end of the X server's reply, which strict string checks
    # report.
    [ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
    return 0
}

# press_zero_output WINDOW: clicks the button 0(V)出力, at (552, 64) 89 x 33 in the 661 x 435 area
# below the menu bar.
press_zero_output() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --window "$1" 596 $((HEIGHT - 435 + 80)) click 1
}

# panel_window: the first visible window of a panel, by its title, within 30 seconds.
panel_window() {
    timeout 30 xdotool search --sync --onlyvisible --name 'ZAQ-415' 2>/dev/null | head -1
}

# environment_copies VARIABLE VALUES: the arguments of exec_with_environment that set VARIABLE once
# for each '|'-separated value of VALUES; none for "-".
environment_copies() {
    [ "$2" = - ] && return
    local value
    local -a values
    IFS='|' read -r -a values <<<"$2|"
    for value in "${values[@]}"; do printf '%s\0' "$1=$value"; done
}
