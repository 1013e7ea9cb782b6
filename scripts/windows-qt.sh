#!/usr/bin/env bash
# Builds Qt 6 for MinGW-w64 from Debian's own qt6-base source package, once per
# machine, into the cache (cache.sh) that windows.sh uses. Sourced by windows.sh; needs
# $root, $jobs, $as_root and ensure_packages; sets $qt_windows.
#
# Only qtbase, and of it only what Jumblore needs: no network, SQL, XML, D-Bus or
# printing. Debian strips the wintab headers, so tablet events are off, and OpenGL is
# off altogether (the window draws with the raster engine).
#
# The cache folder is named by the source package's version and a key, a digest of it,
# the configure flags and the cross compiler's version; a second windows.sh waits for
# the first one's Qt.
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

qt_configure_flags=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DINPUT_opengl=no
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF
)

# The folder of the host Qt's CMake packages (Qt6Config.cmake's parent's parent), as
# Debian installs it for this architecture.
host_qt_cmake_dir() {
    local config
    config=$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')
    realpath "$(dirname "$config")/.."
}

build_windows_qt() {
    # The host tools and the Windows libraries must come from the same Qt release.
    local version upstream key
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    upstream=${version%%[-+]*}
    upstream=${upstream#*:}
    key=$( (
        echo "$version"
        printf '%s\n' "${qt_configure_flags[@]}"
        x86_64-w64-mingw32-g++-posix -dumpfullversion
    ) | cache_key)
    qt_windows="$cache/qt-$upstream-mingw-w64-$key"
    cache_reuse_or_make "Qt for Windows" "$qt_windows" "$qt_windows/.complete" \
        make_windows_qt "$version"
}

# make_windows_qt VERSION: builds qt6-base VERSION for Windows into $qt_windows, which
# holds .complete once it is whole.
make_windows_qt() {
    local version=$1
    local sources=/etc/apt/sources.list.d/jumblore-deb-src.sources
    [ -f /etc/apt/sources.list.d/debian.sources ] || sources=${sources%.sources}.list
    if ! apt-get indextargets --format '$(TARGET_OF)' 2>/dev/null | grep -qx deb-src; then
        echo "Enabling Debian's source packages ($sources)"
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
        else
            sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list
        fi | "${as_root[@]}" tee "$sources" >/dev/null
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    fi

    local work="$qt_windows.build"
    rm -rf "$work" "$qt_windows" && mkdir -p "$work"
    # apt-get source, as root, cannot hand the download to its sandbox user: say so
    # rather than warn.
    (cd "$work" &&
        apt-get source -qq --download-only -o APT::Sandbox::User=root "qt6-base=$version" \
            >/dev/null &&
        dpkg-source -x --no-check ./qt6-base_*.dsc source >/dev/null)

    cmake -S "$work/source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR= \
        -DCMAKE_INSTALL_PREFIX="$qt_windows" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$(host_qt_cmake_dir)" \
        "${qt_configure_flags[@]}" \
        >"$work/configure.log" 2>&1 || { tail -40 "$work/configure.log"; return 1; }
    echo "Building Qt for Windows into $qt_windows (once per machine; see $work/build.log)"
    # It takes twenty minutes and more: every half minute, how far ninja has come.
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 &
    local builder=$! from=$SECONDS done_steps
    while kill -0 "$builder" 2>/dev/null; do
        for _ in $(seq 30); do
            kill -0 "$builder" 2>/dev/null || break
            sleep 1
        done
        done_steps=$(tail -c 65536 "$work/build.log" | grep -o '^\[[0-9]*/[0-9]*\]' | tail -1)
        echo "Qt for Windows: step ${done_steps:-[0/?]} after $((SECONDS - from)) s"
    done
    wait "$builder" || { tail -40 "$work/build.log"; return 1; }
    cmake --install "$work/build" >"$work/install.log" 2>&1 || {
        tail -40 "$work/install.log"
        return 1
    }
    rm -rf "$work"
    touch "$qt_windows/.complete"
}
