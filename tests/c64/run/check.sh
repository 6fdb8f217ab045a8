#!/bin/sh
# Golden runs of c64run. Each CASE.args holds one run's arguments (shell words, run in this
# folder); CASE.out, CASE.err and CASE.status hold its expected stdout, stderr and exit
# status. Usage: check.sh C64RUN DIR [--update]; --update re-blesses the expected files,
# which are then to be reviewed by eye before committing.
set -u
bin=$1
dir=$2
update=${3:-}
# The runs are made in DIR, so a program named by a relative path is found from here first.
case $bin in
  /*) ;;
  */*) bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin") || exit 1 ;;
esac
cd "$dir" || exit 1
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0
for args in *.args; do
  name=${args%.args}
  eval "set -- $(cat "$args")"
  "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
  echo $? >"$tmp/status"
  for kind in out err status; do
    if [ "$update" = --update ]; then
      cp "$tmp/$kind" "$name.$kind"
    elif ! cmp -s "$name.$kind" "$tmp/$kind"; then
      echo "FAIL $name: $kind differs (expected, then got):"
      diff "$name.$kind" "$tmp/$kind" | head -40
      failed=1
    fi
  done
done
[ $failed = 0 ] && echo "c64run golden runs: all passed"
exit $failed
