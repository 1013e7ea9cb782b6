#!/usr/bin/env bash
# Window searches that survive windows that come and go. xdotool ends with "X Error of
# failed request: BadWindow" when a window it is looking at closes during a search, as
# dialogs, tooltips and a starting program's windows do; such a search is made again.

# x_search ARGUMENT...: xdotool search ARGUMENT..., its window ids on standard output;
# fails when none matches.
x_search() {
    local errors found status
    errors=$(mktemp)
    for _ in $(seq 50); do
        found=$(xdotool search "$@" 2>"$errors")
        status=$?
        grep -q 'X Error' "$errors" || break
        status=1
        found=
    done
    rm -f "$errors"
    [ -n "$found" ] && echo "$found"
    return $status
}

# find_window SECONDS ARGUMENT...: the first window that x_search ARGUMENT... finds,
# waiting up to SECONDS for one; fails when none has come.
find_window() {
    local deadline=$((SECONDS + $1)) found
    shift
    while :; do
        found=$(x_search "$@" | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        ((SECONDS >= deadline)) && return 1
        sleep 0.1
    done
}

# window_gone SECONDS ARGUMENT...: waits up to SECONDS until x_search ARGUMENT... finds
# no window; fails when one is still there.
window_gone() {
    local deadline=$((SECONDS + $1))
    shift
    while x_search "$@" >/dev/null; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.1
    done
    return 0
}
