#!/usr/bin/env bash
# Differential test: generated programs, assembled by 64tass, ACME and ca65, must give the
# bytes of keldra-gen's own image; in "keldra" mode KELDRA's .PRG must equal them as well.
# Also checks the hand-made golden case peer_basics against the peers' versions of it.
#
# usage: diff-peers.sh peers|keldra KELDRA-GEN KELDRA WORKDIR [FIRST-LAST]
# With FIRST-LAST, the seeds FIRST to LAST are run instead of the fixed cases, their sizes
# cycling from 1 to 20,000 instructions, then every stress shape at its full count and at
# half of it (a long soak; only failing cases are kept).
# Exit status: 0 all equal, 1 a difference or failure, 77 skipped ("peers" mode with no peer
# installed; "keldra" mode still compares KELDRA with keldra-gen's image then).
set -u
mode=$1 gen=$2 keldra=$3 work=$4 seeds=${5:-}
absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
gen=$(absolute "$gen") keldra=$(absolute "$keldra") work=$(absolute "$work")
root=$(cd "$(dirname "$0")/.." && pwd)
golden=$root/tests/keldra/golden/peer_basics
fixture=$root/bench/fixtures/peer_basics
# seed:size pairs: tiny (all opcodes still present), small, several blocks, many blocks,
# and the large program of the benchmark; then the stress shapes (shape:NAME at its full
# count, shape:NAME:COUNT), the names sharing one hash at a tenth.
cases="5:1 1:200 2:700 3:1500 4:3000 6:6000 7:20000 shape:labels shape:blocks
       shape:hashlabels:2000 shape:hashaliases:1000 shape:temps shape:tinyblocks shape:layout"
if [ -n "$seeds" ]; then
  sizes=(1 50 200 700 1500 3000 6000 20000)
  cases=""
  for ((s = ${seeds%-*}; s <= ${seeds#*-}; s++)); do cases="$cases $s:${sizes[$((s % ${#sizes[@]}))]}"; done
  for shape in nearrefs:10000 labels:20000 hashlabels:20000 hashaliases:10000 temps:30000 table:7500 \
               blocks:2000 tinyblocks:16000 layout:10000; do
    cases="$cases shape:$shape shape:${shape%:*}:$((${shape#*:} / 2))"
  done
fi
all_peers="64tass acme ca65"

have_peer() {
  case $1 in
    ca65) command -v ca65 >/dev/null && command -v ld65 >/dev/null ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

install_missing() {
  local p
  for p in $all_peers; do
    have_peer "$p" && continue
    echo "peers: $p missing, trying tools/install-deps.sh"
    flock "${TMPDIR:-/tmp}/keldra-install-deps.lock" "$root/tools/install-deps.sh" 2>&1 | sed 's/^/  /'
    return
  done
}

# assemble PEER BASE OUT: BASE.64tass.s / BASE.acme.a / BASE.ca65.s (+ BASE.ld65.cfg) to OUT
assemble() {
  local peer=$1 base=$2 out=$3
  case $peer in
    64tass) 64tass -q -o "$out" "$base.64tass.s" ;;
    acme) acme --format cbm -o "$out" "$base.acme.a" ;;
    ca65) ca65 -o "$base.o" "$base.ca65.s" && ld65 -C "$base.ld65.cfg" -o "$out" "$base.o" ;;
  esac > "$out.log" 2>&1
}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# same EXPECTED ACTUAL WHAT: byte-for-byte, with the first difference shown
same() {
  cmp "$1" "$2" > "$2.cmp" 2>&1 && return 0
  fail "$3 differs from $(basename "$1"): $(head -1 "$2.cmp")"
  return 1
}

compare_peers() {
  local base=$1 expect=$2 what=$3 peer
  for peer in $present; do
    if assemble "$peer" "$base" "$base.$peer.prg"; then
      same "$expect" "$base.$peer.prg" "$what: $peer"
    else
      fail "$what: $peer could not assemble it"; sed 's/^/    /' "$base.$peer.prg.log" | head -20
    fi
  done
}

run_keldra() {
  local dir=$1 name=$2 expect=$3 what=$4
  if ! (cd "$dir" && "$keldra" "$name.ASM" > keldra.log 2>&1) || [ ! -f "$dir/$name.PRG" ]; then
    fail "$what: keldra did not assemble $name.ASM"; sed 's/^/    /' "$dir/keldra.log" | tail -20
    return
  fi
  same "$expect" "$dir/$name.PRG" "$what: keldra"
}

install_missing
present="" missing=""
for p in $all_peers; do
  if have_peer "$p"; then present="$present $p"; else missing="$missing $p"; echo "$p not installed: skipped"; fi
done
if [ -z "$present" ] && [ "$mode" != keldra ]; then
  echo "SKIPPED: none of 64tass, acme, ca65 is installed"
  exit 77
fi
[ "$mode" = keldra ] && [ ! -x "$keldra" ] && { echo "FAIL: no keldra binary at $keldra"; exit 1; }

rm -rf "$work" && mkdir -p "$work" || exit 1
for c in $cases; do
  if [ "${c%%:*}" = shape ]; then
    shape=${c#shape:} count=""
    [ "${shape#*:}" != "$shape" ] && count=${shape#*:} shape=${shape%%:*}
    what="shape $shape${count:+ count $count}" dir=$work/$shape${count:+_$count}
    options="--shape $shape --seed 1${count:+ --count $count}"
  else
    what="seed ${c%%:*} size ${c##*:}" dir=$work/s${c%%:*}_${c##*:} options="--seed ${c%%:*} --size ${c##*:}"
  fi
  mkdir -p "$dir"
  before=$failures
  "$gen" $options --out "$dir" || { fail "keldra-gen $options"; continue; }
  compare_peers "$dir/GEN" "$dir/GEN.expect.prg" "$what"
  [ "$mode" = keldra ] && run_keldra "$dir" GEN "$dir/GEN.expect.prg" "$what"
  [ -n "$seeds" ] && [ $failures -eq $before ] && rm -rf "$dir"
done

mkdir -p "$work/peer_basics"
cp "$fixture"/MAIN.* "$golden/MAIN.ASM" "$work/peer_basics/"
compare_peers "$work/peer_basics/MAIN" "$golden/expect/MAIN.PRG" "golden peer_basics"
[ "$mode" = keldra ] && run_keldra "$work/peer_basics" MAIN "$golden/expect/MAIN.PRG" "golden peer_basics"

subjects="keldra-gen's image,${present:- no peer}"
[ "$mode" = keldra ] && subjects="keldra,${present:- no peer}"
echo "compared:${subjects} on $(echo $cases | wc -w) generated programs and peer_basics"
[ -n "$missing" ] && echo "not compared (not installed):$missing"
[ $failures -eq 0 ] && { echo "all equal"; exit 0; }
echo "$failures difference(s)"
exit 1
