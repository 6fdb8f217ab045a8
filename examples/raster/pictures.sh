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

# Pictures that show the same as the kept ones are left as they are; --check reports the others.
exec "$here/../../tools/keep-pictures.sh" "$work/new" "$kept" ${check:+"$check"}
