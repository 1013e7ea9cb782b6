#!/usr/bin/env bash
# Builds the Debian packages jumblore and jumblore-cli in a Release build (no debug
# information; the binaries are stripped) into build-package/packages/, and checks
# them with lintian. Their time stamps are the changelog's newest entry's unless
# SOURCE_DATE_EPOCH is set, so the same source gives the same bytes.
set -euo pipefail
# cpack writes the members of a .deb with the modes the umask gives them: pin it, so
# that the packages do not depend on the builder's (077 would make them unreadable).
umask 022
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev \
    qt6-tools-dev qt6-l10n-tools \
    dpkg-dev file binutils lintian

build="$root/build-package"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DJUMBLORE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/packages/*.deb
(cd "$build" && cpack -G DEB -B "$build/packages" >/dev/null)
ls "$build"/packages/*.deb

# What a Debian maintainer runs first: any error or warning fails the packaging.
lintian --pedantic --tag-display-limit 0 "$build"/packages/*.deb | tee "$build/lintian.log" || true
if grep -E '^[EW]: ' "$build/lintian.log" >/dev/null; then
    echo "lintian reports errors or warnings: see above" >&2
    exit 1
fi
echo "lintian: no errors or warnings"
