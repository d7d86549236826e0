#!/usr/bin/env bash
# Sets up, builds and runs the main job on the bundled Tokyo Bay sample:
# shoreextract for a box around the bay, then wavelace for the cells inside it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
root=$(pwd)
out=${1:-demo-output}
mkdir -p "$out"
cd "$out"
"$root/build/shoreextract" "$root/data/sample/tokyo.b" 139.2 140.4 34.8 35.8 >polygons.txt
"$root/build/wavelace" -d 139.6 35.6 140.1 35.0
echo
echo "Written in $out/:"
ls -l
