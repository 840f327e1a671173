# Sourced by the tests that drive a panel's window on an X display with xdotool.

# wait_for SECONDS COMMAND...: tries COMMAND until it succeeds, for at most SECONDS.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# press_zero_volts WINDOW: clicks the button 0(V)出力, at (552, 64) 89 x 33 in the 661 x 435 area
# below the menu bar.
press_zero_volts() {
    local WINDOW X Y WIDTH HEIGHT SCREEN geometry
    geometry=$(xdotool getwindowgeometry --shell "$1") || return 1
    eval "$geometry"
    xdotool mousemove --window "$1" 596 $((HEIGHT - 435 + 80)) click 1
}
