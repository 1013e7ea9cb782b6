#!/usr/bin/env bash
# on_display.sh SERVER [GEOMETRY] -- PROGRAM [ARGUMENT...]: runs PROGRAM on a display
# server of its own and ends with PROGRAM's exit status, or 77 (skipped) when the
# server is not installed. SERVER is x11 (Xvfb with no window manager), openbox (Xvfb
# under openbox) or weston (weston's headless backend, with no X server); GEOMETRY is
# the screen's WIDTHxHEIGHTxDEPTH (default 2560x1600x24). Each run has its own server,
# so runs in parallel never share a screen or take each other's focus. Its own failures
# begin with "on_display.sh: ", which a test that judges PROGRAM by its output can look
# for: a window manager that ended during the run, PROGRAM's status when a failure.
set -uo pipefail
server=$1
shift
geometry=2560x1600x24
if [ "${1:-}" != -- ]; then
    geometry=$1
    shift
fi
[ "${1:-}" = -- ] || { echo "usage: on_display.sh SERVER [GEOMETRY] -- PROGRAM [ARGUMENT...]" >&2; exit 2; }
shift
support=$(dirname "${BASH_SOURCE[0]}")

case $server in
x11 | openbox)
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
    if [ "$server" = openbox ] && ! command -v openbox >/dev/null; then
        echo "openbox is not installed"
        exit 77
    fi
    source "$support/xvfb.sh"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    start_xvfb "$geometry" || exit 1
    manager=
    trap '[ -n "$manager" ] && kill "$manager" 2>/dev/null; stop_xvfb' EXIT
    if [ "$server" = openbox ]; then
        source "$support/window_manager.sh"
        manager_log=$(mktemp)
        # openbox claims the screen before it has read its theme and settings, and a
        # window mapped in between is managed but never given the focus, however often
        # it asks; on a busy machine with no font cache that lasts long enough for a
        # suite's first window. Its --startup command runs once it has started.
        started=$(mktemp -u)
        openbox --startup "touch $(printf %q "$started")" >"$manager_log" 2>&1 &
        manager=$!
        if ! wait_for_manager "$manager" openbox || ! wait_for_file "$manager" "$started"; then
            if kill -0 "$manager" 2>/dev/null; then
                echo "on_display.sh: openbox did not manage the screen and start within 30 s"
            else
                wait "$manager"
                echo "on_display.sh: openbox ended with status $? before it managed the screen"
            fi
            cat "$manager_log"
            rm -f "$manager_log" "$started"
            exit 1
        fi
        rm -f "$started"
    fi
    "$@"
    status=$?
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ] || echo "on_display.sh: $1 ended with status $status"
    # A run under a window manager that ended during it was not a run under it.
    if [ -n "$manager" ] && ! kill -0 "$manager" 2>/dev/null; then
        echo "on_display.sh: openbox ended during the run:"
        cat "$manager_log"
        status=1
    fi
    [ -n "$manager" ] && rm -f "$manager_log"
    exit $status
    ;;
weston)
    command -v weston >/dev/null || { echo "weston is not installed"; exit 77; }
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    socket=jumblore-test-$$
    export XDG_RUNTIME_DIR=$runtime
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland
    IFS=x read -r width height _ <<<"$geometry"
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width="$width" \
        --height="$height" >"$runtime/weston.log" 2>&1 &
    weston_pid=$!
    trap 'kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; rm -rf "$runtime"' EXIT
    for _ in $(seq 100); do
        [ -S "$runtime/$socket" ] && break
        sleep 0.1
    done
    [ -S "$runtime/$socket" ] || { cat "$runtime/weston.log"; echo "on_display.sh: weston did not start"; exit 1; }
    export WAYLAND_DISPLAY=$socket
    "$@"
    status=$?
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ] || echo "on_display.sh: $1 ended with status $status"
    exit $status
    ;;
*)
    echo "on_display.sh: unknown server $server (x11, openbox or weston)" >&2
    exit 2
    ;;
esac
