#!/usr/bin/env bash
# Builds Jumblore and starts the window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build/window/jumblore"
