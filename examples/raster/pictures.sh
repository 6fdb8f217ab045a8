#!/usr/bin/env bash
# The raster example's pictures in README.md and docs/c64run.md: RASTER.PRG assembled by KELDRA
# and run in c64run, its colour bars as the C64 displays them: docs/c64run-raster.png, the last
# complete frame of its first second, and docs/c64run-raster.gif, that second as an animation (the
# bars and the greeting appear).
# Usage: pictures.sh BIN_DIR WORK_DIR [--check]
#   (BIN_DIR holds keldra and c64run; --check compares instead of writing, status 1 when a
#   picture differs: pixel for pixel and frame by frame with ImageMagick, delays included)
set -euo pipefail
bin=$(realpath "$1")
work=$(realpath -m "$2")
check=${3:-}
here=$(dirname "$(realpath "$0")")
kept=$(realpath "$here/../../docs")
rm -rf "$work" && mkdir -p "$work/new"
cp "$here/RASTER.ASM" "$here/EFFECTS.LIB" "$work/"
(cd "$work" && "$bin/keldra" raster /Q > keldra.log 2>&1)
# The bars loop until SPACE, which nothing presses: the run ends with its cycle budget (status 3).
"$bin/c64run" "$work/RASTER.PRG" --max-cycles 985248 --png "$work/new/c64run-raster.png" --video "$work/new/c64run-raster.gif" \
  2> "$work/c64run.log" || [ $? = 3 ]

# The animation frame by frame (pictures after drawing each over the last) and the delays.
frames_of() {  # GIF DIR
  mkdir -p "$2"
  convert "$1" -coalesce "$2/%04d.png"
  identify -format "%T\n" "$1" > "$2/delays"
}
# Whether two pictures show the same, pixel for pixel (an animation: frame by frame, with the
# same delays); says how they differ when they do not.
same() {  # NEW $kept
  local differ one
  [ -f "$2" ] || { echo "$(basename "$2") is not in $(dirname "$2")"; return 1; }
  if [ "${1%.gif}" = "$1" ]; then
    differ=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    [ "$differ" = 0 ] || { echo "$(basename "$1") differs from $2 ($differ)"; return 1; }
    return 0
  fi
  rm -rf "$work/frames" && frames_of "$1" "$work/frames/new" && frames_of "$2" "$work/frames/kept"
  cmp -s "$work/frames/new/delays" "$work/frames/kept/delays" ||
    { echo "$(basename "$1") has other frames or delays than $2"; return 1; }
  for one in "$work"/frames/new/*.png; do
    differ=$(compare -metric AE "$one" "$work/frames/kept/$(basename "$one")" null: 2>&1) || true
    [ "$differ" = 0 ] || { echo "$(basename "$1") frame $(basename "$one" .png) differs from $2 ($differ)"; return 1; }
  done
}

# Pictures that show the same are left as they are (the same picture may be encoded in more
# than one way); --check reports the others instead of writing them.
status=0
mkdir -p "$kept"
for picture in "$work"/new/*; do
  into=$kept/$(basename "$picture")
  if same "$picture" "$into" > "$work/why"; then
    continue
  elif [ "$check" = --check ]; then
    sed 's/^/pictures: /' "$work/why"
    status=1
  else
    cp "$picture" "$into"
  fi
done
exit $status
