#!/bin/sh
# Photographs the submit page in each state of a submission (new user,
# existing user, busy with the bar, full account with the list, each problem
# text, the messages and the completion window) against a local
# vellamor-service, under a virtual X server at 1x and 2x.
#
# usage: tools/submit-screenshots.sh [build-dir] [output-dir]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$build/screenshots/submit}
test=$build/tests/test_submit_widgets

[ -x "$test" ] || { echo "no $test: build the test_submit_widgets target first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (package xvfb)" >&2; exit 1; }

for scale in 1 2; do
    dir=$out/${scale}x
    rm -rf "$dir"
    mkdir -p "$dir"
    timeout 180 xvfb-run -a -s "-screen 0 $((1024 * scale))x$((768 * scale))x24" \
        env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale STOUPE_SCREENSHOT_DIR="$dir" \
        "$test" --gtest_filter=SubmitRoad.Screens >/dev/null
    echo "${scale}x: $(ls "$dir"/*.png | wc -l) pictures in $dir"
done
