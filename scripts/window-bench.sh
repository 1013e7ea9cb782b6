#!/usr/bin/env bash
# Builds Jumblore and runs the window benchmark (start-up, memory and Generate-to-
# screen time against a bare Qt window) in a private X server. Arguments go to the
# benchmark.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" tests
ensure_packages xvfb xauth
source "$root/test_support/xvfb.sh"
start_xvfb 1920x1200x24
trap stop_xvfb EXIT
"$build/bench/window_bench" "$@"
