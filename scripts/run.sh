#!/usr/bin/env bash
# Installs what is missing, builds the two programs and the sample program folder, installs them
# into the learner's own folder and starts kolvane there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KOLVANE_BUILD_DIR:-$top/build}
home=${KOLVANE_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/kolvane}
"$top/scripts/install-deps.sh"
install=(python3 "$top/scripts/install-home.py")
# A program that runs from the folder keeps it as it is: kolvane started again comes to the front.
if ! "${install[@]}" running "$home"; then
  # app is kolvane, mini and the sample folder; the tests, benchmarks and fuzz targets are
  # built by scripts/test.sh.
  "$top/scripts/build.sh" app
  status=0
  "${install[@]}" install "$home" --app "$build/app" --manifest "$build/library/manifest.txt" \
    --pristine "$build/library/shipped" kolvane mini || status=$?
  [[ $status -eq 0 || $status -eq 3 ]] || exit "$status"
fi
exec "$home/kolvane"
