#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour sanitizers) in
# a build directory of their own and runs each for the given number of seconds (default 30),
# seeded with the assembled sample program folder's files. A crash, a hang, a leak, a broken
# property or a sanitizer report fails the run; the input that did it is kept and named.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
app=${KOLVANE_BUILD_DIR:-$top/build}/app
fuzzbuild=${KOLVANE_FUZZ_BUILD_DIR:-$top/build-fuzz}
jobs=${KOLVANE_JOBS:-$(nproc)}
if [[ ! -d $app/Book ]]; then
  echo "no sample program folder at $app: run scripts/build.sh first"
  exit 1
fi

cmake -S "$top" -B "$fuzzbuild" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKOLVANE_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$fuzzbuild" --target fuzz --parallel "$jobs"

work=$(mktemp -d /tmp/kolvane-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Reports name their source lines.
[[ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]] && export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer

# One target: its seeds copied into a corpus of its own (the fuzzer adds to it), then fuzzed.
run_target() {
  local name=$1; shift
  local corpus=$work/$name/corpus artifacts=$work/$name/found/
  mkdir -p "$corpus" "$artifacts"
  local n=0
  for seed in "$@"; do
    while IFS= read -r -d '' f; do
      cp "$f" "$corpus/seed$((n++))"
    done < <(find "$app/$seed" -type f -print0)
  done
  if "$fuzzbuild/fuzz/fuzz_$name" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$artifacts" -print_final_stats=1 >"$work/$name.log" 2>&1; then
    echo "fuzz $name: clean after ${seconds}s ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$') inputs, $n seeds)"
  else
    echo "fuzz $name: FAILED"
    tail -n 60 "$work/$name.log"
    for a in "$artifacts"*; do
      [[ -f $a ]] || continue
      mkdir -p "$fuzzbuild/found"
      cp "$a" "$fuzzbuild/found/${name}-$(basename "$a")"
      echo "input kept: $fuzzbuild/found/${name}-$(basename "$a")"
    done
    return 1
  fi
}

status=0
pids=()
while read -r name seeds; do
  [[ -n $name ]] || continue
  # shellcheck disable=SC2086
  run_target "$name" $seeds &
  pids+=($!)
  if (( ${#pids[@]} >= jobs )); then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done < "$fuzzbuild/fuzz/targets.txt"
for p in "${pids[@]}"; do
  wait "$p" || status=1
done
exit $status
