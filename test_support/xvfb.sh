#!/usr/bin/env bash
# start_xvfb GEOMETRY: starts a private X server (Xvfb) and exports DISPLAY. Xvfb picks
# a free display itself and reports it through -displayfd once it accepts clients, so
# the display is proven ours and ready; a number picked by hand might be another
# server's. Sets $xvfb_pid; stop_xvfb ends the server and waits for it.
# Without -noreset the server resets each time its last client leaves, and while it
# does, it refuses connections: a window manager started as a readiness check's xprop
# leaves then fails to open the display.
start_xvfb() {
    local geometry=$1 fifo number
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    if ! read -r -t 30 number <"$fifo" || [ -z "$number" ]; then
        rm -f "$fifo"
        echo "Xvfb did not start" >&2
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$number"
}

# Waits for the server to end, so that one started next never meets it shutting down.
stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    xvfb_pid=
    return 0
}
