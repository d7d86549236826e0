#!/usr/bin/env bash
# Rewrites the expected outputs of the golden cases named (or of all of them)
# from the current build; review the diff before committing it.
set -euo pipefail
cd "$(dirname "$0")/../.."
bin_dir=$(pwd)/build
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(tests/golden/*/)
for case_dir in "${cases[@]}"; do
    case_dir=${case_dir%/}
    [ -f "$case_dir/cmd" ] || case_dir=tests/golden/$case_dir
    tests/golden/run_case.sh "$bin_dir" "$(pwd)/data/sample" "$case_dir" --update
    echo "updated $case_dir"
done
