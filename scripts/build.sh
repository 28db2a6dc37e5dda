#!/usr/bin/env bash
# Configures and builds everything into build/, including the sample program folder build/app/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KOLVANE_BUILD_DIR:-$top/build}
extra=()
[[ -n ${CI:-} ]] && extra+=(-DKOLVANE_WERROR=ON)
cmake -S "$top" -B "$build" -G Ninja "${extra[@]}" >/dev/null
cmake --build "$build" --parallel "${KOLVANE_JOBS:-$(nproc)}"
