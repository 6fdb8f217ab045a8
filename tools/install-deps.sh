#!/usr/bin/env bash
# Installs what the kit's tests, demo and benchmarks need beyond a bare
# build machine: SDL2 for VOSKAR's window, Xvfb and xdotool for the window
# test, the peer assemblers for the differential tests, hyperfine for the
# benchmarks. As root with apt-get it installs what is missing; otherwise it
# prints the package names and carries on (the tests say what they skip).
set -u
packages=(libsdl2-dev xvfb xdotool x11-apps imagemagick 64tass acme cc65 hyperfine)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q "${missing[@]}" >/dev/null 2>&1 ||
    { apt-get update -q >/dev/null 2>&1 && apt-get install -y -q "${missing[@]}" >/dev/null 2>&1; } ||
    echo "install-deps: could not install: ${missing[*]} (the tests that need them are skipped)"
else
  echo "install-deps: not installed (install as root with apt-get): ${missing[*]}"
fi
exit 0
