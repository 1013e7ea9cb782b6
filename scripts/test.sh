#!/usr/bin/env bash
# Builds Jumblore and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
