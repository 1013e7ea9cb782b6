#!/bin/sh
# on_small_disks.sh COMMAND [ARGUMENT...]: runs COMMAND with two small disks of its
# own, each a tmpfs of 64 KiB in a mount namespace of its own, so that nothing it
# mounts outlives it or shows outside:
#   JUMBLORE_TEST_FULL_DISK       for the test to fill, to meet ENOSPC;
#   JUMBLORE_TEST_READ_ONLY_DISK  for the test to write its files in and then remount
#                                 read-only (mount -o remount,ro), to meet EROFS.
# Exits 77 (CTest's skip) with the reason where mounting is refused.
set -eu
if [ "${JUMBLORE_SMALL_DISKS_INSIDE:-}" != 1 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "skipped: mounting a tmpfs needs root (CI runs as root)"
        exit 77
    fi
    if ! unshare --mount --propagation private true 2>/dev/null; then
        echo "skipped: no mount namespace may be made here (unshare --mount refused)"
        exit 77
    fi
    JUMBLORE_SMALL_DISKS_INSIDE=1 exec unshare --mount --propagation private "$0" "$@"
fi
unset JUMBLORE_SMALL_DISKS_INSIDE
disks=$(mktemp -d)
trap 'umount "$disks/full" "$disks/read-only" 2>/dev/null || true; rm -rf "$disks"' EXIT
mkdir "$disks/full" "$disks/read-only"
for disk in full read-only; do
    if ! mount -t tmpfs -o size=64k,mode=0777 jumblore-test "$disks/$disk"; then
        echo "skipped: mounting a tmpfs was refused"
        exit 77
    fi
done
export JUMBLORE_TEST_FULL_DISK="$disks/full" JUMBLORE_TEST_READ_ONLY_DISK="$disks/read-only"
"$@"
