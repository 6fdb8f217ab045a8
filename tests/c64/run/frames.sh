#!/usr/bin/env bash
# c64run's displayed frames end to end, on golden/frames.PRG (bars on raster lines 101-108 in
# colours 1-8, and a count on row 10 written after the row's bad line): --frames-text, --png of
# the last complete frame and --video, the pictures read with ImageMagick (a decoder apart
# from the ones that wrote them).
# Usage: frames.sh C64RUN GOLDEN_DIR WORK_DIR
set -u
c64run=$1
program=$2/frames.PRG
work=$3
rm -rf "$work" && mkdir -p "$work"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
frame=19656

# Three frames and a little: frames 0-2 are complete, the run stops in frame 3.
"$c64run" "$program" --max-cycles $((3 * frame + 500)) --png "$work/last.png" --frames-text "$work/all.txt" \
  --video "$work/all.gif" 2> "$work/err"
[ $? = 3 ] || fail "the run did not end with its cycle budget: $(cat "$work/err")"

# The text: each frame with its number and first cycle, the bars on their lines, and row 10
# with the count of the frames before it.
grep -q "^frame 1 from cycle 19656$" "$work/all.txt" || fail "no heading for frame 1"
grep -q "^frame 3 " "$work/all.txt" && fail "frame 3 was not complete"
bars="101:1 102:2 103:3 104:4 105:5 106:6 107:7 108:8 109-286:0"
[ "$(grep -c "^border 15-100:0 $bars$" "$work/all.txt")" = 2 ] || fail "frames 1 and 2 lack the bars"
grep -q "^border 15-100:E $bars$" "$work/all.txt" || fail "frame 0 lacks the bars below the start colour"
row10() { sed -n "/^frame $1 /,/^frame/p" "$work/all.txt" | sed -n '14p' | cut -c2; }
[ "$(row10 0)" = " " ] && [ "$(row10 1)" = "!" ] && [ "$(row10 2)" = '"' ] ||
  fail "row 10 of frames 0-2 shows '$(row10 0)$(row10 1)$(row10 2)', not ' !\"' (the count before the frame)"

# The picture is frame 2: the bars on picture rows 86-93 (raster lines 101-108), black above
# and below; row 10's cell at (32, 36 + 80) in the border-to-border picture.
colour() { convert "$work/last.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
[ "$(colour 0 85)" = 000000 ] || fail "line 100 is not black in the picture: $(colour 0 85)"
[ "$(colour 0 86)" = FFFFFF ] || fail "line 101 is not white in the picture: $(colour 0 86)"
[ "$(colour 200 93)" = 6F4F25 ] || fail "line 108 is not orange across the picture: $(colour 200 93)"
[ "$(colour 0 94)" = 000000 ] || fail "line 109 is not black in the picture: $(colour 0 94)"

# The video: frames 0, 1 and 2 all differ (the count), each shown 2/100 s.
delays=$(identify -format "%T " "$work/all.gif")
[ "$delays" = "2 2 2 " ] || fail "the video's delays are '$delays', not three frames of 2"

# A stretch: from the frame drawn at cycle 30000 (frame 1), at most one frame.
"$c64run" "$program" --max-cycles $((5 * frame)) --from-cycle 30000 --frames 1 --frames-text "$work/one.txt" \
  --video "$work/one.gif" 2> /dev/null
[ "$(grep -c "^frames\? [0-9]" "$work/one.txt")" = 1 ] && grep -q "^frame 1 from cycle 19656$" "$work/one.txt" ||
  fail "--from-cycle 30000 --frames 1 did not give frame 1 alone"
[ "$(identify -format "%T " "$work/one.gif")" = "2 " ] || fail "the one-frame video has other frames"

# A run that ends before its first frame is complete: the frame finished from memory as left.
"$c64run" "$program" --max-cycles 100 --png "$work/early.png" --frames-text "$work/early.txt" 2> /dev/null
grep -q "^frame 0 from cycle 0$" "$work/early.txt" || fail "the early stop's text has no frame 0"
[ "$(convert "$work/early.png" -format "%[hex:p{0,0}]" info: | cut -c1-6)" = 6C5EB5 ] ||
  fail "the early stop's picture does not show the light blue border"

[ $failed = 0 ] && echo "1 passed, 0 failed"
exit $failed
