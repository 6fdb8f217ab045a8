#!/usr/bin/env bash
# make docs-frames: renders the VOSKAR frames of docs/voskar.md again. Each line of
# docs/frames/frames.txt names a PNG and the keys the scripted designer types before the
# frame is taken (nothing: the initial view); tests/docs/frames_test.cpp checks the same list.
# A NAME.c64.png is the same view as the C64 shows it (--c64-png), a NAME.window.png the whole
# window with its panels at scale 1 (--window-png). A frame that shows the same as the kept one
# is left as it is (tools/keep-pictures.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
frames=$(realpath docs/frames)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/new"

while read -r name keys; do
  case "$name" in "" | "#"*) continue ;; esac
  # A dump or a save writes its files into the current folder: keep them out of the tree.
  mkdir -p "$scratch/${name%.png}"
  picture=--png
  case "$name" in *.c64.png) picture=--c64-png ;; *.window.png) picture=--window-png ;; esac
  (cd "$scratch/${name%.png}" && "$build/bin/voskar" --keys "$keys" $picture "$scratch/new/$name" >/dev/null)
  echo "docs-frames: $name"
done < "$frames/frames.txt"
tools/keep-pictures.sh "$scratch/new" "$frames"
