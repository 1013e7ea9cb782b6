#!/usr/bin/env bash
# Builds the Debian source package and the binary packages jumblore and jumblore-cli
# as the archive would, and checks them with Debian's own tools:
#   - makes a clean Debian 12 chroot with mmdebstrap from the mirror this system's apt
#     uses, once per machine, into $JUMBLORE_CACHE (default ~/.cache/jumblore);
#   - builds the source package from the checkout's files, then the binaries with
#     sbuild in a copy of that chroot in a user namespace, where only what
#     Build-Depends names is installed and the tests run (dh_auto_test);
#   - lintian --pedantic on the .changes (source and binaries): no error or warning;
#   - piuparts in that chroot: both packages install, remove and purge cleanly;
#   - autopkgtest on the installed packages (debian/tests), in that chroot;
#   - a second build, alongside those checks, in another folder, later, under another
#     umask and without the tests: the same bytes, else diffoscope tells where they
#     differ.
# Everything lands in build-package/: the source package and the .changes in it, the
# .debs and the logs in build-package/packages/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/test_support/copy_source.sh"
source "$root/test_support/lintian.sh"
source "$root/scripts/debian-chroot.sh"
source "$root/scripts/steps.sh" package

ensure_packages dpkg-dev mmdebstrap sbuild uidmap lintian piuparts autopkgtest \
    diffoscope-minimal git
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

make_debian_chroot
ensure_subordinate_ids
step "Debian 12 chroot"

out="$root/build-package"
rm -rf "$out" && mkdir -p "$out/packages"
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)

copy_source "$root" "$out/source/jumblore-$version"
(cd "$out/source" && dpkg-source -b "jumblore-$version" >"$out/packages/source.log")
mv "$out/source/jumblore_$version".* "$out/"
dsc="$out/jumblore_$version.dsc"
step "source package"

# sbuild_in DIR [OPTION...]: builds the source package in a fresh copy of the chroot,
# with the packages and the log left in DIR.
sbuild_in() {
    local dir=$1
    shift
    mkdir -p "$dir"
    # The distribution is the changelog's, for the .changes; the chroot is Debian 12's.
    (cd "$dir" && sbuild --chroot-mode=unshare --chroot="$chroot_tarball" \
        --dist="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Distribution)" \
        --no-run-lintian --no-run-piuparts --no-run-autopkgtest --nolog \
        --build-dir="$dir" "$@" "$dsc" >"$dir/build.log" 2>&1) ||
        { tail -n 60 "$dir/build.log"; echo "sbuild failed: see $dir/build.log" >&2; return 1; }
}
DEB_BUILD_OPTIONS="parallel=$(nproc)" sbuild_in "$out/packages" --source
changes="$out/packages/jumblore_${version}_$(dpkg --print-architecture).changes"
ls "$out"/packages/*.deb
step "sbuild (build and tests)"

# The same source again, while the checks below run: another build folder (sbuild's is
# /build/<its own name>, this one is longer), later, with another umask, another number
# of jobs, and without the tests or what only they need (the nocheck profile).
# dpkg-buildpackage resets the umask for the build itself, as Debian's builders do.
# Compared at the end; a run that fails before waits for it.
(umask 002 && DEB_BUILD_OPTIONS="nocheck parallel=$(($(nproc) > 1 ? $(nproc) / 2 : 1))" \
    sbuild_in "$out/second" --build-path=/build/a-second-build-of-jumblore --profiles=nocheck) &
second=$!
trap '[ -z "$second" ] || wait "$second"' EXIT

# What a Debian maintainer runs first: any error or warning fails the packaging.
lintian_clean "$changes" "$out/packages/lintian.log" || exit 1
echo "lintian: no errors or warnings"
step "lintian"

debs=("$out"/packages/jumblore_"$version"_*.deb "$out"/packages/jumblore-cli_"$version"_*.deb)
# piuparts needs root: it unpacks the chroot and installs into it as dpkg does. Both
# packages are installed, removed, installed again over what removing leaves, and
# purged; nothing may be left behind or broken.
"${as_root[@]}" piuparts --basetgz="$chroot_tarball" --keep-sources-list \
    --distribution="$chroot_suite" --install-remove-install "${debs[@]}" \
    >"$out/packages/piuparts.log" 2>&1 ||
    { tail -n 60 "$out/packages/piuparts.log"; echo "piuparts failed" >&2; exit 1; }
tail -n 1 "$out/packages/piuparts.log"
step "piuparts (install, remove, purge)"

# The testbed is unpacked with the caller's file mode mask; under 077 apt's own
# unprivileged user could run neither gpgv nor open /dev/null there. A testbed is
# Debian's as its builders make it: under 022.
(umask 022 && autopkgtest --output-dir="$out/packages/autopkgtest" \
    --setup-commands="apt-get update" "${debs[@]}" "$out/source/jumblore-$version/" \
    -- unshare --tarball "$chroot_tarball") >"$out/packages/autopkgtest.log" 2>&1 ||
    { tail -n 60 "$out/packages/autopkgtest.log"; echo "autopkgtest failed" >&2; exit 1; }
cat "$out/packages/autopkgtest/summary"
step "autopkgtest"

wait "$second" || exit 1
second=
step "second build (alongside the checks)"
differ=0
for deb in "$out"/packages/*.deb; do
    name=$(basename "$deb")
    if cmp -s "$deb" "$out/second/$name"; then
        echo "$name: identical"
    else
        echo "$name differs between the two builds:"
        diffoscope --text - "$deb" "$out/second/$name" | head -n 80 || true
        differ=1
    fi
done
[ "$differ" -eq 0 ] || exit 1
step "comparison"
steps_done "the packages are in $out/packages"
