#!/usr/bin/env bash
# make demo: runs the kit's programs on the bundled examples.
set -u
build=${1:-build}

# --- VOSKAR: the designer's initial view, rendered without a window ---
voskar_png="$build/demo/voskar-initial-view.png"
mkdir -p "$build/demo"
if "$build/bin/voskar" --png "$voskar_png"; then
  echo "demo: VOSKAR's initial view is in $voskar_png (run $build/bin/voskar for the window)"
else
  echo "demo: voskar could not render its initial view"
fi
# --- end of VOSKAR ---
