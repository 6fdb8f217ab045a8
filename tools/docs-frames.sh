#!/usr/bin/env bash
# make docs-frames: renders the VOSKAR frames of docs/voskar.md again. Each line of
# docs/frames/frames.txt names a PNG and the keys the scripted designer types before the
# frame is taken (nothing: the initial view); tests/docs/frames_test.cpp checks the same list.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
frames=$(realpath docs/frames)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

while read -r name keys; do
  case "$name" in "" | "#"*) continue ;; esac
  # A dump or a save writes its files into the current folder: keep them out of the tree.
  mkdir -p "$scratch/${name%.png}"
  if [ -n "$keys" ]; then
    (cd "$scratch/${name%.png}" && "$build/bin/voskar" --keys "$keys" --png "$frames/$name" >/dev/null)
  else
    (cd "$scratch/${name%.png}" && "$build/bin/voskar" --png "$frames/$name" >/dev/null)
  fi
  echo "docs-frames: $name"
done < "$frames/frames.txt"
