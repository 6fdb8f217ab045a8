#!/usr/bin/env bash
# Installs what the kit's tests, demo and benchmarks need beyond a bare
# build machine: SDL2 for VOSKAR's window, Xvfb and xdotool for the window
# test, the peer assemblers for the differential tests, hyperfine for the
# benchmarks; and from the npm registry the TextMate tokenizer that the editor
# grammar test runs (into tests/tools/editors/node_modules). As root with apt-get it
# installs what is missing; otherwise it prints the package names and carries on
# (the tests say what they skip).
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"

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
install_npm_packages

packages=(libsdl2-dev xvfb xdotool x11-apps imagemagick 64tass acme cc65 hyperfine)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null 2>&1 ||
    { apt-get update -q >/dev/null 2>&1 && apt-get install -y -q -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null 2>&1; } ||
    echo "install-deps: could not install: ${missing[*]} (the tests that need them are skipped)"
else
  echo "install-deps: not installed (install as root with apt-get): ${missing[*]}"
fi
exit 0
