#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each of them for SECONDS (default 60)
# at once, starting from the seeds in fuzz/corpus/. Fails on any crash, leak,
# timeout or running out of memory; what a target finds is kept in
# build-fuzz/findings/.
#
#   fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/setup.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAVELACE_FUZZ=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"

findings=build-fuzz/findings
mkdir -p "$findings"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
command -v llvm-symbolizer >/dev/null && export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer)
# GEOS is built without frame pointers, so the suppression of the leak GEOS
# makes inside its rectangle clip needs each allocation unwound the slow way:
# unwound the fast way, a ring it leaks through a call of its own is listed
# without the frame the suppression names. The clip target, four times slower
# so (67 runs a second against 274), runs with leak detection off instead, and
# explores; the cell target clips the same way with leak detection on, unwound
# the slow way (8 frames, as fast as 4 the fast way), and the sanitizer suite
# checks every clip test for leaks.
pids=()
targets=(gshhs_reader level_file clip rectangle_clip grid_clip untangle far_runs cell options source)
for target in "${targets[@]}"; do
    # The seeds stay as they are; what the run learns goes to a corpus of its own.
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    # A coastline source of one cell is some 80 KB. Rings to clip stay small
    # (32 points), and so do the allocator's quarantine and the stacks it keeps
    # of each allocation, so that each input costs milliseconds: over a hundred
    # inputs a second instead of twenty to thirty.
    max_len=65536
    asan=""
    [ "$target" = source ] && max_len=131072
    if [ "$target" = clip ] || [ "$target" = cell ] || [ "$target" = grid_clip ]; then
        max_len=96
        asan="quarantine_size_mb=16:malloc_context_size=4"
        [ "$target" = cell ] || [ "$target" = grid_clip ] &&
            asan="quarantine_size_mb=16:malloc_context_size=8:fast_unwind_on_malloc=0"
    fi
    leaks=1
    [ "$target" = clip ] && leaks=0
    ASAN_OPTIONS=detect_leaks=$leaks${asan:+:$asan} build-fuzz/fuzz/fuzz_$target "$corpus" "fuzz/corpus/$target" -max_total_time="$seconds" -timeout=20 \
        -detect_leaks=$leaks -rss_limit_mb=2048 -max_len=$max_len -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" >"$findings/$target.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    if wait "${pids[$i]}"; then
        status=passed
    else
        status=FAILED
        failed=$((failed + 1))
    fi
    runs=$(grep -E '^stat::number_of_executed_units' "$findings/${targets[$i]}.log" | awk '{print $2}' || true)
    cov=$(grep -oE 'cov: [0-9]+' "$findings/${targets[$i]}.log" | tail -n 1 || true)
    echo "fuzz_${targets[$i]}: $status, ${runs:-0} runs, ${cov:-cov: ?}"
    [ "$status" = passed ] || tail -n 30 "$findings/${targets[$i]}.log"
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ $failed -eq 0 ]
