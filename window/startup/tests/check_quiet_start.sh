#!/usr/bin/env bash
# check_quiet_start.sh SUPPORT PROGRAM: the window program started as from a root or
# ssh shell, with no XDG_RUNTIME_DIR and no session around it, on an X server of its
# own: it prints nothing at all, and Ctrl+Q, typed as a user types it, ends it with
# status 0. Exits 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
support=$1
program=$2
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
source "$support/xvfb.sh"
source "$support/x_windows.sh"
start_xvfb 1280x800x24 || exit 1
trap stop_xvfb EXIT
out=$(mktemp)
# A home of the test's own: whatever the program would write there is not the user's.
home=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$out" "$home"' EXIT

env -i PATH="$PATH" HOME="$home" DISPLAY="$DISPLAY" LANG=C.UTF-8 \
    timeout 30 "$program" >"$out" 2>&1 &
app=$!
window=$(find_window 20 --name '^Jumblore Generator$')
if [ -z "$window" ]; then
    echo "FAIL: the window did not appear"
    cat "$out"
    exit 1
fi
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
xdotool key --window "$window" --clearmodifiers ctrl+q
wait "$app"
status=$?
failed=0
if [ "$status" -ne 0 ]; then
    echo "FAIL: Ctrl+Q: status $status (124: still running after 30 s)"
    failed=1
else
    echo "Ctrl+Q ended the program with status 0"
fi
if [ -s "$out" ]; then
    echo "FAIL: the program printed:"
    cat "$out"
    failed=1
else
    echo "without XDG_RUNTIME_DIR the program printed nothing"
fi
exit $failed
