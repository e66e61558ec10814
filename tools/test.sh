#!/usr/bin/env bash
# Builds everything and runs every test through ctest.
#   tools/test.sh              the default build (build/)
#   tools/test.sh --sanitize   the sanitizer build (build-sanitize/, clang, ASan + UBSan + LSan)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh" "$@"
export ALSOFT_DRIVERS=null
dir="$root/build"
if [ "${1:-}" = --sanitize ]; then
  dir="$root/build-sanitize"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
fi
cd "$dir" && ctest --output-on-failure -j "$(nproc)"
