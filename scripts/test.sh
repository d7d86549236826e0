#!/usr/bin/env bash
# Sets up, builds and runs all tests. With --sanitize the same suite runs in a
# build of its own with AddressSanitizer and UndefinedBehaviorSanitizer
# (float-cast-overflow included) in build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--sanitize" ]; then
    scripts/setup.sh
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAVELACE_SANITIZE=ON >/dev/null
    cmake --build build-sanitize --parallel "$(nproc)"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
    exit
fi
scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
