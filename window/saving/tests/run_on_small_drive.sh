#!/bin/sh
# run_on_small_drive.sh WINDOW_TESTS.EXE [ARGUMENT...]: runs the Windows window tests
# under wine with a full drive of their own: a wine prefix of the test's own, whose
# drive T: is a small tmpfs made by on_small_disks.sh, handed to the tests as
# JUMBLORE_TEST_FULL_DISK=T:\. The prefix is a copy of the one the build set up
# (WINEPREFIX), so that no drive of it ever points at the small disk.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${JUMBLORE_TEST_FULL_DISK:-}" ]; then
    exec "$here/../../../test_support/on_small_disks.sh" "$0" "$@"
fi
build_prefix=${WINEPREFIX:-$HOME/.wine}
prefix=$(mktemp -d)
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; rm -rf "$prefix"' EXIT
cp -a "$build_prefix/." "$prefix/"
rm -f "$prefix/dosdevices/t:"
ln -s "$JUMBLORE_TEST_FULL_DISK" "$prefix/dosdevices/t:"
status=0
WINEPREFIX="$prefix" JUMBLORE_TEST_FULL_DISK='T:\' wine "$@" || status=$?
exit "$status"
