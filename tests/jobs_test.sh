#!/usr/bin/env bash
# The number of jobs changes nothing a user can see: the same runs of each
# program with -j 1 and -j 4 write byte-identical files, standard output and
# standard error, also when they fail.
#
#   jobs_test.sh BIN_DIR SAMPLE_DIR
set -u
bin=$1
sample=$2
failures=0
cases=0
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# same NAME SETUP COMMAND: COMMAND has {jobs} where the job count goes.
same() {
    local name=$1 setup=$2 command=$3
    cases=$((cases + 1))
    for jobs in 1 4; do
        local dir=$root/$cases-$jobs
        mkdir -p "$dir"
        (cd "$dir" && eval "$setup" && (eval "${command//\{jobs\}/$jobs}") >stdout 2>stderr </dev/null; echo $? >status)
    done
    if diff -r "$root/$cases-1" "$root/$cases-4" >"$root/diff" 2>&1; then
        echo "ok: $name ($(cat "$root/$cases-1/status"))"
    else
        echo "FAILED: $name"
        head -n 20 "$root/diff"
        failures=$((failures + 1))
    fi
}

extract="$bin/shoreextract $sample/world_i.b 0 16 44 60 >polygons.txt 2>/dev/null"
same "western Europe, one pair of sources" "$extract" "$bin/wavelace -j {jobs} -d 0.5 59.5 15.5 44.5"
same "western Europe, a pair per cell" "$extract" "$bin/wavelace -j {jobs} -s -d 0.5 59.5 6 50"
same "Tokyo Bay" "$bin/shoreextract $sample/tokyo.b 139.75 139.95 35.45 35.6 >polygons.txt 2>/dev/null" \
    "$bin/wavelace -j {jobs} -d 139.8 35.55"
same "a source that cannot be created in the middle of a split run" "$extract; mkdir vtp_390_105.asm" \
    "$bin/wavelace -j {jobs} -s -d 0.5 59.5 6 50"
same "a level file that cannot be repaired or read" "$extract; echo 1 >level3.gpc" \
    "$bin/wavelace -j {jobs} -d 0.5 59.5 6 50"

same "shoreextract, the eastern hemisphere" "" "$bin/shoreextract -j {jobs} $sample/world_i.b 0 180 -90 90"
same "shoreextract, across Greenwich" "" "$bin/shoreextract -j {jobs} -x $sample/world_i.b -6 6 42 56"
same "shoreextract, Tokyo Bay at full resolution" "" "$bin/shoreextract -j {jobs} $sample/tokyo.b 139 141 34.5 36.5"
same "shoreextract, the OpenStreetMap cut of Tokyo Bay" "" "$bin/shoreextract -j {jobs} $sample/tokyo_bay_osm.gpkg 139.2 140.2 34.8 35.9"
same "wavelace on level files from OpenStreetMap" "$bin/shoreextract $sample/tokyo_bay_osm.gpkg 139.2 140.2 34.8 35.9 >/dev/null 2>&1" \
    "$bin/wavelace -j {jobs} -d 139.6 35.6 140.1 35.0"
same "wavecheck on western Europe" "$extract; $bin/wavelace -d 0.5 59.5 15.5 44.5 2>/dev/null" \
    "$bin/wavecheck -j {jobs}"

echo "$((cases - failures)) passed, $failures failed"
[ $failures -eq 0 ]
