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
ctest --test-dir "$build" --output-on-failure --parallel "${KOLVANE_JOBS:-$(nproc)}" --timeout 600 || exit $?

# The tests of the real engines and those that wait on a real clock (label realtime) once more
# on a busy machine: pinned to the last two CPUs this run may use, with four busy loops pinned to
# the same two for this run only. Bounds that load can break fail here.
cpus=()
while read -r key list; do
  [[ $key == Cpus_allowed_list: ]] || continue
  IFS=, read -ra parts <<<"$list"
  for part in "${parts[@]}"; do
    if [[ $part == *-* ]]; then cpus+=($(seq "${part%-*}" "${part#*-}")); else cpus+=("$part"); fi
  done
done </proc/self/status
(( ${#cpus[@]} > 2 )) && cpus=("${cpus[@]: -2}")
busy_cpus=$(IFS=,; echo "${cpus[*]}")
busy_pids=()
trap 'kill "${busy_pids[@]}" 2>/dev/null; stop_headless_audio' EXIT
for _ in 1 2 3 4; do taskset -c "$busy_cpus" bash -c 'while :; do :; done' & busy_pids+=($!); done
echo "The realtime tests again, on CPUs $busy_cpus with four busy loops:"
taskset -c "$busy_cpus" ctest --test-dir "$build" -L realtime --output-on-failure --timeout 600
