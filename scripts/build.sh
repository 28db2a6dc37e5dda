#!/usr/bin/env bash
# Configures and builds into build/: everything, or the targets named (scripts/run.sh builds
# only the programs and the sample program folder build/app/).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KOLVANE_BUILD_DIR:-$top/build}
# Warnings fail every build made by the scripts, so nothing that CI would refuse gets committed.
cmake -S "$top" -B "$build" -G Ninja -DKOLVANE_WERROR=ON >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" --parallel "${KOLVANE_JOBS:-$(nproc)}" "${targets[@]}"
