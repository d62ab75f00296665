#!/usr/bin/env bash
# What the desktop tests on an X server share (sourced, with bash): a window manager started
# and waited for, the program's windows found by their titles and waited for by what the X
# server says of them (viewable, holding the input focus), their places, and a screenshot.
# Every wait polls a state with a deadline; none stands for a state by a fixed sleep.

exit_steps=()
# Runs the steps in reverse order when the script ends, however it ends.
on_exit() {
    exit_steps=("$1" "${exit_steps[@]}")
}
run_exit_steps() {
    local step
    for step in "${exit_steps[@]}"; do
        eval "$step"
    done
}
trap run_exit_steps EXIT

fail() {
    echo "$*" >&2
    screenshot failure
    exit 1
}

# Polls `$@` every 50 ms for up to `seconds` (the first argument) until it succeeds.
poll() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    while ((tries-- > 0)); do
        if "$@"; then
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# The window manager that owns the screen, by the name it gives its check window.
running_manager_is() {
    local check
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '{ print $NF }')
    [[ $check == 0x* ]] && xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | grep -qi "$1"
}

# mutter as GNOME on Xorg runs it (in the session bus the test runs in); or openbox.
start_window_manager() {
    case $1 in
    mutter) mutter --x11 --replace --sm-disable >"$log_dir/mutter.log" 2>&1 & ;;
    openbox) openbox >"$log_dir/openbox.log" 2>&1 & ;;
    *) fail "no such window manager: $1" ;;
    esac
    on_exit "kill $! 2>/dev/null || true"
    poll 30 running_manager_is "$1" || fail "$1 did not take the screen"
}

viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

focused() {
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

shown_with_focus() {
    viewable "$1" && focused "$1"
}

found=
find_focused() {
    local window
    for window in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        if focused "$window"; then
            found=$window
            return 0
        fi
    done
    return 1
}

# Waits until a viewable window of that title holds the input focus, and prints it.
wait_window() {
    poll "${2:-15}" find_focused "$1" || fail "no window «$1» took the focus"
    echo "$found"
}

# Waits until the window is viewable again with the input focus.
wait_shown() {
    poll 15 shown_with_focus "$1" || fail "window $1 did not come back with the focus"
}

wait_gone() {
    poll 15 eval "! viewable $1" || fail "window $1 did not go"
}

# The place of the window itself (its client area, without the frame): x y width height.
window_place() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

same_place_twice() {
    local before
    before=$(window_place "$1")
    sleep 0.05
    [[ $(window_place "$1") == "$before" ]]
}

# Waits until a move has come to rest.
settle() {
    poll 5 same_place_twice "$1" || fail "window $1 kept moving"
}

program_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Waits for the program to end and takes its exit status.
wait_ended() {
    poll 15 program_ended "$1" || fail "the program did not end"
    wait "$1"
}

# A picture of the screen into LEONTIEF_SCREENSHOTS, when that names a folder.
screenshot() {
    if [[ -n ${LEONTIEF_SCREENSHOTS:-} ]] && command -v import >/dev/null; then
        import -window root "$LEONTIEF_SCREENSHOTS/$1.png" || true
    fi
}

# A virtual X server of the test's own: it picks a free display itself (-displayfd), so tests
# run side by side never take the same one.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$log_dir/display" \
        >"$log_dir/xvfb.log" 2>&1 &
    on_exit "kill $! 2>/dev/null || true"
    poll 30 test -s "$log_dir/display" || fail "the X server did not start"
    DISPLAY=:$(head -n 1 "$log_dir/display")
    export DISPLAY
}

log_dir=$(mktemp -d)
on_exit "rm -rf $log_dir"
