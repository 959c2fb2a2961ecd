#!/usr/bin/env bash
# Times the point editor on a 24-megapixel camera-like JPEG (made afresh in a
# temporary folder): from the file to the photograph shown, beside djpeg's
# full decode of the same file in the same run; the redraw per mouse move
# while dragging a point at zoom 1 and 5; and the resident memory with two
# such photographs shown, in two bare editors and in the whole program.
#   tools/bench-editor.sh [BUILD_DIR] [REPETITIONS]    (defaults: build, 7)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
repetitions="${2:-7}"
command -v djpeg >/dev/null ||
  { echo "djpeg is needed (apt-get install libjpeg-turbo-progs)" >&2; exit 1; }
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target bench_pictures bench_pictures_editor vellamor-stoupe stoupe_content >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_pictures" --make-photo "$work"
mkdir "$work/second"
"$build/bench/bench_pictures" --make-photo "$work/second"
echo "photo: $(stat -c %s "$work/photo.jpg") bytes of JPEG, 6000x4000"
export QT_QPA_PLATFORM=offscreen
"$build/bench/bench_pictures_editor" --two-photos-memory "$work/photo.jpg" "$work/second/photo.jpg"
STOUPE_BENCH_PHOTOS="$work/photo.jpg:$work/second/photo.jpg" "$build/stage/vellamor-stoupe" 2>/dev/null
STOUPE_BENCH_PHOTO_DIR="$work" "$build/bench/bench_pictures_editor" \
  --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true | tee "$work/results.txt"
awk '/_median/ { split($1, n, "/real_time_median"); t[n[1]] = $2 }
  END {
    printf "file to shown: editor %.1f ms, djpeg full decode %.1f ms, ratio %.2f\n",
      t["BM_FileToShown_Editor"], t["BM_FullDecode_djpeg"],
      t["BM_FileToShown_Editor"] / t["BM_FullDecode_djpeg"]
    printf "djpeg at 1/8 scale %.1f ms, ratio to its full decode %.2f\n",
      t["BM_ReducedDecode_djpeg"], t["BM_ReducedDecode_djpeg"] / t["BM_FullDecode_djpeg"]
    printf "redraw per drag move: zoom 1 %.0f us, zoom 5 %.0f us\n",
      t["BM_DragRedraw/1"], t["BM_DragRedraw/5"]
  }' "$work/results.txt"
