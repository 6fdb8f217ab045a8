#!/usr/bin/env bash
# Installs what the kit's tests, demo and benchmarks need beyond a bare
# build machine: SDL2 for VOSKAR's window, giflib for c64run's videos, Xvfb
# and xdotool for the window test, the peer assemblers for the differential
# tests, hyperfine for the benchmarks, cc1541 for the maze game's disk image
# (MAZE.D64); and for the Windows build and its tests the mingw-w64 compiler,
# zlib for it, stb's image readers and writers, and wine. As root with apt-get
# it installs what is missing; otherwise it prints the package names and
# carries on (the tests say what they skip). The Windows group is installed on
# its own, so that a machine without wine still gets everything else. From the
# npm registry it installs the TextMate tokenizer that the editor grammar test
# runs (into tests/tools/editors/node_modules).
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
linux=(libsdl2-dev xvfb xauth xdotool x11-apps imagemagick 64tass acme cc65 hyperfine libstb-dev libpng-dev libgif-dev strace cc1541)
windows=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 wine)

missing_of() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

apt_install() {
  apt-get install -y -q -o DPkg::Lock::Timeout=600 "$@" >/dev/null 2>&1
}

install_group() {
  local what=$1
  shift
  local missing
  mapfile -t missing < <(missing_of "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "install-deps: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt_install "${missing[@]}" ||
      { apt-get update -q -o DPkg::Lock::Timeout=600 >/dev/null 2>&1 && apt_install "${missing[@]}"; } ||
      echo "install-deps: could not install: ${missing[*]} (the $what that need them are skipped)"
  else
    echo "install-deps: not installed (install as root with apt-get): ${missing[*]}"
  fi
}

# The pinned versions of tests/tools/editors/package-lock.json, when they are not there yet.
install_npm_packages() {
  local dir="$root/tests/tools/editors"
  [ -d "$dir/node_modules/vscode-textmate" ] && [ -d "$dir/node_modules/vscode-oniguruma" ] && return
  if ! command -v npm >/dev/null 2>&1; then
    echo "install-deps: npm not found (the editor grammar test is skipped)"
    return
  fi
  echo "install-deps: installing vscode-textmate and vscode-oniguruma from npm"
  (cd "$dir" && npm ci --no-audit --no-fund >/dev/null 2>&1) ||
    echo "install-deps: npm could not install them (the editor grammar test is skipped)"
}

install_group "tests" "${linux[@]}"
install_npm_packages
install_group "Windows build and its tests" "${windows[@]}"
exit 0
