#!/usr/bin/env bash
# The AppStream metadata and the desktop entry: both valid (the pedantic validator may
# only object to the capital letters of the fixed id), the same categories in both,
# and the release the project's version.
set -euo pipefail
desktop=$1
metainfo=$2
version=$3

findings=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1 |
    grep -E '^[EWIP]: ' | grep -v -e ' cid-contains-uppercase-letter ' || true)
if [ -n "$findings" ]; then
    echo "appstreamcli validate --pedantic: $findings"
    exit 1
fi
desktop-file-validate "$desktop"

from_desktop=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
from_metainfo=$(sed -n 's|.*<category>\(.*\)</category>.*|\1|p' "$metainfo" | sort)
if [ "$from_desktop" != "$from_metainfo" ]; then
    echo "categories differ: desktop entry [$from_desktop], metainfo [$from_metainfo]"
    exit 1
fi
grep -q "<release version=\"$version\"" "$metainfo" ||
    { echo "the metainfo's release is not $version"; exit 1; }
grep -q '^StartupWMClass=jumblore$' "$desktop" || { echo "StartupWMClass is not jumblore"; exit 1; }
echo "metadata: valid, categories [$(echo $from_desktop)], release $version"
