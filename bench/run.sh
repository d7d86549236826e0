#!/usr/bin/env bash
# Sets up, builds the benchmark program and measures both programs' cores on
# the bundled samples: full resolution around Tokyo Bay, and the intermediate
# world file for the Aegean, south-western Iberia and a large part of Europe.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DWAVELACE_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target bench_generator bench_cell_text shoreextract wavelace
bench=build-bench/bench/bench_generator
$bench data/sample/tokyo.b 139 141 34.5 36.5
$bench data/sample/world_i.b 22 28 36 41
$bench data/sample/world_i.b -10 -5 36 44
$bench data/sample/world_i.b 0 30 40 60

# One cell's cost as its shoreline grows: linear work doubles with the vertices.
echo "one cell holding one ring of N vertices"
build-bench/bench/bench_cell_text 100000 200000 400000

# Half the world: extraction, and wavelace's loading and normalisation of its
# tens of thousands of rings (one cell is walked).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$(pwd)
cd "$work"
TIMEFORMAT="  %R s"
echo "shoreextract world_i.b 0 180 -90 90"
time "$root/build-bench/shoreextract" "$root/data/sample/world_i.b" 0 180 -90 90 >/dev/null 2>&1
echo "wavelace 383 0 on those level files"
time "$root/build-bench/wavelace" 383 0 2>/dev/null
