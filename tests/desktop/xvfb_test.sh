#!/bin/sh
# Runs a test program under a virtual X display: xvfb_test.sh COMMAND [ARGS...]
# Exit 77 (skipped) when xvfb-run is not installed.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: the test is skipped"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 640x480x24" "$@"
