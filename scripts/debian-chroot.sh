#!/usr/bin/env bash
# Makes a clean Debian 12 build chroot with mmdebstrap, once per machine, into the cache
# (cache.sh) that package.sh uses. Sourced by package.sh; needs $as_root; sets
# $chroot_tarball.
#
# The chroot's apt sources are the ones this system's apt already uses for bookworm (as
# `apt-get indextargets` lists them, from sources.list or deb822 files alike), so the
# packages come from the mirror the machine is set up with; nothing names a mirror here.
#
# The tarball's key is a digest of those sources, the mmdebstrap options and
# mmdebstrap's version; a second package.sh waits for the first one's chroot.
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

chroot_suite=bookworm
# buildd: essential packages, apt and build-essential; sbuild installs the
# Build-Depends into each build's own copy, so the chroot must not have them.
chroot_options=(--variant=buildd --format=tar)

# The system's bookworm sources as one-line entries, the binary ones only.
chroot_sources() {
    apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' \
        'Created-By: Packages' | awk -v suite="$chroot_suite" '
            $1 == "deb" && ($3 == suite || index($3, suite "-") == 1) {
                line[$2 " " $3] = line[$2 " " $3] ? line[$2 " " $3] : $1 " " $2 " " $3
                if (index(" " comps[$2 " " $3] " ", " " $4 " ") == 0)
                    comps[$2 " " $3] = comps[$2 " " $3] " " $4
            }
            END { for (k in line) print line[k] comps[k] }' | LC_ALL=C sort
}

make_debian_chroot() {
    local sources key arch
    sources=$(chroot_sources)
    if [ -z "$sources" ]; then
        echo "This system's apt has no $chroot_suite sources to make the chroot from" >&2
        return 1
    fi
    arch=$(dpkg --print-architecture)
    key=$( (
        echo "$sources"
        printf '%s\n' "$chroot_suite" "$arch" "${chroot_options[@]}"
        dpkg-query -W -f='${Version}\n' mmdebstrap
    ) | cache_key)
    chroot_tarball="$cache/debian-$chroot_suite-$arch-$key.tar.gz"
    cache_reuse_or_make "Debian chroot" "$chroot_tarball" "$chroot_tarball" \
        mmdebstrap_chroot "$sources"
}

# mmdebstrap_chroot SOURCES: makes $chroot_tarball from those apt sources.
mmdebstrap_chroot() {
    local sources=$1
    echo "Making the Debian $chroot_suite chroot $chroot_tarball (once per machine) from:"
    echo "$sources" | sed 's/^/  /'
    local partial="$chroot_tarball.partial" log="${chroot_tarball%.tar.gz}.log"
    local mirrors
    mapfile -t mirrors <<<"$sources"
    rm -f "$partial"
    "${as_root[@]}" mmdebstrap "${chroot_options[@]}" "$chroot_suite" - "${mirrors[@]}" \
        </dev/null 2>"$log" | gzip -n >"$partial" || { tail -n 40 "$log"; return 1; }
    mv "$partial" "$chroot_tarball"
}

# sbuild and autopkgtest unpack the chroot in a user namespace, mapping its root to the
# caller's subordinate ids: give the caller a range when it has none (root on a fresh
# machine has none).
ensure_subordinate_ids() {
    local user
    user=$(id -un)
    grep -q "^$user:" /etc/subuid 2>/dev/null && grep -q "^$user:" /etc/subgid 2>/dev/null &&
        return 0
    echo "Giving $user subordinate user and group ids 100000-165535, for sbuild's user namespace"
    "${as_root[@]}" usermod --add-subuids 100000-165535 --add-subgids 100000-165535 "$user"
}
