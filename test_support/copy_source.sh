#!/usr/bin/env bash
# copy_source ROOT DEST: copies into DEST the files a clone of ROOT would hold, with the
# working tree's edits (the tracked files that are there and the new ones not ignored),
# so that what is packaged is what would be committed, and no build tree or cache goes
# into a source package. Outside git, the tree less its builds and .git.
copy_source() {
    local root=$1 dest=$2
    mkdir -p "$dest"
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$root" ls-files -z --cached --others --exclude-standard |
            (cd "$root" && while IFS= read -r -d '' file; do
                [ -e "$file" ] && printf '%s\0' "$file"
            done | xargs -0 cp --parents -t "$dest")
    else
        tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$dest" -xf -
    fi
}
