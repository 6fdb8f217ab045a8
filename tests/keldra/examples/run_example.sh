#!/usr/bin/env bash
# The bundled example assembles cleanly (no warning, no unused alias) and,
# run from its BASIC line, puts its greeting on the C64 screen.
# Usage: run_example.sh KELDRA C64RUN EXAMPLE_DIR
set -euo pipefail
keldra=$1 c64run=$2 example=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$example"/RASTER.ASM "$example"/EFFECTS.LIB "$work/"
cd "$work"
"$keldra" raster >stdout 2>console
if grep -q WARNING stdout; then cat stdout; exit 1; fi
grep -q "Output size:    \$012D bytes (2 blocks)" stdout || { cat stdout; exit 1; }
status=0
"$c64run" RASTER.PRG --max-cycles 2000000 --screen >screen 2>&1 || status=$?
[ "$status" = 3 ] || { echo "c64run ended with $status, not in the raster loop"; cat screen; exit 1; }
grep -q "^|            HELLO FROM KELDRA @         |$" screen || { cat screen; exit 1; }
echo "1 passed, 0 failed"
