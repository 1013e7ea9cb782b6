#!/usr/bin/env bash
# Builds Qt 6 for MinGW-w64 from Debian's own qt6-base source package, once per
# machine, into the cache folder that windows.sh uses. Sourced by windows.sh; needs
# $root, $qt_windows and ensure_packages.
#
# Only qtbase, and of it only what Jumblore needs: no network, SQL, XML, D-Bus or
# printing. Debian strips the wintab headers, so tablet events are off, and OpenGL is
# off altogether (the window draws with the raster engine). Needs $root, $qt_windows,
# $as_root and ensure_packages.

build_windows_qt() {
    if [ -f "$qt_windows/.complete" ]; then
        echo "Qt for Windows: reusing $qt_windows"
        return 0
    fi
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
    rm -rf "$work" && mkdir -p "$work"
    # apt-get source, as root, cannot hand the download to its sandbox user: say so
    # rather than warn.
    (cd "$work" && apt-get source -qq --download-only -o APT::Sandbox::User=root qt6-base \
        >/dev/null &&
        dpkg-source -x --no-check ./qt6-base_*.dsc source >/dev/null)

    local host_cmake
    host_cmake=$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")/..
    cmake -S "$work/source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR= \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt_windows" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$(realpath "$host_cmake")" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DINPUT_opengl=no \
        -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF \
        >"$work/configure.log" 2>&1 || { tail -40 "$work/configure.log"; return 1; }
    echo "Building Qt for Windows into $qt_windows (once per machine; see $work/build.log)"
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
        { tail -40 "$work/build.log"; return 1; }
    cmake --install "$work/build" >"$work/install.log" 2>&1 || {
        tail -40 "$work/install.log"
        return 1
    }
    rm -rf "$work"
    touch "$qt_windows/.complete"
}
