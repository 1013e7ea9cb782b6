#!/usr/bin/env bash
# Builds Jumblore for 64-bit Windows on Debian 12 and tests it under wine:
#   - installs the MinGW-w64 cross compiler, wine, NSIS and the test tools;
#   - builds Qt for MinGW once per machine from Debian's qt6-base source package, into
#     $JUMBLORE_CACHE (default ~/.cache/jumblore), and reuses it afterwards;
#   - cross-builds jumblore.exe and jumblore-cli.exe into build-windows/ (or
#     $JUMBLORE_WINDOWS_BUILD), which also holds the Linux command line it is compared
#     with and the wine prefix, so that one rm -rf clears everything it built;
#   - runs the Windows tests under wine on a private X server (Xvfb), including the
#     byte-for-byte comparison with the Linux command line;
#   - makes build-windows/packages/jumblore-X.Y.Z-win64.zip and the 64-bit NSIS installer;
#   - checks that wine wrote no menu entry, icon or file association into the home.
# JUMBLORE_JOBS sets how many compile jobs and tests run at once (default: every core).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/windows-qt.sh"
source "$root/test_support/xvfb.sh"
source "$root/scripts/ctest-progress.sh"
source "$root/scripts/steps.sh" windows

ensure_packages g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis dpkg-dev \
    cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev googletest \
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
    xvfb xauth xdotool x11-utils librsvg2-bin icoutils unzip p7zip-full python3
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

jobs=${JUMBLORE_JOBS:-$(nproc)}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JUMBLORE_JOBS must be a number of jobs, not '$jobs'" >&2; exit 2; }
build=${JUMBLORE_WINDOWS_BUILD:-$root/build-windows}
mkdir -p "$build"
build=$(cd "$build" && pwd)

# wine's menu builder would copy every Start-menu entry, icon and file association an
# install under test makes into the host's desktop: with it off, all stays in the
# prefix. What it would touch is checked at the end, for entries that name a prefix of
# ours: the tests make their prefixes in a temporary folder inside the build, so that
# an entry another wine user of the machine makes meanwhile is told apart.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
export TMPDIR="$build/tmp"
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
host_data=${XDG_DATA_HOME:-$HOME/.local/share}
host_config=${XDG_CONFIG_HOME:-$HOME/.config}
host_places=("$host_data/applications" "$host_data/desktop-directories" "$host_data/icons"
    "$host_data/mime" "$host_config/menus" "$HOME/Desktop")
home_stamp=$(mktemp)

build_windows_qt
step "Qt for Windows"

# The Linux command line that the Windows one is compared with, built from this same
# checkout every time, so that a stale one can neither fail nor pass the comparison.
linux_cli_build="$build/linux-cli"
cmake -S "$root" -B "$linux_cli_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DJUMBLORE_BUILD_WINDOW=OFF -DJUMBLORE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$linux_cli_build" --parallel "$jobs" --target jumblore-cli
step "Linux command line"

# JUMBLORE_CMAKE_ARGS: further configure arguments, such as CI's
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
read -r -a extra_args <<<"${JUMBLORE_CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DJUMBLORE_QT_PREFIX="$qt_windows" -DCMAKE_PREFIX_PATH="$qt_windows" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$(host_qt_cmake_dir)" \
    -DJUMBLORE_BUILD_BENCHMARKS=OFF -DJUMBLORE_REQUIRE_CHECKS=ON \
    -DJUMBLORE_LINUX_CLI="$linux_cli_build/cli/jumblore-cli" "${extra_args[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs"
step "cross build"

# A private X server for the window tests, and wine's services started before any
# test, so that none waits on a service that inherited its output.
start_xvfb 3200x2000x24
cleanup() {
    exec 7>&-
    wineserver -k 2>/dev/null || true
    stop_xvfb
    rm -f "$home_stamp"
}
trap cleanup EXIT
# A wine prefix of the build's own, so that no other wine session's services or
# settings play into the tests.
export WINEDEBUG=-all WINEPREFIX="$build/wine-prefix"
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot --init </dev/null >/dev/null 2>&1
# The desktop's own process (explorer) ends when the last program on it has, and the
# next program to start it hands it its output, which CTest then waits on for
# seconds, each test program again: started here, with no test's output, it stays for
# the whole run, kept by a console program that waits on its input until then.
mkfifo "$TMPDIR/desktop-hold"
wine cmd /c pause <"$TMPDIR/desktop-hold" >/dev/null 2>&1 &
exec 7>"$TMPDIR/desktop-hold"
wine explorer.exe /desktop </dev/null >/dev/null 2>&1 &
step "X server and wine"

(cd "$build" && run_ctest --output-on-failure --parallel "$jobs" "$@")
step "tests under wine"

(cd "$build" && cpack -B "$build/packages" >/dev/null)
cmake --build "$build" --target windows_installer >/dev/null
ls -l "$build"/packages/*.zip "$build"/packages/*.exe
step "packages"

gained=$(find "${host_places[@]}" -newer "$home_stamp" -type f 2>/dev/null || true)
ours=$(find "${host_places[@]}" -newer "$home_stamp" -type f -exec grep -l -F "$build" {} + \
    2>/dev/null || true)
if [ -n "$ours" ]; then
    echo "FAIL: wine wrote menu entries of ours into the home $HOME:"
    echo "$ours"
    exit 1
fi
[ -z "$gained" ] ||
    echo "== windows: other wine users of this machine wrote meanwhile: $(echo "$gained" | head -3 | tr '\n' ' ')"
echo "== windows: no menu entry or file association of ours in $HOME"
steps_done
