#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
exec "$root/build/app/hotslice" --headless --scene Main_Scene --seconds 10 "$@"
