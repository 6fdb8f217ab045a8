#!/usr/bin/env bash
# Lists the tests a ctest run skipped, from its JUnit file (ctest --output-junit), each
# with the first line its output gives as the reason. Under CI (CI=true) a skipped test
# is a failure: CI installs everything, so a skip there hides a test that no longer runs.
# The one skip CI may be told to accept is the 6502 functional test's, whose image lies
# outside the project: KIT_ALLOW_MISSING_FUNCTIONAL_TEST=1.
#
# A run in which no test ran at all (none registered, or every one skipped) fails
# everywhere: it would pass without having checked anything.
#
# usage: check-skips.sh RESULTS.xml
# Exit status: 0 no skip (or not under CI), 1 a skip under CI or no test run, 2 no results file.
set -u
results=$1
[ -f "$results" ] || { echo "check-skips: no test results at $results"; exit 2; }
if ! grep -q '<testcase .*status="\(run\|fail\)"' "$results"; then
  echo "check-skips: no test ran ($results): failing"
  exit 1
fi

# One line per skipped test: NAME<tab>REASON.
skipped=$(awk '
  /<testcase / { match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7); skip = 0; reason = ""; next_is_reason = 0 }
  /<skipped/ { skip = 1; next }
  { line = $0; sub(/.*<system-out>/, "", line) }
  skip && next_is_reason { reason = line; next_is_reason = 0 }
  skip && line ~ /: Skipped$/ { next_is_reason = reason == "" }
  skip && reason == "" && tolower(line) ~ /skipped/ && line !~ /: Skipped$|\[  SKIPPED \]/ { reason = line }
  /<\/testcase>/ { if (skip) printf "%s\t%s\n", name, reason; skip = 0 }
' "$results")

allowed() {
  [ "${KIT_ALLOW_MISSING_FUNCTIONAL_TEST:-}" = 1 ] && [ "$1" = FunctionalTest.EndsInTheSuccessLoop ]
}

[ -z "$skipped" ] && exit 0
refused=0
echo "Skipped tests ($results):"
while IFS=$'\t' read -r name reason; do
  if allowed "$name"; then
    echo "  $name: ${reason:-no reason given} (allowed by KIT_ALLOW_MISSING_FUNCTIONAL_TEST=1)"
  else
    echo "  $name: ${reason:-no reason given}"
    refused=$((refused + 1))
  fi
done <<< "$skipped"
if [ "${CI:-}" = true ] && [ $refused -gt 0 ]; then
  echo "check-skips: $refused test(s) skipped under CI, which installs everything they need: failing"
  exit 1
fi
exit 0
