#!/usr/bin/env bash
# make install and make uninstall into a scratch DESTDIR: every program, manual and editor
# file lands under PREFIX, the installed keldra assembles a program on its own, nothing
# lands outside PREFIX, PREFIX defaults to /usr/local, and uninstall removes exactly what
# install put there.
# usage: check.sh SOURCE_DIR BUILD_DIR
set -u
src=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
kit_make() { make --no-print-directory -s -C "$src" BUILD="$build" JOBS=1 "$@" >"$scratch/make.log" 2>&1 || { cat "$scratch/make.log"; fail "make $*"; }; }

dest=$scratch/dest
kit_make install DESTDIR="$dest" PREFIX=/opt/kit
expected=(bin/keldra bin/voskar bin/c64run
          share/doc/c64kit/README.md share/doc/c64kit/docs/keldra.md share/doc/c64kit/docs/voskar.md
          share/doc/c64kit/docs/c64run.md
          share/doc/c64kit/docs/frames/initial.png share/doc/c64kit/docs/window.png
          share/keldra/editors/problem-matcher.json
          share/keldra/editors/vscode/package.json share/keldra/editors/vscode/syntaxes/keldra.tmLanguage.json
          share/keldra/editors/vim/syntax/keldra.vim share/keldra/editors/vim/ftdetect/keldra.vim)
[ -x "$build/bin/keldra-labels" ] && expected+=(bin/keldra-labels)
for f in "${expected[@]}"; do
  [ -f "$dest/opt/kit/$f" ] || fail "install: no $f under PREFIX"
done
# Every picture the installed README and manuals show, and every manual they link to, stands where
# the link leads (links into the source tree, such as ARCHITECTURE.md, lead nowhere once installed).
for manual in $(find "$dest"/opt/kit/share/doc/c64kit -name '*.md'); do
  for target in $(grep -o '](\([^)#:]*\(\.png\|\.gif\|keldra\.md\|voskar\.md\|c64run\.md\)\))' "$manual" | sed 's/^](//; s/)$//'); do
    [ -f "$(dirname "$manual")/$target" ] || fail "install: $(basename "$manual") links to $target, which is not installed there"
  done
done
for p in keldra voskar c64run keldra-labels; do
  [ -e "$dest/opt/kit/bin/$p" ] && { [ -x "$dest/opt/kit/bin/$p" ] || fail "install: bin/$p is not executable"; }
done
outside=$(cd "$dest" && find . -mindepth 1 -maxdepth 2 ! -path ./opt ! -path ./opt/kit)
[ -z "$outside" ] || fail "install wrote outside PREFIX: $outside"

# The installed assembler works from anywhere, on its own.
mkdir -p "$scratch/work"
printf 'LAYOUT $0801: main ENDL CODE main LDA #0 RTS ENDC\n' > "$scratch/work/MAIN.ASM"
(cd "$scratch/work" && "$dest/opt/kit/bin/keldra" main /Q >/dev/null 2>&1) || fail "installed keldra: run failed"
got=$(od -An -tx1 "$scratch/work/MAIN.PRG" 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //;s/ $//')
[ "$got" = "01 08 a9 00 60" ] || fail "installed keldra: MAIN.PRG is '$got', not '01 08 a9 00 60'"

# Uninstall takes away what install put there and leaves the user's own files.
mkdir -p "$dest/opt/kit/share/doc/other"
echo mine > "$dest/opt/kit/bin/mytool"
echo mine > "$dest/opt/kit/share/doc/other/notes"
kit_make uninstall DESTDIR="$dest" PREFIX=/opt/kit
left=$(cd "$dest" && find . -type f | sort | tr '\n' ' ')
[ "$left" = "./opt/kit/bin/mytool ./opt/kit/share/doc/other/notes " ] || fail "uninstall left: $left"
[ -e "$dest/opt/kit/share/keldra" ] && fail "uninstall left the folder share/keldra"
[ -e "$dest/opt/kit/share/doc/c64kit" ] && fail "uninstall left the folder share/doc/c64kit"

# PREFIX defaults to /usr/local.
kit_make install DESTDIR="$scratch/default"
[ -x "$scratch/default/usr/local/bin/keldra" ] || fail "install without PREFIX: no usr/local/bin/keldra"

[ "$failures" = 0 ] && echo "make install and uninstall: all as expected"
[ "$failures" = 0 ]
