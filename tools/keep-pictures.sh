#!/usr/bin/env bash
# Puts newly made pictures (PNG, and GIF animations) beside the kept ones of the examples and the
# manuals: a picture that shows the same as the kept one, pixel for pixel (an animation frame by
# frame, with the same delays), is left as it is, since the same picture may be encoded in more
# than one way; with --check, the others are reported instead of written (status 1).
# Usage: keep-pictures.sh [--prefix TEXT] NEW_DIR KEPT_DIR [--check]
#   (needs ImageMagick's convert, identify, compare; each report starts with TEXT, by default
#   "pictures: ")
set -euo pipefail
prefix="pictures: "
if [ "${1:-}" = --prefix ]; then
  prefix=$2
  shift 2
fi
new=$1
kept=$2
check=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The animation frame by frame (pictures after drawing each over the last) and the delays.
frames_of() {  # GIF DIR
  mkdir -p "$2"
  convert "$1" -coalesce "$2/%04d.png"
  identify -format "%T\n" "$1" > "$2/delays"
}
# Whether two pictures show the same; says how they differ when they do not.
same() {  # NEW KEPT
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

status=0
mkdir -p "$kept"
for picture in "$new"/*; do
  into=$kept/$(basename "$picture")
  if same "$picture" "$into" > "$work/why"; then
    continue
  elif [ "$check" = --check ]; then
    while IFS= read -r line; do printf '%s%s\n' "$prefix" "$line"; done < "$work/why"
    status=1
  else
    cp "$picture" "$into"
  fi
done
exit $status
