#!/usr/bin/env bash
# Builds everything and runs every test through ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
export ALSOFT_DRIVERS=null
cd "$root/build" && ctest --output-on-failure -j "$(nproc)"
