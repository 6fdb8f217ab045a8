#!/usr/bin/env bash
# make demo: runs the kit's programs on the bundled examples.
set -u
build=${1:-build}
echo "demo: nothing to run yet"
