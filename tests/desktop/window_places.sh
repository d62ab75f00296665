#!/usr/bin/env bash
# The program under a real X11 window manager, on a virtual X server of its own, driven only through the X server: keys and moves go to the window the window
# manager has given the focus, as a student's would (XTest, through xdotool).
#
#   window_places.sh mutter|openbox <program>
#
# mutter frames its windows as GNOME on Xorg (and GNOME's XWayland) does; openbox is a plain
# reparenting window manager. Checks that the table is centred on its first showing, and that
# the table and the results come back exactly where they were over several rounds of F9 and
# Enter, also after each was moved through the window manager.
set -euo pipefail
manager=$1
program=$2
here=$(dirname "$0")
# mutter takes a session bus: the whole test runs in one of its own, which ends with the test.
if [[ $manager == mutter && -z ${LEONTIEF_TEST_BUS:-} ]]; then
    exec env LEONTIEF_TEST_BUS=1 dbus-run-session -- "$0" "$@"
fi
# shellcheck source=tests/desktop/x_session.sh
. "$here/x_session.sh"

table="Модель Леонтьева многоотраслевой экономики"
results="Валовый продукт"
rounds=4

start_x_server
start_window_manager "$manager"
LC_ALL=C.UTF-8 "$program" &
program_pid=$!
on_exit "kill $program_pid 2>/dev/null || true"

wait_window "Отрасли экономики" 30 >/dev/null
xdotool type 2
xdotool key Return
wait_window "Отрасли" >/dev/null
xdotool type A
xdotool key Tab
xdotool type B
xdotool key Return
table_window=$(wait_window "$table")

# The table is centred on the work area on its first showing. The window manager frames it only
# as it maps it, so the program centres the window by its own size and asks for that corner:
# the frame's corner goes there, and the window itself lies right of it and below it by the
# frame's border and title bar (and by the invisible resize borders mutter 48 counts in).
read -r x y width height < <(window_place "$table_window")
right=$((x - (1280 - width) / 2))
down=$((y - (1024 - height) / 2))
if ((right < 0 || right > 16 || down < 0 || down > 64)); then
    fail "the table is not centred on its first showing: $x,$y ${width}x$height"
fi

for key in 0.1 Right 0.2 Right 100 Down Left Left 0.3 Right 0.4 Right 200; do
    case $key in
    Right | Left | Down) xdotool key "$key" ;;
    *)
        xdotool type "$key"
        xdotool key Return
        ;;
    esac
done

# One round: F9 shows the results, Enter brings the table back, each where it was.
table_place=$(window_place "$table_window")
results_place=
round() {
    local what=$1 results_window
    xdotool key F9
    results_window=$(wait_window "$results")
    wait_gone "$table_window"
    if [[ -z $results_place ]]; then
        results_place=$(window_place "$results_window")
    elif [[ $(window_place "$results_window") != "$results_place" ]]; then
        fail "$what: the results came back at $(window_place "$results_window")," \
            "not at $results_place"
    fi
    xdotool key Return
    wait_shown "$table_window"
    wait_gone "$results_window"
    if [[ $(window_place "$table_window") != "$table_place" ]]; then
        fail "$what: the table came back at $(window_place "$table_window"), not at $table_place"
    fi
}
for i in $(seq "$rounds"); do
    round "round $i"
done

# Moved by the window manager, as a student drags them, they come back where they were moved.
xdotool windowmove --sync "$table_window" 100 150
settle "$table_window"
table_place=$(window_place "$table_window")
xdotool key F9
results_window=$(wait_window "$results")
xdotool windowmove --sync "$results_window" 600 80
settle "$results_window"
results_place=$(window_place "$results_window")
xdotool key Return
wait_shown "$table_window"
if [[ $(window_place "$table_window") != "$table_place" ]]; then
    fail "the moved table came back at $(window_place "$table_window"), not at $table_place"
fi
for i in $(seq "$rounds"); do
    round "round $i after the moves"
done
screenshot "window-places-$manager"

xdotool key F10 Down Return
wait_ended "$program_pid"
