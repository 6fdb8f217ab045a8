#!/usr/bin/env bash
# make uninstall: removes what `make install` puts under PREFIX (inside DESTDIR).
# The list of files comes from installing the same build into a scratch folder, so it
# is the list of this build's install rules, whatever an earlier install left in the
# build folder. Files that were not installed stay; folders of the kit's own that are
# left empty are removed.
# usage: tools/uninstall.sh BUILD PREFIX [DESTDIR]
set -eu
build=$1 prefix=$2 destdir=${3:-}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null
find "$stage" -mindepth 1 \( -type f -o -type l \) | sed "s|^$stage||" | while read -r f; do
  if [ -e "$destdir$f" ] || [ -L "$destdir$f" ]; then
    rm -f "$destdir$f" && echo "-- Removed: $destdir$f"
  fi
done
# The kit's own folders, deepest first, when nothing else is in them.
find "$stage" -mindepth 1 -type d | sed "s|^$stage||" | sort -r | while read -r d; do
  case "$d" in "$prefix"/share/doc/c64kit* | "$prefix"/share/keldra*) rmdir "$destdir$d" 2>/dev/null || true ;; esac
done
