#!/usr/bin/env bash
# Makes the README's pictures: the demo's (docs/preview.png) and one run across
# Greenwich on the world sample (docs/greenwich.png).
set -euo pipefail
cd "$(dirname "$0")/.."

root=$(pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
scripts/demo.sh "$out" >/dev/null
mkdir -p docs
cp "$out/preview.png" docs/preview.png
mkdir "$out/greenwich"
(
    cd "$out/greenwich"
    "$root/build/shoreextract" -x -d "$root/data/sample/world_i.b" -2 52 2 50 >/dev/null 2>&1
    "$root/build/wavelace" -d 358 52 2 50 2>/dev/null
    "$root/build/wavecheck" -g -p 4 -o greenwich.png >/dev/null
)
cp "$out/greenwich/greenwich.png" docs/greenwich.png
echo "Written docs/preview.png and docs/greenwich.png"
