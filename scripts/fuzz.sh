#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour sanitizers) in
# a build directory of their own and runs each for the given number of seconds (default 30),
# seeded with the assembled sample program folder's files (cut to the longest input a target
# fuzzes, where it names one). A crash, a hang, a leak, a broken property or a sanitizer report
# fails the run; the input that did it is kept and named. At the end it prints each target's
# figures (inputs run, inputs a second, coverage, corpus); they and every target's log are kept
# in the fuzz build directory (logs/, figures.txt).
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
logs=$fuzzbuild/logs
rm -rf "$logs"
mkdir -p "$logs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Reports name their source lines.
[[ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]] && export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer

# The figures of a finished run, from libFuzzer's final statistics and its last status line
# ("#N DONE cov: C ft: F corp: U/S ..."): inputs run, inputs a second, coverage (edges and
# features) and the corpus (inputs and size).
figures() {
  local log=$1 last value
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 || true)
  for value in \
    "$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)" \
    "$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)" \
    "$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*$' || true)" \
    "$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*$' || true)" \
    "$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' <<<"$last" | cut -d' ' -f2 || true)"; do
    printf '%s ' "${value:--}"
  done
  echo
}

# One target: its seeds copied (or cut to max_len bytes) into a corpus of its own (the fuzzer
# adds to it), then fuzzed.
run_target() {
  local name=$1 max_len=$2; shift 2
  local corpus=$work/$name/corpus artifacts=$work/$name/found/ log=$logs/$name.log
  mkdir -p "$corpus" "$artifacts"
  local n=0 seed path
  for seed in "$@"; do
    [[ $seed == /* ]] && path=$seed || path=$app/$seed
    while IFS= read -r -d '' f; do
      if (( max_len > 0 )); then
        head -c "$max_len" "$f" >"$corpus/seed$n"
      else
        cp "$f" "$corpus/seed$n"
      fi
      n=$((n + 1))
    done < <(find "$path" -type f -print0)
  done
  local limit=()
  (( max_len > 0 )) && limit=(-max_len="$max_len")
  if "$fuzzbuild/fuzz/fuzz_$name" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      "${limit[@]}" -artifact_prefix="$artifacts" -print_final_stats=1 >"$log" 2>&1; then
    echo "$name clean $n $(figures "$log")" >"$logs/$name.figures"
    echo "fuzz $name: clean after ${seconds}s"
  else
    echo "$name FAILED $n" >"$logs/$name.figures"
    echo "fuzz $name: FAILED (log: $log)"
    tail -n 60 "$log"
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
while read -r name max_len seeds; do
  [[ -n $name ]] || continue
  # shellcheck disable=SC2086
  run_target "$name" "$max_len" $seeds &
  pids+=($!)
  if (( ${#pids[@]} >= jobs )); then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done < "$fuzzbuild/fuzz/targets.txt"
for p in "${pids[@]}"; do
  wait "$p" || status=1
done

# The figures of every target, in the list's order.
{
  echo "fuzz figures, ${seconds}s a target, $jobs at a time, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
  printf '%-14s %-7s %6s %10s %9s %6s %7s %s\n' target result seeds inputs inputs/s cov ft corpus
  while read -r name _; do
    [[ -n $name ]] || continue
    # shellcheck disable=SC2046
    printf '%-14s %-7s %6s %10s %9s %6s %7s %s\n' $(cat "$logs/$name.figures" 2>/dev/null || echo "$name none")
  done < "$fuzzbuild/fuzz/targets.txt"
} | tee "$fuzzbuild/figures.txt"
echo "fuzz logs: $logs"
exit $status
