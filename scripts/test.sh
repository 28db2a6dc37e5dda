#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KOLVANE_BUILD_DIR:-$top/build}
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
export LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
source "$top/scripts/headless-audio.sh"
trap stop_headless_audio EXIT
start_headless_audio
ctest --test-dir "$build" --output-on-failure --parallel "${KOLVANE_JOBS:-$(nproc)}" --timeout 600
