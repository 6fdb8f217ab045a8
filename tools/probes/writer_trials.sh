#!/usr/bin/env bash
# The kit's whole-file writer on trial, as a user would break it: `voskar --dump`,
# `voskar --write-map`, `c64run --png` and `c64run --wav` cut short by SIGINT and by SIGTERM, at
# random moments of the run and at the moment the write begins, TRIALS times each; then every writer under
# `ulimit -f 1`. A trial passes when its folder holds the old file or the complete new one and
# nothing else, and the program ended by the signal or finished with status 0; under the limit,
# when the program ends with status 1 and a message naming the file, the old file whole.
#   writer_trials.sh BUILD [TRIALS]   (BUILD: a build folder with bin/ and probes/; 200 trials)
# Prints a table of the outcomes; status 0 when every trial passed. A probe, not a timed test:
# tests/tools/probes runs it with a few trials.
set -u
cd "$(dirname "$0")/../.."
build=$(realpath "$1")
trials=${2:-200}
bin=$build/bin
probe=$build/probes/kit-signal-probe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

for tool in "$bin/voskar" "$bin/c64run" "$bin/keldra" "$probe"; do
  [ -x "$tool" ] || { echo "writer_trials: $tool is not built"; exit 1; }
done
# The maze game, for c64run to picture.
examples/maze/build.sh "$bin" "$work/game" >"$work/game.log" 2>&1 || { cat "$work/game.log"; exit 1; }
prg=$work/game/MAZE.PRG

# writer NAME: the command (cmd) and the file it writes (target), run in the trial's folder.
writer() {
  case $1 in
    dump) target=table.dat cmd=("$bin/voskar" --dump) ;;
    write-map) target=maze.map cmd=("$bin/voskar" --write-map maze.map) ;;
    write-map-lib) target=MAP.LIB cmd=("$bin/voskar" --write-map-lib MAP.LIB) ;;
    png) target=view.png cmd=("$bin/voskar" --keys '' --png view.png) ;;
    c64-png) target=view.png cmd=("$bin/voskar" --keys '' --c64-png view.png) ;;
    c64run-png) target=screen.png cmd=("$bin/c64run" "$prg" --keys IIJ --until-getin-exhausted --png screen.png) ;;
    c64run-wav) target=sound.wav cmd=("$bin/c64run" "$prg" --keys KK --until-getin-exhausted --wav sound.wav) ;;
  esac
}

label() {
  case $1 in
    dump) echo "voskar --dump" ;;
    write-map) echo "voskar --write-map" ;;
    write-map-lib) echo "voskar --write-map-lib" ;;
    png) echo "voskar --png" ;;
    c64-png) echo "voskar --c64-png" ;;
    c64run-png) echo "c64run --png" ;;
    c64run-wav) echo "c64run --wav" ;;
  esac
}

# A fresh folder with the old file in it, and the old file's copy for comparing.
fresh() {
  rm -rf "$work/t" && mkdir "$work/t"
  printf 'the old %s\n' "$target" >"$work/old"
  cp "$work/old" "$work/t/$target"
}

# The complete new file, and how long a run takes (microseconds, the mean of five).
reference() {
  fresh
  local start end
  start=$(date +%s%N)
  for _ in 1 2 3 4 5; do (cd "$work/t" && "${cmd[@]}" >/dev/null 2>&1) || { echo "writer_trials: ${cmd[*]} failed"; exit 1; }; done
  end=$(date +%s%N)
  runtime=$(((end - start) / 5000))
  cp "$work/t/$target" "$work/new"
}

# One trial: what the folder holds ("old", "new" or what is wrong) and how the run ended.
trial() {
  local signal=$1 moment=$2 at
  fresh
  if [ "$moment" = random ]; then
    at=(--after $((RANDOM * 32768 + RANDOM)))
    at=(--after $((${at[1]} % (runtime * 12 / 10 + 1))))
  else
    at=(--at-new-file "$work/t")
  fi
  (cd "$work/t" && "$probe" "$signal" "${at[@]}" -- "${cmd[@]}") >/dev/null 2>"$work/probe.err"
  ending=$(tail -n 1 "$work/probe.err")
  local names
  names=$(ls -A "$work/t")
  if [ "$names" != "$target" ]; then
    outcome="left: $(echo $names)"
  elif cmp -s "$work/t/$target" "$work/new"; then
    outcome=new
  elif cmp -s "$work/t/$target" "$work/old"; then
    outcome=old
  else
    outcome="a file neither old nor new"
  fi
  case "$ending" in
    *" signal $(kill -l "$signal")") ;;
    *" exit 0") [ "$outcome" = new ] || outcome="$outcome after a finished run" ;;
    *) outcome="$outcome, ended: $ending" ;;
  esac
}

printf '%-22s %-7s %-8s %6s %5s %5s %9s %6s\n' writer signal moment trials old new signalled failed
for name in dump write-map c64run-png c64run-wav; do
  writer "$name"
  reference
  for signal in INT TERM; do
    for moment in random at-write; do
      old=0 new=0 signalled=0 failed=0
      for ((i = 0; i < trials; i++)); do
        trial "$signal" "$moment"
        case "$ending" in signalled*) signalled=$((signalled + 1)) ;; esac
        case "$outcome" in
          old) old=$((old + 1)) ;;
          new) new=$((new + 1)) ;;
          *) failed=$((failed + 1)); echo "  FAIL $(label "$name") SIG$signal $moment: $outcome" ;;
        esac
      done
      printf '%-22s %-7s %-8s %6d %5d %5d %9d %6d\n' "$(label "$name")" "SIG$signal" "$moment" "$trials" \
        "$old" "$new" "$signalled" "$failed"
      failures=$((failures + failed))
    done
  done
done

echo
printf '%-22s %-8s %s\n' writer status "under ulimit -f 1 (sh: 512-byte blocks)"
for name in dump write-map write-map-lib png c64-png c64run-png c64run-wav; do
  writer "$name"
  fresh
  (cd "$work/t" && sh -c 'ulimit -f 1 && exec "$@"' sh "${cmd[@]}") >/dev/null 2>"$work/limit.err"
  status=$?
  message=$(grep -m 1 "$target" "$work/limit.err")
  verdict=ok
  [ $status -eq 1 ] || verdict="status $status, not 1"
  [ -n "$message" ] || verdict="no message naming $target"
  [ "$(ls -A "$work/t")" = "$target" ] || verdict="left: $(echo $(ls -A "$work/t"))"
  cmp -s "$work/t/$target" "$work/old" || verdict="the old $target was not kept"
  printf '%-22s %-8s %s\n' "$(label "$name")" "$status" "$verdict: $message"
  [ "$verdict" = ok ] || failures=$((failures + 1))
done

echo
if [ $failures -eq 0 ]; then
  echo "writer_trials: all passed"
  exit 0
fi
echo "writer_trials: $failures FAILED"
exit 1
