#!/usr/bin/env bash
# check_runtime_folder_warnings.sh PROGRAM: run by on_display.sh on an X server of its
# own. The start-up filter drops exactly Qt's message for a missing XDG_RUNTIME_DIR:
# the program, started under each row's runtime folder and quit with Ctrl+Q, prints
# exactly the row's lines. Qt's other words about the runtime folder, and a warning of
# another kind, still reach stderr. Exits 77 (skipped) without xdotool.
set -uo pipefail
program=$1
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 77; }
source "$(dirname "${BASH_SOURCE[0]}")/../../../test_support/x_windows.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/jumblore runtime.XXXXXX")
app=
trap '[ -n "$app" ] && kill -9 "$app" 2>/dev/null; rm -rf "$work"' EXIT
uid=$(id -u)
gid=$(id -g)
failed=0

# run LABEL EXPECTED [VARIABLE=VALUE...]: the program's whole output under the
# variables is EXPECTED; where EXPECTED ends in "...", its first lines are.
run() {
    local label=$1 expected=$2 window status shown
    shift 2
    env -i PATH="$PATH" HOME="$work/home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
        LANG=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled: "$@" "$program" >"$work/out" 2>&1 &
    app=$!
    window=$(find_window 30 --onlyvisible --name '^Jumblore Generator$')
    if [ -z "$window" ]; then
        echo "FAIL: $label: the window did not appear"
        cat "$work/out"
        failed=1
        kill -9 "$app" 2>/dev/null
        app=
        return
    fi
    for _ in $(seq 50); do
        xdotool windowfocus --sync "$window" 2>/dev/null && break
        sleep 0.1
    done
    xdotool key --delay 0 ctrl+q 2>/dev/null
    for _ in $(seq 300); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null && kill -9 "$app"
    wait "$app"
    status=$?
    app=
    shown=$(cat "$work/out")
    if [[ "$expected" == *... ]]; then
        expected=${expected%...}
        shown=$(head -n "$(printf '%s\n' "$expected" | wc -l)" "$work/out")
    fi
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $label: status $status"
        failed=1
    elif [ "$shown" != "$expected" ]; then
        echo "FAIL: $label: printed"
        cat "$work/out"
        echo "instead of"
        printf '%s\n' "$expected"
        failed=1
    else
        echo "$label: printed ${expected:-nothing}"
    fi
}

mkdir -p "$work/home" "$work/open folder" "$work/private folder"
chmod 755 "$work/open folder"
chmod 700 "$work/private folder"
touch "$work/a file"
chmod 600 "$work/a file"

run "no runtime folder" ""
run "a runtime folder that others may read" \
    "QStandardPaths: wrong permissions on runtime directory $work/open folder, 0755 instead of 0700" \
    XDG_RUNTIME_DIR="$work/open folder"
run "a file for the runtime folder" \
    "QStandardPaths: runtime directory '$work/a file' is not a directory, but a regular file permissions 0600 owned by UID $uid GID $gid" \
    XDG_RUNTIME_DIR="$work/a file"
run "a private runtime folder" "" XDG_RUNTIME_DIR="$work/private folder"
# Another warning beside the dropped one: the list of styles after it is the machine's.
run "no runtime folder and a style that does not exist" \
    "QApplication: invalid style override 'no such style' passed, ignoring it...." \
    QT_STYLE_OVERRIDE="no such style"
if [ "$uid" -eq 0 ]; then
    mkdir -m 700 "$work/someone else's folder"
    chown 65534 "$work/someone else's folder"
    run "a runtime folder of another user's" \
        "QStandardPaths: runtime directory '$work/someone else's folder' is not owned by UID 0, but a directory permissions 0700 owned by UID 65534 GID $gid" \
        XDG_RUNTIME_DIR="$work/someone else's folder"
else
    echo "a runtime folder of another user's: not tried, only root may give a folder away"
fi
exit $failed
