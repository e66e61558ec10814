#!/usr/bin/env bash
# Installs what is missing and builds everything.
#   tools/build.sh              into build/ with the default compiler (RelWithDebInfo)
#   tools/build.sh --sanitize   into build-sanitize/ with clang, AddressSanitizer and
#                               UndefinedBehaviorSanitizer
# BUILD_TYPE overrides the build type; warnings are errors under CI (or with HS_WERROR=ON);
# HS_BUILD_TARGET builds one target instead of everything (the play command builds the game only).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
args=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DHS_WERROR="${HS_WERROR:-$werror}")
dir="$root/build"
if [ "${1:-}" = --sanitize ]; then
  dir="$root/build-sanitize"
  args+=(-DHS_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S "$root" -B "$dir" "${args[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${HS_BUILD_TARGET:-all}"
