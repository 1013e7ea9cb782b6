#!/usr/bin/env bash
# What is made once per machine and kept: a Debian chroot, Qt for Windows. Each lives
# in $cache ($JUMBLORE_CACHE, by default ~/.cache/jumblore) under a name that holds a
# key, a digest of everything it is made from, so that a change to any of that makes
# a new one beside the old one instead of silently reusing it.
cache=${JUMBLORE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jumblore}

# cache_key: the key of what its standard input lists, one thing a line.
cache_key() {
    sha256sum | cut -c1-12
}

# cache_reuse_or_make WHAT ITEM MADE MAKE...: ITEM, in $cache, is reused when MADE
# (ITEM itself, or a file in it that is written last) is there; otherwise the command
# MAKE... makes it. A lock, ITEM.lock, makes a second run wait for the first one's
# ITEM rather than make it again or delete what the first is making.
cache_reuse_or_make() {
    local what=$1 item=$2 made=$3 lock status=0
    shift 3
    mkdir -p "$cache"
    exec {lock}>"$item.lock"
    if ! flock -n "$lock"; then
        echo "$what: waiting for another run making $item"
        flock "$lock"
    fi
    if [ -e "$made" ]; then
        echo "$what: reusing $item"
    else
        # Not in a condition, so that under set -e a failing step of MAKE ends the
        # script there, as it would have outside this function.
        "$@"
        status=$?
    fi
    exec {lock}>&-
    return "$status"
}
