#!/usr/bin/env bash
# Configures and builds everything into build/, including the sample program folder build/app/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KOLVANE_BUILD_DIR:-$top/build}
# Warnings fail every build made by the scripts, so nothing that CI would refuse gets committed.
cmake -S "$top" -B "$build" -G Ninja -DKOLVANE_WERROR=ON >/dev/null
cmake --build "$build" --parallel "${KOLVANE_JOBS:-$(nproc)}"
