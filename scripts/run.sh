#!/usr/bin/env bash
# Installs what is missing, builds, and starts kolvane on the sample program folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
exec "${KOLVANE_BUILD_DIR:-$top/build}/app/kolvane"
