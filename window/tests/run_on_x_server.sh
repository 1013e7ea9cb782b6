#!/usr/bin/env bash
# run_on_x_server.sh SCRIPTS TESTS_FOLDER [openbox]: runs the window suites, the
# folder's window_*_tests programs, on a real X server of their own (Xvfb), with Qt's
# X11 platform, without a window manager or under openbox: every suite on a large
# screen; the desktop-settings suite at the fractional scale factors, where only the
# X server can tell whether the frame is on its exact pixel, on a screen large enough
# for the largest font at 3; then the screen-fit suite on a laptop's 1366x768 and a
# netbook's 1024x600, at 1 and at two fractional factors, where a real frame must fit
# too. Exits 77 (skipped) when Xvfb or the window manager is not installed.
set -uo pipefail
scripts=$1
tests=$2
manager=${3:-}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
if [ -n "$manager" ] && ! command -v "$manager" >/dev/null; then
    echo "$manager is not installed"
    exit 77
fi
source "$scripts/xvfb.sh"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

failed=0
# suite GEOMETRY [SUITE [SCALE]]: one run of the tests on a fresh server.
suite() {
    local geometry=$1 only=${2:-} scale=${3:-1}
    start_xvfb "$geometry" || exit 1
    local wm=
    if [ -n "$manager" ]; then
        "$manager" >/dev/null 2>&1 &
        wm=$!
        # Ready once it has claimed the screen as its own.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
    fi
    local log
    log=$(mktemp)
    # Bounded, and its output too: after a test function's time-out Qt 6.4's crash
    # handler can go on writing the same lines for ever, which would hide the failure
    # behind CTest's time-out and fill the disk.
    local program
    for program in "$tests"/window_${only:-*}_tests; do
        # The suite that keeps nothing needs a home of its own.
        [ "$program" = "$tests/window_nothing_kept_tests" ] && continue
        QT_SCALE_FACTOR=$scale timeout -k 5 150 "$program" 2>&1 | head -c 1000000 >"$log"
        local run="${manager:-no window manager}, $geometry at scale $scale, ${program##*/}"
        if grep -q "^All window tests passed" "$log"; then
            echo "$run: passed"
        else
            grep -v -x "Received signal 6 (SIGABRT)" "$log" | grep -v "function time: " | head -n 300
            echo "FAIL: $run"
            failed=1
        fi
    done
    rm -f "$log"
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    stop_xvfb
}

suite 2560x1600x24
for scale in 1.25 1.75 2.5 3; do
    suite 7680x4800x24 desktop_settings "$scale"
done
for scale in 1 1.25 1.75; do
    suite 1366x768x24 screen_fit "$scale"
    suite 1024x600x24 screen_fit "$scale"
done
exit $failed
