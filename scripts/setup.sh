#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (when some are missing),
# then configures and builds into ./build. Sourced by run.sh and test.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
source "$root/scripts/packages.sh"

ensure_packages \
    cmake ninja-build g++ pkg-config \
    libgtest-dev libbenchmark-dev \
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6test6 libgl-dev libxcb1-dev \
    desktop-file-utils appstream dpkg-dev lintian mandoc binutils bash-completion \
    weston qt6-wayland xvfb xauth x11-utils xdotool openbox python3 \
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
    fonts-dejavu-core fonts-noto-core fonts-liberation2 debhelper devscripts

# JUMBLORE_CMAKE_ARGS: further configure arguments, such as CI's
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
read -r -a extra_args <<<"${JUMBLORE_CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra_args[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
