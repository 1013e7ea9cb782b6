#!/usr/bin/env bash
# run_under_weston.sh JUMBLORE DESKTOP_SESSION_TESTS: starts weston's headless backend on a
# socket of its own, with no X server, then checks that the program starts natively
# on Wayland without a word on standard error, and runs the desktop-session suite
# there. Exits 77 (skipped) when weston or Qt's Wayland plugin is missing.
set -uo pipefail
program=$1
tests=$2
command -v weston >/dev/null || { echo "weston is not installed"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=jumblore-test-$$
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY QT_QPA_PLATFORM
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1366 \
    --height=768 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$runtime/weston.log"; echo "FAIL: weston did not start"; exit 1; }
export WAYLAND_DISPLAY=$socket

failed=0
# The program itself, left to choose its platform: it must still be running after
# three seconds, having said nothing.
timeout 3 "$program" >/dev/null 2>"$runtime/program.err"
status=$?
if [ "$status" -ne 124 ] || [ -s "$runtime/program.err" ]; then
    echo "FAIL: jumblore on Wayland ended with status $status and said:"
    cat "$runtime/program.err"
    failed=1
else
    echo "jumblore started natively on Wayland and said nothing"
fi

QT_QPA_PLATFORM=wayland "$tests" >"$runtime/suite.log" 2>&1
cat "$runtime/suite.log"
if ! grep -q "^All window tests passed" "$runtime/suite.log"; then
    echo "FAIL: the desktop-session suite on Wayland"
    failed=1
elif grep -E "^QWARN|^QCRITICAL|^QFATAL" "$runtime/suite.log"; then
    echo "FAIL: the toolkit warned on Wayland"
    failed=1
fi
exit $failed
