#!/usr/bin/env bash
# Builds the three programs and the tests into build/; scripts/setup.sh
# installs what that needs once (scripts/demo.sh and scripts/test.sh call it).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"
