#!/usr/bin/env bash
# source setup.sh [tests]: installs the Debian packages that building and running the
# window need (when some are missing), then configures and builds into ./build. With
# "tests" it installs what the tests and the benchmarks need as well, and builds them.
# Sourced by run.sh, test.sh and the other scripts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
source "$root/scripts/packages.sh"

# The compilers and libraries, Qt's translation tools (the window's texts are
# translated at build time), and what the window needs at run time: Qt's platform
# plugins, its Wayland plugin and its own translations, as the package recommends.
build_and_run_packages=(
    cmake ninja-build g++ pkg-config dpkg-dev
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-wayland
)
# The test frameworks, the checkers of the desktop files, the manual pages and the
# packages, the display servers and window manager the window is tested on, the
# clipboard tool that reads back what typed keys made, the fonts the captions are
# measured in, and the benchmarks' library; a platform theme with key schemes of its
# own, the bus that libdbus would launch unasked, and strace to see which of Qt's
# translations the window opens.
test_packages=(
    libgtest-dev libqt6test6 libbenchmark-dev
    desktop-file-utils appstream lintian mandoc binutils bash-completion python3
    weston xvfb xauth x11-utils xdotool xclip openbox qt6ct dbus-x11 strace
    fonts-dejavu-core fonts-noto-core fonts-liberation2 debhelper devscripts
)

# A build folder set up for the tests keeps them, and fails to configure when one of
# their tools is missing rather than leave its tests out; a new one for the window
# alone leaves out what only the tests and benchmarks need.
configure_args=()
targets=()
if [ "${1:-}" = tests ]; then
    ensure_packages "${build_and_run_packages[@]}" "${test_packages[@]}"
    configure_args=(-DBUILD_TESTING=ON -DJUMBLORE_BUILD_BENCHMARKS=ON -DJUMBLORE_REQUIRE_CHECKS=ON)
else
    ensure_packages "${build_and_run_packages[@]}"
    [ -f "$build/CMakeCache.txt" ] ||
        configure_args=(-DBUILD_TESTING=OFF -DJUMBLORE_BUILD_BENCHMARKS=OFF)
    targets=(--target jumblore)
fi

# JUMBLORE_CMAKE_ARGS: further configure arguments, such as CI's
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
read -r -a extra_args <<<"${JUMBLORE_CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${configure_args[@]}" "${extra_args[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
