#!/bin/sh
# Photographs the splash, every wizard page and every small window under a
# virtual X server, at 1x and at 2x (QT_SCALE_FACTOR=2 on a screen twice as
# large). The program does the photographing itself when STOUPE_SCREENSHOT_DIR
# is set: it walks the pages, grabs each window and quits. The photo pages are
# also shown after "Place points for me" on real photographs: skimage's
# astronaut on the front page and its cameraman, in three-quarter profile, on
# the profile page (package python3-skimage; STOUPE_SCREENSHOT_FACE and
# STOUPE_SCREENSHOT_PROFILE name others).
#
# usage: tools/screenshots.sh [build-dir] [output-dir]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$build/screenshots}
program=$build/stage/vellamor-stoupe

if [ ! -x "$program" ]; then
    echo "no $program: build the vellamor-stoupe target first" >&2
    exit 1
fi
skimage=/usr/lib/python3/dist-packages/skimage/data
face=${STOUPE_SCREENSHOT_FACE:-$skimage/astronaut.png}
profile=${STOUPE_SCREENSHOT_PROFILE:-$skimage/camera.png}
for photo in "$face" "$profile"; do
    [ -f "$photo" ] || echo "no $photo (package python3-skimage): no placed-points pictures" >&2
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (package xvfb)" >&2; exit 1; }

for scale in 1 2; do
    dir=$out/${scale}x
    rm -rf "$dir"
    mkdir -p "$dir"
    width=$((1024 * scale))
    height=$((768 * scale))
    timeout 120 xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
        env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale STOUPE_SCREENSHOT_DIR="$dir" \
        STOUPE_SCREENSHOT_FACE="$face" STOUPE_SCREENSHOT_PROFILE="$profile" \
        "$program"
    count=$(ls "$dir"/*.png 2>/dev/null | wc -l)
    echo "${scale}x: $count pictures in $dir"
done
