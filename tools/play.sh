#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game
# (for example --scene Main_Scene, or --headless --scene Main_Scene --seconds 10).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
HS_BUILD_TARGET=hotslice "$root/tools/build.sh"
exec "$root/build/app/hotslice" "$@"
