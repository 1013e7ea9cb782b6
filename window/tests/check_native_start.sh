#!/usr/bin/env bash
# check_native_start.sh JUMBLORE: on a Wayland session (on_display.sh weston), the program
# left to choose its platform starts natively and is still running after three seconds,
# having said nothing on standard error.
set -uo pipefail
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
unset QT_QPA_PLATFORM
timeout 3 "$program" >/dev/null 2>"$errors"
status=$?
if [ "$status" -ne 124 ] || [ -s "$errors" ]; then
    echo "FAIL: jumblore on Wayland ended with status $status and said:"
    cat "$errors"
    exit 1
fi
echo "jumblore started natively on Wayland and said nothing"
