#!/usr/bin/env bash
# lintian_clean CHANGES LOG: lintian --pedantic on the .changes CHANGES, its source and
# binary packages, as a Debian maintainer runs it before an upload; the report is shown
# and kept in LOG. Fails on any error or warning, and when lintian fails. Each override,
# in debian/, says why.
lintian_clean() {
    local changes=$1 log=$2 status=0
    # lintian's --fail-on warning counts overridden tags as well: the report is read.
    lintian --pedantic --display-info --show-overrides --tag-display-limit 0 "$changes" \
        >"$log" 2>&1 || status=$?
    # Said to root every time, and no finding.
    sed -i '/^running with root privileges/d' "$log"
    cat "$log"
    if ((status)) || grep -qE '^[EW]: ' "$log"; then
        echo "lintian reports errors or warnings, or failed (status $status): see above" >&2
        return 1
    fi
}
