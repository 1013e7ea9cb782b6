#!/usr/bin/env bash
# Builds the Debian packages twice with scripts/package.sh, from two copies of the
# source, in different folders, at different times and under different umasks (077
# and 002), without SOURCE_DATE_EPOCH, and checks that:
#   - the two builds give byte-identical packages;
#   - every directory in them is 0755 and every file 0644 or 0755;
#   - lintian finds no error or warning in either (package.sh fails if it does).
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
unset SOURCE_DATE_EPOCH

copy_source() {
    mkdir -p "$1"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        # What a clone would hold with the working tree's edits: the tracked files that
        # are there and the new ones not ignored, so a developer's test sees their work.
        git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
            (cd "$source_dir" && while IFS= read -r -d '' file; do
                [ -e "$file" ] && printf '%s\0' "$file"
            done | xargs -0 cp --parents -t "$1")
    else
        tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$1" -xf -
    fi
}

# build NAME UMASK: copies the source to its own folder and makes the packages there.
build() {
    local name=$1 mask=$2
    (
        umask "$mask"
        copy_source "$work/$name/source"
        "$work/$name/source/scripts/package.sh" </dev/null >"$work/$name.log" 2>&1
    ) || { tail -n 30 "$work/$name.log"; fail "the build under umask $mask"; }
}

build first 077
sleep 2 # a second build at another time
build second 002

for deb in "$work"/first/source/build-package/packages/*.deb; do
    name=$(basename "$deb")
    other="$work/second/source/build-package/packages/$name"
    [ -f "$other" ] || fail "the second build has no $name"
    cmp "$deb" "$other" || fail "$name differs between the two builds"
    echo "$name: identical"

    # Modes as dpkg-deb lists them: directories drwxr-xr-x, files -rw-r--r-- or -rwxr-xr-x.
    wrong=$(dpkg-deb -c "$deb" | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/')
    [ -z "$wrong" ] || fail "$name has entries with other modes:"$'\n'"$wrong"
done
[ "$(ls "$work"/first/source/build-package/packages/*.deb | wc -l)" -eq 2 ] || fail "expected two packages"
grep -h "^lintian: no errors or warnings" "$work/first.log" "$work/second.log" | wc -l |
    grep -qx 2 || fail "package.sh did not report a clean lintian run for both builds"
echo "The packages do not depend on the builder's folder, time or umask."
