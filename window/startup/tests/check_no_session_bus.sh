#!/usr/bin/env bash
# check_no_session_bus.sh PROGRAM: run by on_display.sh on an X server of its own. The
# window program, started in a session of its own with a fresh home, quit with Ctrl+Q
# as a user types it:
#   - with no session bus (no DBUS_SESSION_BUS_ADDRESS, no runtime folder, as in a root
#     or ssh shell) it starts no bus: afterwards its home is empty and no process of its
#     run is left, though libdbus would autolaunch one where dbus-x11 is installed;
#   - with a session bus of the test's own it is on that bus while it runs, as the
#     screen reader's bridge needs it to be.
# Exits 77 (skipped) without xdotool, or without dbus-run-session for the second row.
set -uo pipefail
program=$1
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 77; }
source "$(dirname "${BASH_SOURCE[0]}")/../../../test_support/x_windows.sh"
command -v setsid >/dev/null || { echo "setsid is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/jumblore session bus.XXXXXX")
app=
cleanup() {
    [ -n "$app" ] && kill -9 "$app" 2>/dev/null
    # What a planted fault left running: only the processes of this test's own runs.
    for pid in $(run_processes); do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
marker=JUMBLORE_SESSION_BUS_TEST=$$-$RANDOM

# The processes of this test's runs: those in the sessions the runs were started in,
# and any that carries the runs' marker in its environment (a daemon that left the
# session still has the environment it was started with).
sessions=()
run_processes() {
    local pid sid
    ps -e -o pid=,sid= | while read -r pid sid; do
        [ "$pid" = $$ ] && continue
        for session in "${sessions[@]}"; do
            [ "$sid" = "$session" ] && { echo "$pid"; continue 2; }
        done
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "$marker" && echo "$pid"
    done
}

# start LABEL HOME COMMAND...: the program in a session of its own, in a clean
# environment; sets $app and $window.
start() {
    local label=$1 home=$2
    shift 2
    mkdir -p "$home"
    env -i PATH="$PATH" HOME="$home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
        "$marker" setsid "$@" >"$work/out" 2>&1 &
    app=$!
    sessions+=("$app")
    window=$(find_window 30 --onlyvisible --name '^Jumblore Generator$')
    [ -n "$window" ] || { echo "FAIL: $label: the window did not appear"; cat "$work/out"; return 1; }
}

# quit LABEL: Ctrl+Q, typed into the window, ends the run with status 0.
quit() {
    local label=$1 status
    for _ in $(seq 50); do
        xdotool windowfocus --sync "$window" 2>/dev/null && break
        sleep 0.1
    done
    xdotool key --delay 0 ctrl+q 2>/dev/null
    for _ in $(seq 300); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app" 2>/dev/null; then
        echo "FAIL: $label: still running 30 s after Ctrl+Q"
        return 1
    fi
    wait "$app"
    status=$?
    app=
    [ "$status" -eq 0 ] || { echo "FAIL: $label: status $status"; cat "$work/out"; return 1; }
}

# Row 1: no session bus.
label="no session bus"
home=$work/home
if start "$label" "$home" "$program" && quit "$label"; then
    left=$(cd "$home" && find . -mindepth 1 | sort)
    if [ -n "$left" ]; then
        echo "FAIL: $label: the home holds:"
        echo "$left"
        failed=1
    else
        echo "$label: the home is empty"
    fi
    running=$(run_processes)
    if [ -n "$running" ]; then
        echo "FAIL: $label: left running:"
        for pid in $running; do ps -o pid=,args= -p "$pid"; done
        failed=1
    else
        echo "$label: no process of the run is left"
    fi
    if [ -s "$work/out" ]; then
        echo "FAIL: $label: the program printed:"
        cat "$work/out"
        failed=1
    fi
else
    failed=1
fi

# Row 2: a session bus of the test's own, which the program joins.
label="a session bus of the test's own"
if ! command -v dbus-run-session >/dev/null || ! command -v dbus-send >/dev/null; then
    echo "skipped: $label: dbus-run-session is not installed"
    [ $failed -eq 0 ] && exit 77
    exit $failed
fi
# The bus's address, written where the test reads it, and the program's id.
cat >"$work/on bus.sh" <<'SCRIPT'
printf '%s\n' "$DBUS_SESSION_BUS_ADDRESS" >"$1"
shift
exec "$@"
SCRIPT
if start "$label" "$work/home 2" dbus-run-session -- bash "$work/on bus.sh" "$work/address" \
    "$program"; then
    address=$(cat "$work/address")
    pid=$(xdotool getwindowpid "$window" 2>/dev/null)
    # Each connection's process, as the bus knows it.
    on_bus=0
    names=$(DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames 2>/dev/null | grep -o '":[0-9.]*"' | tr -d '"')
    for name in $names; do
        owner=$(DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply \
            --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            awk '/uint32/ {print $2}')
        [ -n "$pid" ] && [ "$owner" = "$pid" ] && on_bus=1
    done
    if [ $on_bus = 1 ]; then
        echo "$label: the program is on the bus"
    else
        echo "FAIL: $label: the program (process ${pid:-unknown}) is not on the bus; its names: $names"
        failed=1
    fi
    quit "$label" || failed=1
else
    failed=1
fi
exit $failed
