#!/usr/bin/env bash
# build_debian_packages.sh SOURCE OUT: builds the source package and both binary
# packages with dpkg-buildpackage from the files a clone of SOURCE would hold (with
# the working tree's edits), into OUT. The tests are left out (nocheck): the build
# tree that runs this runs them.
set -euo pipefail
source_dir=$1
out=$2
rm -rf "$out" && mkdir -p "$out/jumblore"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        (cd "$source_dir" && while IFS= read -r -d '' file; do
            [ -e "$file" ] && printf '%s\0' "$file"
        done | xargs -0 cp --parents -t "$out/jumblore")
else
    tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$out/jumblore" -xf -
fi
cd "$out/jumblore"
if ! DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
    dpkg-buildpackage -us -uc >"$out/build.log" 2>&1; then
    tail -n 60 "$out/build.log"
    echo "FAIL: dpkg-buildpackage; see $out/build.log"
    exit 1
fi
ls "$out"
