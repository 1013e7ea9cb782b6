#!/usr/bin/env bash
# web.sh [--build | --test | --package] [PORT]: builds the web page (the window's form,
# with the generator compiled to WebAssembly by Debian's emscripten) into
# build-web/site/, then serves it on 127.0.0.1 and prints the address.
#   --build    only builds it;
#   --test     builds it with its tests and runs them (ctest in build-web/): the page
#              in headless Chromium, and the compiled command line under node against
#              the Linux build in build/ (./scripts/test.sh makes it);
#   --package  builds it and makes the tarball of the site, beside the Debian packages
#              in build-package/packages/.
# The site needs no server of its own: any static host serves build-web/site/ as it is.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
mode=serve
case "${1:-}" in
--build | --test | --package)
    mode=${1#--}
    shift
    ;;
esac
port=${1:-8000}

# emscripten and what its tools run on (node, with Debian's acorn for the optimiser);
# python3 makes the page's texts from the translations.
ensure_packages emscripten cmake ninja-build python3 dpkg-dev
command -v node >/dev/null || ensure_packages nodejs
testing=()
if [ "$mode" = test ]; then
    # The browser, the tests' modules from npm, and Qt's lupdate for the page's texts.
    ensure_packages chromium qt6-l10n-tools
    command -v npm >/dev/null || ensure_packages npm
    testing=(-DBUILD_TESTING=ON)
fi
# emscripten's tools load Debian's node modules (acorn), which a node from elsewhere
# does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

build="$root/build-web"
# JUMBLORE_CMAKE_ARGS: further configure arguments, such as CI's
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
read -r -a extra_args <<<"${JUMBLORE_CMAKE_ARGS:-}"
emcmake cmake -S "$root/web" -B "$build" -G Ninja "${testing[@]}" \
    "${extra_args[@]}" >/dev/null 2>"$build.configure.log" ||
    { cat "$build.configure.log" >&2; exit 1; }
rm -f "$build.configure.log"

case $mode in
test)
    cmake --build "$build" --parallel "$(nproc)"
    source "$root/scripts/ctest-progress.sh"
    cd "$build"
    run_ctest --output-on-failure --parallel "$(nproc)"
    ;;
package)
    cmake --build "$build" --parallel "$(nproc)" --target site
    # The release's version and date, as the build read them from the changelog.
    source "$build/release.sh"
    out="$root/build-package/packages"
    mkdir -p "$out"
    tarball="$out/jumblore-web-$JUMBLORE_VERSION.tar.gz"
    # The same bytes from every build of the same source: names sorted, the release's
    # date, no owner, and gzip without a time of its own.
    tar -C "$build" --sort=name --mtime="@$JUMBLORE_SOURCE_DATE_EPOCH" --owner=0 --group=0 \
        --numeric-owner --mode=u=rwX,go=rX --transform="s,^site,jumblore-web-$JUMBLORE_VERSION," \
        -cf - site | gzip -9n >"$tarball"
    echo "The site: $tarball ($(stat -c %s "$tarball") bytes)"
    ;;
build)
    cmake --build "$build" --parallel "$(nproc)" --target site
    echo "The page is in $build/site/"
    ;;
serve)
    cmake --build "$build" --parallel "$(nproc)" --target site
    echo "Serving the page at http://127.0.0.1:$port/ (Ctrl+C stops)"
    cd "$build/site"
    exec python3 -m http.server "$port" --bind 127.0.0.1
    ;;
esac
