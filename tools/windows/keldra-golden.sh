#!/usr/bin/env bash
# KELDRA's golden whole runs (tests/keldra/golden, see its README) for a
# program given as a command: on Linux the GoogleTest suite runs them, and
# this script runs the same cases through wine-run for keldra.exe. Every
# program file must equal its expectation byte for byte; the texts compare
# after wine-run has turned their CR LF line ends into LF.
# Usage: keldra-golden.sh KELDRA-COMMAND [GOLDEN-DIR]
set -u
bin=$1
golden=$(realpath "${2:-$(dirname "$0")/../../tests/keldra/golden}")
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

# Time and memory figures differ from run to run and machine to machine: only their digits
# become `*`, so a figure in another format (not two decimals for the time, one for the
# percentage) stays as it is and fails, as in the GoogleTest suite.
normalise() {
  sed -E -e 's/(Assemble time:  )[0-9]+\.[0-9]{2} seconds/\1* seconds/' -e 's/(Initial Memory: )[0-9]+ bytes/\1* bytes/' \
    -e 's/(Memory used:    )[0-9]+ bytes \([0-9]+\.[0-9]%\)/\1* bytes (*%)/' -e 's/(Free memory: )[0-9]+/\1*/' "$1"
}

program_files() { (cd "$1" && ls -A | grep -i '\.prg$' | sort); }

failed=0
cases=0
fail() {
  echo "FAIL $name: $*"
  failed=$((failed + 1))
}

for dir in "$golden"/*/; do
  [ -f "$dir/args" ] || continue
  name=$(basename "$dir")
  cases=$((cases + 1))
  work=$tmp/$name
  mkdir -p "$work"
  for entry in "$dir"*; do
    case "$(basename "$entry")" in expect | args) ;; *) cp -r "$entry" "$work/" ;; esac
  done
  before=$(program_files "$work")
  set -f
  # shellcheck disable=SC2046
  set -- $(cat "$dir/args")
  set +f
  (cd "$work" && $bin "$@" >"$tmp/out" 2>"$tmp/err")
  echo $? >"$tmp/status"
  # Now and then wine itself starts nothing under load and gives no text at all
  # (its status 1 looks like KELDRA's). KELDRA always says something in these
  # cases, so such a run is made once more, and said so.
  if [ ! -s "$tmp/out" ] && [ ! -s "$tmp/err" ] && { [ -s "$dir/expect/stdout" ] || [ -s "$dir/expect/stderr" ]; }; then
    echo "note $name: wine gave no output; run again"
    (cd "$work" && $bin "$@" >"$tmp/out" 2>"$tmp/err")
    echo $? >"$tmp/status"
  fi
  normalise "$tmp/out" >"$tmp/out.n"
  normalise "$tmp/err" >"$tmp/err.n"
  cmp -s "$tmp/out.n" "$dir/expect/stdout" || { fail "standard output differs"; diff "$dir/expect/stdout" "$tmp/out.n" | head -20; }
  cmp -s "$tmp/err.n" "$dir/expect/stderr" || { fail "console differs"; diff "$dir/expect/stderr" "$tmp/err.n" | head -20; }
  cmp -s "$tmp/status" "$dir/expect/status" || fail "status $(cat "$tmp/status"), expected $(cat "$dir/expect/status")"
  expected=""
  for file in "$dir"expect/*; do
    file_name=$(basename "$file")
    case "$file_name" in stdout | stderr | status) continue ;; esac
    expected="$expected $file_name"
    cmp -s "$file" "$work/$file_name" || fail "$file_name differs from its expectation"
  done
  for made in $(program_files "$work"); do
    case " $expected " in *" $made "*) continue ;; esac
    case "
$before
" in *"
$made
"*) continue ;; esac
    fail "wrote an unexpected $made"
  done
  rm -rf "$work"
done
if [ $failed = 0 ]; then
  echo "KELDRA golden runs: all $cases passed"
else
  echo "KELDRA golden runs: $failed faults"
fi
[ $failed = 0 ]
