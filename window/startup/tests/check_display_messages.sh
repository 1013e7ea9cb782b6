#!/usr/bin/env bash
# The window program with no display, with a display named that does not answer, and
# on Wayland alone without Qt's Wayland plugin: one line that says what to do, and
# status 1, rather than Qt's abort.
set -uo pipefail
program=$1
empty=$(mktemp -d)
listener=
trap '[ -n "$listener" ] && kill "$listener" 2>/dev/null; rm -rf "$empty"' EXIT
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

# A compositor's socket that accepts connections and says nothing: enough for the
# program to know that one is there.
python3 - "$empty/wayland-test" <<'PY' &
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1])
s.listen(8)
time.sleep(60)
PY
listener=$!
for _ in $(seq 100); do [ -S "$empty/wayland-test" ] && break; sleep 0.05; done

nothing="neither DISPLAY nor WAYLAND_DISPLAY names one that answers"
expect "no display" "$nothing"
# An X display number that no server has: far above what Xvfb's -displayfd picks.
expect "an X server that is not there" "$nothing" DISPLAY=:7391
expect "an X server on a host that does not answer" "$nothing" DISPLAY=127.0.0.1:7391
expect "a compositor that is not there" "$nothing" WAYLAND_DISPLAY=wayland-gone \
    XDG_RUNTIME_DIR="$empty"
expect "a compositor's socket and no runtime folder" "$nothing" WAYLAND_DISPLAY=wayland-test
expect "both named, neither there" "$nothing" DISPLAY=:7391 WAYLAND_DISPLAY=wayland-gone \
    XDG_RUNTIME_DIR="$empty"
expect "Wayland without its plugin" "install the package qt6-wayland" \
    WAYLAND_DISPLAY=wayland-test XDG_RUNTIME_DIR="$empty" QT_QPA_PLATFORM_PLUGIN_PATH="$empty"
expect "Wayland by its path, without the plugin" "install the package qt6-wayland" \
    WAYLAND_DISPLAY="$empty/wayland-test" QT_QPA_PLATFORM_PLUGIN_PATH="$empty"
exit $failed
