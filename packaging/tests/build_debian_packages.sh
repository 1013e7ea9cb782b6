#!/usr/bin/env bash
# build_debian_packages.sh SOURCE OUT: builds the source package and both binary
# packages with dpkg-buildpackage from the files a clone of SOURCE would hold (with
# the working tree's edits), into OUT. The tests are left out (nocheck): the build
# tree that runs this runs them.
set -euo pipefail
source_dir=$1
out=$2
rm -rf "$out" && mkdir -p "$out/jumblore"
source "$source_dir/test_support/copy_source.sh"
copy_source "$source_dir" "$out/jumblore"
cd "$out/jumblore"
if ! DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
    dpkg-buildpackage -us -uc >"$out/build.log" 2>&1; then
    tail -n 60 "$out/build.log"
    echo "FAIL: dpkg-buildpackage; see $out/build.log"
    exit 1
fi
ls "$out"
