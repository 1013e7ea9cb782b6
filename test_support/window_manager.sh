#!/usr/bin/env bash
# wait_for_manager PID NAME: waits until the window manager PID, called NAME, has
# claimed the screen, as EWMH managers announce it: _NET_SUPPORTING_WM_CHECK on the root
# window names a window that names itself, with the manager's name in _NET_WM_NAME.
# A run that starts before would not be a run under it. Fails after 30 s, or at once
# when the manager ends.
wait_for_manager() {
    local pid=$1 manager=$2 check name
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || return 1
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
        if [ -n "$check" ] &&
            [ "$(xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')" = "$check" ]; then
            name=$(xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/.* = "\(.*\)"$/\1/p')
            if [ "${name,,}" = "${manager,,}" ]; then
                echo "$manager manages the screen ($name)"
                return 0
            fi
        fi
        sleep 0.1
    done
    return 1
}

# wait_for_file PID FILE: waits until FILE exists, which the window manager PID makes
# once it has started. Fails after 30 s, or at once when the manager ends.
wait_for_file() {
    local pid=$1 file=$2
    for _ in $(seq 300); do
        [ -e "$file" ] && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
