#!/usr/bin/env bash
# make fuzz: builds KELDRA's libFuzzer target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, makes a seed corpus of the golden sources and
# fuzzes for FUZZ_TIME seconds (default 600). Findings land in build-fuzz/
# as crash-*, leak-*, timeout-* or oom-* files; the run then fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${FUZZ_BUILD:-build-fuzz}")  # absolute: the target works in a scratch directory
seconds=${FUZZ_TIME:-600}
cmake -S . -B "$build" -DKIT_FUZZ=ON -DKIT_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j 2 --target keldra_fuzz keldra_fuzz_seeds
seeds=$build/fuzz-seeds corpus=$build/fuzz-corpus
"$build/tests/bin/keldra_fuzz_seeds" tests/keldra/golden "$seeds"
mkdir -p "$corpus"
# close_fd_mask=3: the assembler's own output goes to /dev/null, libFuzzer's
# report still reaches the terminal. detect_leaks=0: a run that fails drops
# the record it was building (the real program ends there, and frees its
# records only at exit by design); the harness frees everything in a table.
ASAN_OPTIONS=detect_leaks=0 "$build/tests/bin/keldra_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 -detect_leaks=0 \
  -print_final_stats=1 -dict="$PWD/tests/keldra/fuzz/keldra.dict" -artifact_prefix="$build/" "$corpus" "$seeds"
