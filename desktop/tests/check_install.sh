#!/usr/bin/env bash
# Installs the build tree into a staging folder and checks that exactly the
# program's files land where a Linux desktop looks for them.
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

expected="usr/bin/jumblore
usr/bin/jumblore-cli
usr/share/applications/io.github.jumblore.Jumblore.desktop
usr/share/bash-completion/completions/jumblore-cli
usr/share/doc/jumblore-cli/README
usr/share/doc/jumblore-cli/examples/chanson-d-automne.txt
usr/share/doc/jumblore-cli/examples/genesis-chapter-1.txt
usr/share/doc/jumblore-cli/examples/gettysburg-address.txt
usr/share/doc/jumblore-cli/examples/the-tyger.txt
usr/share/doc/jumblore/README
usr/share/doc/jumblore/examples/chanson-d-automne.txt
usr/share/doc/jumblore/examples/genesis-chapter-1.txt
usr/share/doc/jumblore/examples/gettysburg-address.txt
usr/share/doc/jumblore/examples/the-tyger.txt
usr/share/icons/hicolor/48x48/apps/io.github.jumblore.Jumblore.png
usr/share/icons/hicolor/scalable/apps/io.github.jumblore.Jumblore.svg
usr/share/man/man1/jumblore-cli.1.gz
usr/share/man/man1/jumblore.1.gz
usr/share/metainfo/io.github.jumblore.Jumblore.metainfo.xml
usr/share/metainfo/io.github.jumblore.cli.metainfo.xml"
actual=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    echo "Installed files differ from those expected:"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
for program in jumblore jumblore-cli; do
    [ -x "$stage/usr/bin/$program" ] || { echo "$program is not executable"; exit 1; }
done
# A PNG's width and height stand as two 32-bit numbers at bytes 16 to 23.
size=$(od -An -tu1 -j16 -N8 "$stage/usr/share/icons/hicolor/48x48/apps/io.github.jumblore.Jumblore.png" |
    tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 0 48 0 0 0 48" ] || { echo "the 48x48 icon measures: $size"; exit 1; }
echo "install: all $(echo "$expected" | wc -l) files in place"
