#!/usr/bin/env bash
# Sets up, builds and runs the main job on the bundled Tokyo Bay sample:
# shoreextract for the cells over the bay, wavelace for those cells, then
# wavecheck, which checks the sources against the level files, draws them and
# writes them as GIS layers.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh
root=$(pwd)
out=${1:-demo-output}
mkdir -p "$out"
cd "$out"
# The same cell rectangle for both programs, so that the extracted box covers every cell.
cells=(139.6 35.6 140.1 35.0)
"$root/build/shoreextract" -d "$root/data/sample/tokyo.b" "${cells[@]}" >polygons.txt
"$root/build/wavelace" -d "${cells[@]}"
"$root/build/wavecheck" -g -o preview.png --export preview.gpkg
# The same cells from the bundled cut of OpenStreetMap's land polygons.
mkdir -p osm
(cd osm && "$root/build/shoreextract" -d "$root/data/sample/tokyo_bay_osm.gpkg" "${cells[@]}" >/dev/null &&
    "$root/build/wavelace" -d "${cells[@]}" && "$root/build/wavecheck" -g -o preview.png)
echo
echo "Written in $out/:"
ls -l
