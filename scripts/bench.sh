#!/usr/bin/env bash
# Builds the benchmark program and runs it headless, with a private sound server: every
# benchmark at full length, or with --short each one briefly, as CI does. The figures are
# printed and never judged; a benchmark that can no longer run (it crashes, or reports an
# error) fails the run, so none of them rots. The figures are kept in the build directory:
# bench.log as printed, bench.json as Google Benchmark writes them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KOLVANE_BUILD_DIR:-$top/build}
args=()
if [[ ${1:-} == --short ]]; then
  args+=(--benchmark_min_time=0.05)
  shift
fi
cmake --build "$build" --target kolvane_bench --parallel "${KOLVANE_JOBS:-$(nproc)}"
export LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
source "$top/scripts/headless-audio.sh"
trap stop_headless_audio EXIT
start_headless_audio
log=$build/bench.log
status=0
"$build/bench/kolvane_bench" "${args[@]}" --benchmark_out="$build/bench.json" --benchmark_out_format=json "$@" 2>&1 |
  tee "$log" || status=1
if grep -q "ERROR OCCURRED" "$log"; then
  echo "bench: a benchmark reported an error"
  status=1
fi
echo "bench figures: $log, $build/bench.json"
exit $status
