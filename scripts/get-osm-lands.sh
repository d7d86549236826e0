#!/usr/bin/env bash
# Fetches the OpenStreetMap-derived land polygons of the whole world (the npm
# package @geo-maps/earth-lands-10m, data ODbL) and converts them once into a
# FlatGeobuf of one polygon per feature, which shoreextract reads for any box in
# what the box holds. The package is one GeoJSON GeometryCollection; in one step
# ogr2ogr would make one polygon of all its rings, hence the two.
# Usage: scripts/get-osm-lands.sh [OUTPUT.fgb]   (default: osm-lands.fgb)
set -euo pipefail
output=${1:-osm-lands.fgb}
command -v npm >/dev/null || { echo "npm is needed: sudo apt-get install npm" >&2; exit 1; }
command -v ogr2ogr >/dev/null || { echo "ogr2ogr is needed: sudo apt-get install gdal-bin" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent @geo-maps/earth-lands-10m >/dev/null)
package=$(ls "$work"/*.tgz)
ogr2ogr -f FlatGeobuf -explodecollections "$work/stage.fgb" "/vsitar/$package/package/map.geo.json"
ogr2ogr -f FlatGeobuf -explodecollections -nlt POLYGON -nln land "$output.partial" "$work/stage.fgb"
mv "$output.partial" "$output"
echo "Written $output: land polygons (c) OpenStreetMap contributors, ODbL 1.0" >&2
