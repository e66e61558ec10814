#!/usr/bin/env bash
# Applies .clang-format to every C++ file of the repository (tracked files only).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.h' '*.cpp' '*.cpp.in' | xargs clang-format -i
