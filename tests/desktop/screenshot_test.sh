#!/bin/sh
# Takes a screenshot under a virtual X display and checks its regions:
#   screenshot_test.sh CHECKER OUT.png "CHECK ..." COMMAND [ARGS...]
# COMMAND must write OUT.png. Exit 77 (skipped) when xvfb-run is not installed.
checker=$1
out=$2
checks=$3
shift 3
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: the screenshot test is skipped"
  exit 77
fi
rm -f "$out"
# A 24-bit screen: xvfb-run's default of 8 bits offers no usable GL visual.
ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x1024x24" "$@" || exit 1
# shellcheck disable=SC2086
exec "$checker" "$out" $checks
