#!/usr/bin/env bash
# check_killed_with_dialog_open.sh SUPPORT PROGRAM: the program keeps nothing of Qt's
# even when it ends abnormally. Twice over it is started, its Open dialog opened with
# Ctrl+O, and the program killed by its id while the dialog is up; afterwards the
# user's settings (the configuration folder on Linux, the registry under wine) are
# exactly as before, another Qt program's settings among them. On Linux it runs on an
# X server of its own, with a home of its own; a Windows PROGRAM (.exe) runs under wine
# in the prefix and on the display that windows.sh set up. Exits 77 (skipped) when
# Xvfb or xdotool is missing.
set -uo pipefail
support=$1
program=$2
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 77; }
source "$support/x_windows.sh"
work=$(mktemp -d)
app=
cleanup() {
    [ -n "$app" ] && kill -9 "$app" 2>/dev/null
    [ "$windows" = 1 ] || stop_xvfb
    rm -rf "$work"
}
fail() {
    echo "FAIL: $*"
    exit 1
}
windows=0
[[ "$program" == *.exe ]] && windows=1
trap cleanup EXIT

if [ "$windows" = 1 ]; then
    [ -n "${DISPLAY:-}" ] || { echo "no X display for wine"; exit 77; }
    dialog_title='^Open existing file$'
    other='HKCU\Software\QtProject\OrganizationDefaults\FileDialog'
    # Another Qt program's settings, as the registry holds them.
    plant_others() {
        wine reg add "$other" /v lastVisited /d 'file:///C:/somewhere/else' /f >/dev/null 2>&1
    }
    remove_others() {
        wine reg delete 'HKCU\Software\QtProject' /f >/dev/null 2>&1
        true
    }
    # What of Qt's the registry holds, and every file in the user's folders and the
    # program's that is newer than the stamp.
    settings() {
        wine reg query 'HKCU\Software\QtProject' /s 2>&1 | tr -d '\r' | grep -v '^$'
        find "$WINEPREFIX/drive_c/users" "$(dirname "$program")" -newer "$work/stamp" \
            -type f ! -name '*.log' -print 2>/dev/null
    }
    start() {
        wine "$program" >/dev/null 2>&1 &
    }
else
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
    source "$support/xvfb.sh"
    start_xvfb 1280x1024x24 || exit 1
    # No session bus, as in a root or ssh shell: where dbus-x11 is installed, the bus
    # that libdbus would launch for the program would leave its file in the home.
    unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
    export QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
        XDG_DATA_HOME="$work/home/data" XDG_STATE_HOME="$work/home/state" \
        XDG_CACHE_HOME="$work/cache"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
    dialog_title='^Open existing file$'
    plant_others() {
        printf '[FileDialog]\nlastVisited=file:///somewhere/else\n' >"$XDG_CONFIG_HOME/QtProject.conf"
    }
    remove_others() { rm -f "$XDG_CONFIG_HOME/QtProject.conf"; }
    # Every file of the home, with its bytes.
    settings() {
        (cd "$HOME" && find . -type f -print0 | sort -z | xargs -0r sha256sum)
    }
    start() {
        "$program" >/dev/null 2>&1 &
    }
fi

# One run: started, the Open dialog opened (with CANCELLED, opened, cancelled with Esc,
# which makes Qt store its settings, and opened again), killed by the window's
# process id.
open_dialog() {
    local window=$1
    for _ in $(seq 20); do
        xdotool windowfocus --sync "$window" key ctrl+o 2>/dev/null
        find_window 3 --name "$dialog_title" >/dev/null && return 0
    done
    return 1
}
run_and_kill() {
    local label=$1 cancelled=${2:-} window pid
    start
    app=$!
    window=$(find_window 60 --name '^Jumblore Generator$')
    [ -n "$window" ] || fail "$label: no window titled Jumblore Generator"
    # The id of the process that shows the window: under wine, the program's own.
    pid=$(xdotool getwindowpid "$window" 2>/dev/null) || pid=$app
    if [ -n "$cancelled" ]; then
        open_dialog "$window" || fail "$label: the Open dialog did not open"
        # The dialog takes the focus as it opens, a moment after it shows.
        for _ in $(seq 50); do
            sleep 0.3
            x_search --name "$dialog_title" >/dev/null || break
            xdotool key Escape 2>/dev/null
        done
        x_search --name "$dialog_title" >/dev/null && fail "$label: Esc left the dialog open"
    fi
    open_dialog "$window" || fail "$label: the Open dialog did not open"
    kill -9 "$pid" "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=
    for _ in $(seq 50); do
        x_search --name "$dialog_title" >/dev/null || break
        sleep 0.2
    done
    echo "$label: killed with the Open dialog up"
}

for others in none kept; do
    remove_others
    [ "$others" = kept ] && plant_others
    touch "$work/stamp"
    sleep 1
    before=$(settings)
    run_and_kill "first run, another program's settings: $others"
    after=$(settings)
    [ "$before" = "$after" ] || fail "the first run left: $(diff <(echo "$before") <(echo "$after"))"
    run_and_kill "second run, the dialog cancelled once, another program's settings: $others" cancelled
    after=$(settings)
    [ "$before" = "$after" ] || fail "the second run left: $(diff <(echo "$before") <(echo "$after"))"
    echo "another program's settings $others: nothing of ours left, before or after a second run"
done
remove_others
