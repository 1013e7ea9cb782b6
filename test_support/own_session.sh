#!/usr/bin/env bash
# own_session.sh PROGRAM [ARGUMENT...]: runs PROGRAM as a user's session would, but with
# everything it may read or write of its own: an empty home with its settings, data,
# state and cache folders, a runtime folder (mode 700), umask 022 and a D-Bus session
# bus of its own when dbus-run-session is there (none at all otherwise), so that
# neither the shell it is started from nor another test running meanwhile shows
# through. Ends with PROGRAM's status; the folders go with it.
set -uo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_STATE_HOME=$home/.local/state XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/runtime
unset XDG_CONFIG_DIRS XDG_DATA_DIRS XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME
umask 022
if command -v dbus-run-session >/dev/null; then
    dbus-run-session -- "$@"
else
    unset DBUS_SESSION_BUS_ADDRESS
    "$@"
fi
