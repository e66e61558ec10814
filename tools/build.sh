#!/usr/bin/env bash
# Installs what is missing and builds everything into build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DHS_WERROR="${HS_WERROR:-$werror}" >/dev/null
cmake --build "$root/build" -j "$(nproc)"
