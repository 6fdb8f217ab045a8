#!/usr/bin/env bash
# The SID's sounds as WAV files, and what they measure: the maze game's thud (a step back into
# the wall of corridors.map, after the title, the level's name and a step back, which ticks)
# and TONE.ASM's test tone, each written by c64run --wav and timed by kit-sound-probe.
# Usage: sounds.sh BIN_DIR PROBE WORK_DIR [--check]
#   (BIN_DIR holds keldra, voskar and c64run; PROBE is kit-sound-probe; the WAVs and the
#   measurements go to WORK_DIR; --check also compares the measurements with the chip's
#   published figures, status 1 when one is off by more than 3%)
set -euo pipefail
bin=$(realpath "$1")
probe=$(realpath "$2")
work=$(realpath -m "$3")
check=${4:-}
here=$(dirname "$(realpath "$0")")
maze=$here/../../examples/maze
mkdir -p "$work/tone"

"$maze/build.sh" "$bin" "$work/corridors" "$maze/maps/corridors.map" > "$work/corridors.log"
# The system interrupt types the keys, one every 2 jiffies; "{0}" is a key the game passes over.
# Ten of them fill the keyboard buffer while the game works out its floor marks (2 s), so that
# the keys after them come once it reads them: the title's space, the level's, a step back that
# ticks and, a fifth of a second later, the step back refused; 0.6 s more lets the thud die
# away. The probe times the last sound, the thud.
pause=$(printf '{0}%.0s' $(seq 10))
status=0
"$bin/c64run" "$work/corridors/MAZE.PRG" --keys "$pause  K{0}{0}{0}{0}{0}{0}K" --max-cycles 3600000 \
  --wav "$work/thud.wav" 2> "$work/thud.log" || status=$?
[ $status = 3 ] || { cat "$work/thud.log"; echo "sounds: the thud's run ended with status $status"; exit 1; }

cp "$here/TONE.ASM" "$work/tone/"
(cd "$work/tone" && "$bin/keldra" tone /Q > keldra.log)
"$bin/c64run" "$work/tone/TONE.PRG" --wav "$work/tone.wav" 2> "$work/tone.log"

"$probe" "$work/thud.wav" --last | tee "$work/thud.txt"
"$probe" "$work/tone.wav" | tee "$work/tone.txt"
[ "$check" = --check ] || exit 0

# NAME MEASURED EXPECTED: within 3%. The chip's times at the PAL clock of 985,248 Hz are the
# published ones (for 1 MHz) 1.5% longer: attack rate 0 then decay rate 6 (2.3 + 204.9 ms);
# attack rate 8 (101.5 ms), release rate 9 (749.7 ms); $1D45 is 440.0 Hz.
near() {
  awk -v name="$1" -v got="$2" -v want="$3" 'BEGIN {
    off = (got - want) / want; if (off < 0) off = -off
    printf "sounds: %s %.1f, expected %.1f (%.1f%% off)\n", name, got, want, off * 100
    exit off > 0.03 }' || status=1
}
status=0
near "thud length (ms)" "$(sed -n 's/^sound: .*(\([0-9.]*\) ms)/\1/p' "$work/thud.txt")" 207.2
near "tone pitch (Hz)" "$(sed -n 's/^pitch: \([0-9.]*\) Hz/\1/p' "$work/tone.txt")" 440.0
near "tone attack (ms)" "$(sed -n 's/.*up to 99% of it in \([0-9.]*\) ms.*/\1/p' "$work/tone.txt")" 101.5
near "tone release (ms)" "$(sed -n 's/.*to silence in \([0-9.]*\) ms.*/\1/p' "$work/tone.txt")" 749.7
exit $status
