#!/usr/bin/env bash
# Builds the Debian packages jumblore and jumblore-cli in a Release build (no debug
# information; the binaries are stripped) into build-package/packages/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
    dpkg-dev file binutils

build="$root/build-package"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DJUMBLORE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB -B "$build/packages" >/dev/null)
ls "$build"/packages/*.deb
