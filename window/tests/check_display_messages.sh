#!/usr/bin/env bash
# The window program with no display, and on Wayland alone without Qt's Wayland
# plugin: one line that says what to do, and status 1, rather than Qt's abort.
set -uo pipefail
program=$1
empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT
failed=0

# expect NAME MESSAGE-PART ENV...: runs the program in a bare environment.
expect() {
    local name=$1 part=$2
    shift 2
    local err status
    err=$(env -i PATH="$PATH" "$@" timeout 10 "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ $err != *"$part"* ]]; then
        echo "FAIL: $name: status $status, said: $err"
        failed=1
    else
        echo "$name: $err"
    fi
}

expect "no display" "neither DISPLAY nor WAYLAND_DISPLAY"
expect "Wayland without its plugin" "install the package qt6-wayland" \
    WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM_PLUGIN_PATH="$empty"
exit $failed
