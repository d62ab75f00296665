#!/usr/bin/env bash
# Runs a command in a headless Wayland session of its own: GNOME's compositor (mutter) on a
# virtual monitor of 1280 × 800, in a session bus of its own, in a network namespace of its own,
# so that its Wayland and Xwayland displays and its bus never meet another test's. Works as root
# on a fresh machine with no session bus, and as an ordinary user (in a user namespace).
#
#   wayland_session.sh <command> [<argument>...]
#
# The command runs with WAYLAND_DISPLAY and the session bus of the compositor once the
# compositor's Wayland socket is there and its remote desktop interface is on the bus; its exit
# status is the script's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

case ${1:-} in
--in-namespace)
    shift
    ip link set lo up
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime
    dbus-run-session -- "$here/wayland_session.sh" --in-session "$@"
    ;;
--in-session)
    shift
    # shellcheck source=tests/desktop/x_session.sh
    . "$here/x_session.sh"
    display=leontief-test
    mutter --headless --wayland --virtual-monitor 1280x800 --wayland-display "$display" \
        >"$log_dir/mutter.log" 2>&1 &
    on_exit "kill $! 2>/dev/null || true"
    # shellcheck disable=SC2317 # called through poll
    remote_desktop_up() {
        [[ -S $XDG_RUNTIME_DIR/$display ]] &&
            dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.gnome.Mutter.RemoteDesktop |
            grep -q 'boolean true'
    }
    if ! poll 60 remote_desktop_up; then
        cat "$log_dir/mutter.log" >&2
        fail "the compositor did not come up"
    fi
    unset DISPLAY
    status=0
    WAYLAND_DISPLAY=$display "$@" || status=$?
    if ((status != 0)); then
        cat "$log_dir/mutter.log" >&2
    fi
    exit "$status"
    ;;
*)
    # Root makes a network namespace outright; anyone else (or root where that is not allowed,
    # as inside a container) in a user namespace of their own.
    if unshare --net true 2>/dev/null; then
        exec unshare --net -- "$0" --in-namespace "$@"
    fi
    exec unshare --user --map-root-user --net -- "$0" --in-namespace "$@"
    ;;
esac
