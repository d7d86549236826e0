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
mkdir "$out/osm"
(
    cd "$out/osm"
    cells=(139.6 35.6 140.1 35.0)
    "$root/build/shoreextract" -d "$root/data/sample/tokyo_bay_osm.gpkg" "${cells[@]}" >/dev/null 2>&1
    "$root/build/wavelace" -d "${cells[@]}" 2>/dev/null
    "$root/build/wavecheck" -g -o preview_osm.png >/dev/null
)
cp "$out/osm/preview_osm.png" docs/preview_osm.png
echo "Written docs/preview.png, docs/greenwich.png and docs/preview_osm.png"
