#!/usr/bin/env bash
# web.sh [--build] [PORT]: builds the web page (the window's form, with the generator
# compiled to WebAssembly by Debian's emscripten) into build-web/site/, then serves it
# on 127.0.0.1 and prints the address. With --build it only builds. The site needs no
# server of its own: any static host serves build-web/site/ as it is.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
build_only=0
if [ "${1:-}" = --build ]; then
    build_only=1
    shift
fi
port=${1:-8000}

# emscripten and what its tools run on (node, with Debian's acorn for the optimiser);
# python3 makes the page's texts from the translations.
ensure_packages emscripten cmake ninja-build python3
command -v node >/dev/null || ensure_packages nodejs
# emscripten's tools load Debian's node modules (acorn), which a node from elsewhere
# does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

build="$root/build-web"
# JUMBLORE_CMAKE_ARGS: further configure arguments, such as CI's
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
read -r -a extra_args <<<"${JUMBLORE_CMAKE_ARGS:-}"
emcmake cmake -S "$root/web" -B "$build" -G Ninja "${extra_args[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target site
echo "The page is in $build/site/"
((build_only)) && exit 0

echo "Serving it at http://127.0.0.1:$port/ (Ctrl+C stops)"
cd "$build/site"
exec python3 -m http.server "$port" --bind 127.0.0.1
