#!/usr/bin/env bash
# run_on_x_server.sh SUPPORT TESTS_FOLDER [openbox]: runs the window suites, the
# folder's window_*_tests programs, on a real X server of their own (Xvfb), with Qt's
# X11 platform, without a window manager or under openbox: every suite on a large
# screen; the desktop-settings suite at the fractional scale factors, where only the
# X server can tell whether the frame is on its exact pixel, on a screen large enough
# for the largest font at 3; then the screen-fit suite on a laptop's 1366x768 and a
# netbook's 1024x600, at 1 and at two fractional factors, where a real frame must fit
# too. Exits 77 (skipped) when Xvfb or the window manager is not installed.
set -uo pipefail
support=$1
tests=$2
manager=${3:-}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
if [ -n "$manager" ] && ! command -v "$manager" >/dev/null; then
    echo "$manager is not installed"
    exit 77
fi
source "$support/xvfb.sh"
source "$support/window_manager.sh"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

failed=0
manager_log=$(mktemp)
trap 'rm -f "$manager_log"' EXIT
# suite GEOMETRY [SUITE [SCALE]]: one run of the tests on a fresh server.
suite() {
    local geometry=$1 only=${2:-} scale=${3:-1}
    start_xvfb "$geometry" || exit 1
    local wm= run="${manager:-no window manager}, $geometry at scale $scale"
    if [ -n "$manager" ]; then
        "$manager" >"$manager_log" 2>&1 &
        wm=$!
        # Ready once it manages the screen: the root window names its check window,
        # and that window names the manager. A run without it would not be a run
        # under it.
        if ! wait_for_manager "$wm" "$manager"; then
            if kill -0 "$wm" 2>/dev/null; then
                echo "FAIL: $run: $manager does not manage the screen within 30 s"
            else
                wait "$wm"
                echo "FAIL: $run: $manager ended with status $? before it managed the screen"
            fi
            cat "$manager_log"
            kill "$wm" 2>/dev/null
            stop_xvfb
            exit 1
        fi
    fi
    local log
    log=$(mktemp)
    # Bounded, and its output too. Without Qt Test's crash handler, which after a test
    # function's time-out can go on writing the same lines for ever, a time-out ends
    # the run at once with the failure that caused it.
    local program
    for program in "$tests"/window_${only:-*}_tests; do
        # The suite that keeps nothing needs a home of its own.
        [ "$program" = "$tests/window_nothing_kept_tests" ] && continue
        QT_SCALE_FACTOR=$scale timeout -k 5 150 "$program" -nocrashhandler 2>&1 |
            head -c 1000000 >"$log"
        local passed=0 run_of_program="$run, ${program##*/}"
        if [ -n "$wm" ] && ! kill -0 "$wm" 2>/dev/null; then
            echo "$manager ended during the run" >>"$log"
        elif grep -q "^All window tests passed" "$log"; then
            passed=1
        fi
        if ((passed)); then
            echo "$run_of_program: passed"
        else
            head -n 300 "$log"
            echo "FAIL: $run_of_program"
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
