#!/usr/bin/env bash
# Damaged and hostile input, one row per case: each runs a good extraction and
# generation first, then the hostile command in the same directory, and checks
# its exit status, the last line of its standard error, that the good run's
# files are unchanged and that no temporary file is left behind.
#
#   hostile_inputs.sh BIN_DIR SAMPLE_DIR
set -u
bin=$1
sample=$2
failures=0
cases=0

good_run() {
    "$bin/shoreextract" "$sample/tokyo.b" 139.75 139.95 35.45 35.6 >polygons.txt 2>/dev/null &&
        "$bin/wavelace" -d 139.8 35.55 2>/dev/null
}

# check NAME STATUS MESSAGE SETUP COMMAND
check() {
    local name=$1 status=$2 message=$3 setup=$4 command=$5
    cases=$((cases + 1))
    local work
    work=$(mktemp -d)
    (
        cd "$work" || exit 1
        good_run || { echo "good run failed"; exit 1; }
        md5sum level?.gpc compile.bat *.asm >before.md5
        eval "$setup"
        (eval "$command") >stdout 2>stderr </dev/null
        actual=$?
        problems=""
        [ "$actual" = "$status" ] || problems+="status $actual, expected $status; "
        last=$(tail -n 1 stderr)
        [ "$last" = "$message" ] || problems+="stderr ends with '$last', expected '$message'; "
        md5sum --quiet -c before.md5 >/dev/null 2>&1 || problems+="files of the good run changed; "
        leftovers=$(ls -A | grep -E '\.tmp-' || true)
        [ -z "$leftovers" ] || problems+="temporary files left: $leftovers; "
        [ -z "$problems" ] || { echo "$problems"; exit 1; }
    )
    local result=$?
    rm -rf "$work"
    if [ $result -eq 0 ]; then
        echo "ok: $name"
    else
        echo "FAILED: $name"
        failures=$((failures + 1))
    fi
}

# shoreextract
check "empty shoreline file" 1 "Unknown shoreline file format: empty.b" \
    ": >empty.b" "$bin/shoreextract empty.b 139.75 139.95 35.45 35.6"
check "a device that reads as endless zeros" 1 "Unknown shoreline file format: /dev/zero" \
    "" "$bin/shoreextract /dev/zero 139.75 139.95 35.45 35.6"
check "a directory for a shoreline file" 1 "Can't open file: ." \
    "" "$bin/shoreextract . 139.75 139.95 35.45 35.6"
check "standard output on a full disk" 1 "Can't write standard output" \
    "" "$bin/shoreextract $sample/tokyo.b 139.75 139.95 35.45 35.6 >/dev/full"
check "a box that collapses in the western shift" 1 "Invalid lat/lon." \
    "" "$bin/shoreextract $sample/tokyo.b -1e-20 0 50 52"
check "a shoreline file cut inside its first header" 1 "Unknown shoreline file format: cut.b" \
    "head -c 20 $sample/tokyo.b >cut.b" "$bin/shoreextract cut.b 139.75 139.95 35.45 35.6"
check "a box corner that is no number" 1 "Invalid lat/lon." \
    "" "$bin/shoreextract $sample/tokyo.b nan 139.95 35.45 35.6"
check "an empty box corner" 1 "Invalid lat/lon." \
    "" "$bin/shoreextract $sample/tokyo.b 139.75 139.95 '' 35.6"
check "a skip id that is no number" 1 "Invalid polygon id: x" \
    "" "$bin/shoreextract -i x $sample/tokyo.b 139.75 139.95 35.45 35.6"
check "a number of jobs past int" 1 "Invalid number of jobs: 99999999999" \
    "" "$bin/shoreextract -j 99999999999 $sample/tokyo.b 139.75 139.95 35.45 35.6"
# Vector sources
check "a GeoJSON file cut short" 1 "Unknown shoreline file format: cut.geojson" \
    "printf '{\"type\": \"FeatureCollection\", \"features\": [{\"type\": \"Fea' >cut.geojson" \
    "$bin/shoreextract cut.geojson 139.75 139.95 35.45 35.6"
check "a GeoJSON file of points only" 1 "No polygon layer in points.geojson" \
    "printf '{\"type\": \"FeatureCollection\", \"features\": [{\"type\": \"Feature\", \"properties\": {}, \"geometry\": {\"type\": \"Point\", \"coordinates\": [139.8, 35.5]}}]}' >points.geojson" \
    "$bin/shoreextract points.geojson 139.75 139.95 35.45 35.6"
check "a GeoPackage cut in half" 1 "Unknown shoreline file format: cut.gpkg" \
    "head -c 70000 $sample/tokyo_bay_osm.gpkg >cut.gpkg" "$bin/shoreextract cut.gpkg 139.75 139.95 35.45 35.6"
check "a layer that is not there" 1 "No layer sea in $sample/tokyo_bay_osm.gpkg" \
    "" "$bin/shoreextract -l sea $sample/tokyo_bay_osm.gpkg 139.75 139.95 35.45 35.6"
check "a GSHHS option for a vector source" 1 "Option -i (--skip-id) applies to GSHHS files only" \
    "" "$bin/shoreextract -i 3 $sample/tokyo_bay_osm.gpkg 139.75 139.95 35.45 35.6"
check "a minimum area that is no number" 1 "Invalid minimum area: x" \
    "" "$bin/shoreextract -m x $sample/tokyo_bay_osm.gpkg 139.75 139.95 35.45 35.6"

# wavelace
for args in "-d nan nan" "-d inf -inf" "-d '' ''" "'' ''" "-d 1e999 35.55"; do
    check "cells that are no number: $args" 1 "Invalid u (longitude) value" "" "$bin/wavelace $args"
done
check "a latitude that is no number" 1 "Invalid v (latitude) value" "" "$bin/wavelace -d 139.8 north"
for width in abc -5 99999999999; do
    check "a texture width of $width" 1 "Invalid texture width: $width" "" "$bin/wavelace -w $width -d 139.8 35.55"
done
check "a level file that is a pipe without a writer" 1 "Not a regular file: level3.gpc" \
    "mv level3.gpc keep; mkfifo level3.gpc" \
    "timeout 20 $bin/wavelace -d 139.8 35.55; status=\$?; rm level3.gpc; mv keep level3.gpc; exit \$status"
check "a level file that is endless zeros" 1 "Not a regular file: level2.gpc" \
    "mv level2.gpc keep; ln -s /dev/zero level2.gpc" \
    "timeout 20 $bin/wavelace -d 139.8 35.55; status=\$?; rm level2.gpc; mv keep level2.gpc; exit \$status"
check "a box file that is a pipe without a writer" 1 "Not a regular file: levels.box" \
    "mv levels.box keep; mkfifo levels.box" \
    "timeout 20 $bin/wavelace -d 139.8 35.55; status=\$?; rm levels.box; mv keep levels.box; exit \$status"
check "a landwidth that is no number" 1 "Invalid landwidth: wide" "" "$bin/wavelace -l wide -d 139.8 35.55"
check "a coordinate of 1e224 in a level file" 1 \
    "Invalid level file: level1.gpc, line 3: the point lies outside longitudes -360..720 and latitudes -90..90" \
    "cp level1.gpc keep; printf '1\n3\n1e224 35\n139.8 35.5\n139.9 35.6\n' >level1.gpc" \
    "$bin/wavelace -d 139.8 35.55; status=\$?; cp keep level1.gpc; exit \$status"
check "a level file that is not text" 1 "Invalid level file: level2.gpc, line 1: a ring count was expected" \
    "cp level2.gpc keep; head -c 200 $sample/tokyo.b >level2.gpc" \
    "$bin/wavelace -d 139.8 35.55; status=\$?; cp keep level2.gpc; exit \$status"
check "a source that cannot be created after the other was written" 1 "Can't create file: vtp_682_154_682_154.asm" \
    "mv vtp_682_154_682_154.asm keep; mkdir vtp_682_154_682_154.asm" \
    "$bin/wavelace -d 139.8 35.55; status=\$?; rmdir vtp_682_154_682_154.asm; mv keep vtp_682_154_682_154.asm; \
     exit \$status"
check "a build script that cannot be written" 1 "Can't open file: compile.bat" \
    "mv compile.bat keep; mkdir compile.bat" \
    "$bin/wavelace -d 139.8 35.55; status=\$?; rmdir compile.bat; mv keep compile.bat; exit \$status"

# wavecheck
check "an empty level directory" 1 "Invalid level directory: an empty name" "" "$bin/wavecheck -l ''"
check "an empty picture name" 1 "Invalid picture file: an empty name" "" "$bin/wavecheck -o ''"
check "a level file that is a dangling link" 1 "Can't open file: ./level1.gpc" \
    "mv level1.gpc keep; ln -s nowhere level1.gpc" \
    "$bin/wavecheck; status=\$?; rm level1.gpc; mv keep level1.gpc; exit \$status"

echo "$((cases - failures)) passed, $failures failed"
[ $failures -eq 0 ]
