#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks that its dependencies resolve
# on this system (a simulation: nothing is installed), and that the window program
# unpacked from it starts and keeps running.
set -euo pipefail
build=$1
work=$(mktemp -d)
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -qw "$needed" <<<"$depends" || { echo "$needed is missing from Depends"; exit 1; }
done

apt-get install --simulate --no-install-recommends "$deb" >"$work/simulate.log" 2>&1 || {
    cat "$work/simulate.log"
    exit 1
}

dpkg-deb -x "$deb" "$work/root"
QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/jumblore" >"$work/app.log" 2>&1 &
app=$!
sleep 2
if ! kill -0 "$app" 2>/dev/null; then
    echo "jumblore from the package did not keep running:"
    cat "$work/app.log"
    exit 1
fi
echo "jumblore from the package is running after 2 s"
