#!/usr/bin/env bash
# Applies .clang-format to the C++ files given, or to every C++ file of the repository (tracked
# files only) when none is given.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  clang-format -i "$@"
  exit 0
fi
git ls-files '*.h' '*.cpp' '*.cpp.in' | xargs clang-format -i
