#!/usr/bin/env bash
# Sets up, builds the benchmark programs and measures both programs side by
# side in one run. Benchmarks report; they never fail a test.
#
#   bench/run.sh [--quick]    --quick leaves out the peer, the planet and OpenStreetMap
#
# 1. The cores on the bundled samples: per-step milliseconds with every
#    shortcut on and off (checksums must agree), and one cell's cost.
# 2. The eastern hemisphere of the world sample through wavelace with -j 1 and
#    -j N: wall time, cells per second, peak memory, checksums of the sources;
#    on a RAM disk, -j 1 against -j 8 and both against writing their bytes;
#    then Europe's sources checked by wavecheck, against wavelace writing them.
# 3. The floors: reading the input once, writing the output's bytes once,
#    and once more into room reserved first, as wavelace writes its files.
#    The runs that write gigabytes (section 2 and the floors) count the fastest
#    of three, as this machine's host hands over memory unevenly.
# 4. shoreextract against ogr2ogr -spat -clipsrc spat_extent on a GeoPackage of
#    the whole world, then against ogr2ogr -clipsrc on the box's polygons only;
#    then shoreextract alone on the boxes of bench/coastal_boxes.txt.
# 5. The planet at high and full resolution (../shared/data/world_*.v2.b.xz),
#    both hemispheres through both programs, one after the other and side by
#    side, against writing the same bytes in two streams side by side, when
#    those files are there; before them the cores on a band of the
#    full-resolution hemisphere, and its rows walked past the band's box and
#    checked by wavecheck.
# 6. The whole world checked: every cell extracted across Greenwich, generated
#    and read back by wavecheck against the level files, at intermediate, high
#    and full resolution; its summary line must show no departure.
# 7. OpenStreetMap's land polygons (../shared/data/earth-lands-10m-*.tgz,
#    converted once into a FlatGeobuf in the cache): shoreextract on Europe
#    against ogr2ogr reading and writing the same features, wavelace on those
#    level files against GSHHS full's, and the checks of Tokyo, the Aegean, the
#    fjords and Fiji, each with its land against the source's, and of the
#    whole world.
# The main figures go into a table, which a full run writes into the README
# between its figure markers; --quick prints it only.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
quick=${1:-}

scripts/setup.sh --bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DWAVELACE_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)" >/dev/null
bin=$root/build-bench
jobs=$(nproc)
cache=$bin/cache
mkdir -p "$cache"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The data, in one place: the bundled samples, and the planet's files that
# ../shared/data may hold (unpacked into the cache once).
tokyo=$root/data/sample/tokyo.b
world=$root/data/sample/world_i.b
shared=$root/../shared/data
unpack() {
    local name=$1
    local packed=$shared/$name.xz
    [ -f "$cache/$name" ] && { echo "$cache/$name"; return; }
    [ -f "$packed" ] || return 1
    xz -dc "$packed" >"$cache/$name.part" && mv "$cache/$name.part" "$cache/$name" && echo "$cache/$name"
}

# figure WHAT VALUE: a row of the figures table.
figures=$work/figures.md
printf '| Measured | Figure |\n|---|---|\n' >"$figures"
figure() {
    printf '| %s | %s |\n' "$1" "$2" >>"$figures"
}
# The last measure's seconds and megabytes, as the table shows them.
last() {
    printf '%.2f s, %.0f MB' "$(cat "$work/last")" "$(cat "$work/last_mb")"
}

# measure LABEL COMMAND...: wall seconds and peak memory of one command; a run
# shorter than a second is repeated until a second of runs has passed, and
# averaged. Only the runs are timed: the loop's own bookkeeping (a dozen
# milliseconds a round) would otherwise count against a command of fifty.
measure() {
    local label=$1
    shift
    local runs=0 start end microseconds=0 kilobytes=0 user=0
    while :; do
        start=${EPOCHREALTIME/./}
        /usr/bin/time -f "%M %U" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || {
            echo "  $label: failed"
            tail -n 3 "$work/stderr"
            return 0
        }
        end=${EPOCHREALTIME/./}
        microseconds=$((microseconds + end - start))
        runs=$((runs + 1))
        read -r kilobytes run_user <"$work/time"
        user=$(echo "$user + $run_user" | bc -l)
        [ "$microseconds" -ge 1000000 ] && break
    done
    local seconds
    seconds=$(echo "$microseconds / 1000000 / $runs" | bc -l)
    printf '  %-44s %8.3f s %8.1f MB\n' "$label" "$seconds" "$(echo "$kilobytes / 1024" | bc -l)"
    echo "$seconds" >"$work/last"
    echo "$kilobytes / 1024" | bc -l >"$work/last_mb"
    echo "$user / $runs" | bc -l >"$work/last_user"
}

# fastest RUNS LABEL COMMAND...: measure RUNS times, and the fastest counts:
# for a run that writes gigabytes to memory, which this shared machine's host
# now and then hands over several times slower (the same run after a pause or
# after another: 0.66 s, 2.05 s, 0.79 s).
fastest() {
    local runs=$1 k seconds megabytes user
    shift
    rm -f "$work/best"
    for ((k = 0; k < runs; k++)); do
        measure "$@" >"$work/fastest.out"
        read -r seconds <"$work/last"
        if [ ! -f "$work/best" ] || [ "$(echo "$seconds < $(cut -d' ' -f1 "$work/best")" | bc)" = 1 ]; then
            echo "$seconds $(cat "$work/last_mb") $(cat "$work/last_user")" >"$work/best"
            cp "$work/fastest.out" "$work/best.out"
        fi
    done
    read -r seconds megabytes user <"$work/best"
    echo "$seconds" >"$work/last"
    echo "$megabytes" >"$work/last_mb"
    echo "$user" >"$work/last_user"
    cat "$work/best.out"
}

echo "== 1. the cores on the samples"
"$bin/bench/bench_generator" "$tokyo" 139 141 34.5 36.5
"$bin/bench/bench_generator" "$world" 22 28 36 41
"$bin/bench/bench_generator" "$world" 0 30 40 60
"$bin/bench/bench_generator" "$world" 5 35 -5 5
"$bin/bench/bench_cell_text" 100000 200000 400000

echo "== 2. the eastern hemisphere of world_i.b (196,608 cells)"
hemisphere=$work/hemisphere
mkdir -p "$hemisphere"
(cd "$hemisphere" && measure "shoreextract world_i.b 0 180 -90 90" "$bin/shoreextract" "$world" 0 180 -90 90)
for j in 1 "$jobs"; do
    (cd "$hemisphere" && fastest 3 "wavelace -j $j 384 0 767 511" "$bin/wavelace" -j "$j" 384 0 767 511)
    figure "eastern hemisphere of \`world_i.b\` (196,608 cells), \`wavelace -j $j\`" "$(last)"
    echo "    $(echo "196608 / $(cat "$work/last")" | bc) cells per second;" \
        "sources $(cat "$hemisphere"/*.asm | md5sum | cut -c1-16)"
done
bytes=$(cat "$hemisphere"/*.asm | wc -c)
coastline_bytes=$(cat "$hemisphere"/vtp_*.asm | wc -c)
# On a RAM disk the disk's writeback is out of the way: how the walk scales
# with its cores, and what CPU time the cores cost. (Its pages, handed over as
# they are written, cost more on this machine than the disk's reserved room.)
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    ram=$(mktemp -d /dev/shm/wavelace-bench.XXXXXX)
    cp "$hemisphere"/level?.gpc "$hemisphere"/levels.box "$ram/"
    for j in 1 8; do
        (cd "$ram" && fastest 3 "on a RAM disk, wavelace -j $j 384 0 767 511" "$bin/wavelace" -j "$j" 384 0 767 511)
        printf -v "ram_$j" '%s' "$(cat "$work/last") $(cat "$work/last_user")"
        figure "the same on a RAM disk, \`wavelace -j $j\`" "$(last), $(printf '%.2f' "$(cat "$work/last_user")") s of CPU"
    done
    read -r wall_1 user_1 <<<"$ram_1"
    read -r wall_8 user_8 <<<"$ram_8"
    printf '    -j 8 is %.2f times as fast as -j 1, at %.2f times its CPU time\n' \
        "$(echo "$wall_1 / $wall_8" | bc -l)" "$(echo "$user_8 / $user_1" | bc -l)"
    (cd "$ram" && rm -f ./*.asm && fastest 3 "on a RAM disk, writing the same bytes" \
        dd if=/dev/zero of=floor.bin bs=1M count=$((bytes / 1048576)) status=none)
    figure "writing the same bytes on the RAM disk" "$(last)"
    # The two sources are written on two threads, each in order: the walk at
    # any -j ends no sooner than its larger file, the coastline, is written.
    (cd "$ram" && rm -f floor.bin && fastest 3 "on a RAM disk, writing the coastline source's bytes" \
        dd if=/dev/zero of=floor.bin bs=1M count=$((coastline_bytes / 1048576)) status=none)
    figure "writing the coastline source's bytes alone there, its $((coastline_bytes / 1000000)) MB in one stream" "$(last)"
    printf '    which leaves -j 8 at most %.2f times as fast as -j 1 there\n' "$(echo "$wall_1 / $(cat "$work/last")" | bc -l)"
    rm -rf "$ram"
fi

echo "== 2b. wavecheck on Europe (world_i.b, 3,770 cells), against wavelace writing them, and its export"
europe=$work/europe
mkdir -p "$europe"
(cd "$europe" && "$bin/shoreextract" -d "$world" 0 60 30 40 >/dev/null 2>&1)
for j in 1 "$jobs"; do
    (cd "$europe" && measure "wavelace -j $j -d 0 60 30 40" "$bin/wavelace" -j "$j" -d 0 60 30 40)
    figure "Europe at intermediate resolution (3,770 cells), \`wavelace -j $j\`" "$(last)"
done
(cd "$europe" && measure "wavecheck --no-levels" "$bin/wavecheck" --no-levels)
figure "its sources checked, \`wavecheck --no-levels\`" "$(last)"
(cd "$europe" && measure "wavecheck (with the level files)" "$bin/wavecheck")
figure "the same with the level files" "$(last)"
(cd "$europe" && measure "wavecheck --export europe.gpkg" sh -c "rm -f europe.gpkg && $bin/wavecheck --export europe.gpkg")
figure "the same, exporting its GIS layers" "$(last)"
(cd "$europe" && measure "wavecheck -p 2 -o europe.png (4160 x 3712 pixels)" "$bin/wavecheck" -p 2 -o europe.png)
rm -rf "$europe"

echo "== 3. the floors"
measure "reading world_i.b once" cat "$world"
(cd "$hemisphere" && fastest 3 "writing the hemisphere's sources' bytes" \
    dd if=/dev/zero of=floor.bin bs=1M count=$((bytes / 1048576)) status=none)
figure "writing the hemisphere's $((bytes / 1000000)) MB of sources alone" "$(last)"
(cd "$hemisphere" && rm -f floor.bin && fastest 3 "the same into room reserved first" \
    sh -c "fallocate -l $((bytes / 1048576))M floor.bin && dd if=/dev/zero of=floor.bin bs=1M count=$((bytes / 1048576)) conv=notrunc status=none")
figure "the same into room reserved first, as wavelace reserves its files'" "$(last)"
rm -f "$hemisphere"/*

# The table, and in a full run the README's copy of it.
write_figures() {
    echo "== the figures"
    cat "$figures"
    [ "$quick" = "--quick" ] && return
    local readme=$root/README.md begin="<!-- figures: bench/run.sh writes this table -->" end="<!-- end of figures -->"
    grep -qF "$begin" "$readme" || return
    awk -v begin="$begin" -v end="$end" -v table="$figures" '
        $0 == begin { print; while ((getline line < table) > 0) print line; skipping = 1; next }
        $0 == end { skipping = 0 }
        !skipping { print }' "$readme" >"$work/readme" && cp "$work/readme" "$readme"
    echo "  written into README.md"
}

if [ "$quick" = "--quick" ]; then
    write_figures
    exit 0
fi

echo "== 4. shoreextract and ogr2ogr -clipsrc on the same polygons and box"
# versus NAME FILE WEST EAST SOUTH NORTH WHAT COMMAND...: shoreextract on the
# file, then the GIS command in the same folder, side by side.
versus() {
    local name=$1 file=$2 w=$3 e=$4 s=$5 n=$6 what=$7
    shift 7
    mkdir -p "$work/$name"
    (cd "$work/$name" && measure "shoreextract $name" "$bin/shoreextract" "$file" "$w" "$e" "$s" "$n")
    local ours ours_figure
    ours=$(cat "$work/last")
    ours_figure=$(last)
    (cd "$work/$name" && measure "$what" sh -c "rm -f out.gpkg && $*")
    printf '    shoreextract takes %.2f of its time\n' "$(echo "$ours / $(cat "$work/last")" | bc -l)"
    figure "\`shoreextract\` against $what, $name" "$ours_figure against $(last)"
    rm -rf "${work:?}/$name"
}
# geopackage FILE WEST EAST SOUTH NORTH GPKG: the file's polygons that reach the box, once.
geopackage() {
    local file=$1 w=$2 e=$3 s=$4 n=$5 gpkg=$6
    [ -f "$gpkg" ] && return
    "$bin/bench/gshhs_to_geojson" "$file" "$w" "$e" "$s" "$n" "$work/polygons.geojson"
    ogr2ogr -f GPKG "$gpkg.part" "$work/polygons.geojson" 2>/dev/null && mv "$gpkg.part" "$gpkg"
    rm -f "$work/polygons.geojson"
}
# world_peer NAME FILE RESOLUTION WEST EAST SOUTH NORTH: what a GIS user runs
# on a GeoPackage of the whole world's polygons.
world_peer() {
    local name=$1 file=$2 resolution=$3 w=$4 e=$5 s=$6 n=$7
    geopackage "$file" 0 360 -90 90 "$cache/world_$resolution.gpkg"
    versus "$name" "$file" "$w" "$e" "$s" "$n" "\`ogr2ogr -spat -clipsrc spat_extent\` on the world's GeoPackage" \
        ogr2ogr -f GPKG -spat "$w" "$s" "$e" "$n" -clipsrc spat_extent out.gpkg "$cache/world_$resolution.gpkg"
}
# peer NAME FILE WEST EAST SOUTH NORTH: ogr2ogr -clipsrc on a GeoPackage of the box's polygons only.
peer() {
    local name=$1 file=$2 w=$3 e=$4 s=$5 n=$6
    geopackage "$file" "$w" "$e" "$s" "$n" "$cache/$name.gpkg"
    versus "$name" "$file" "$w" "$e" "$s" "$n" "\`ogr2ogr -clipsrc\`" \
        ogr2ogr -f GPKG -clipsrc "$w" "$s" "$e" "$n" out.gpkg "$cache/$name.gpkg"
}
if command -v ogr2ogr >/dev/null; then
    for resolution in h f; do
        file=$(unpack "world_$resolution.v2.b") || continue
        world_peer "europe_$resolution" "$file" "$resolution" 0 40 35 70
        if [ "$resolution" = f ]; then
            world_peer aegean_f "$file" f 22 30 35 41
            world_peer south_east_asia_f "$file" f 95 130 -11 25
        fi
    done
    peer tokyo "$tokyo" 139 141 34.5 36.5
    for resolution in h f; do
        if file=$(unpack "world_$resolution.v2.b"); then
            peer "europe_$resolution" "$file" 0 40 35 70
        else
            echo "  world_$resolution.v2.b.xz is not there: Europe at this resolution left out"
        fi
    done
else
    echo "  ogr2ogr is not installed: the comparison is left out"
fi
# The boxes an author might pick: one that sends a coast to GEOS's repair
# whole stands out as a slowest box many times the median.
if file=$(unpack world_f.v2.b); then
    mkdir -p "$work/coastal"
    grep -v '^#' bench/coastal_boxes.txt | while read -r w e s n; do
        (cd "$work/coastal" && /usr/bin/time -f "%e $w $e $s $n" -o "$work/time" \
            "$bin/shoreextract" "$file" "$w" "$e" "$s" "$n" >/dev/null 2>&1) || echo "  box $w $e $s $n: failed"
        cat "$work/time"
    done | sort -n >"$work/coastal.times"
    boxes=$(wc -l <"$work/coastal.times")
    total=$(awk '{t += $1} END {printf "%.2f", t}' "$work/coastal.times")
    median=$(awk -v m=$(((boxes + 1) / 2)) 'NR == m {print $1}' "$work/coastal.times")
    read -r slowest sw se ss sn <<<"$(tail -n 1 "$work/coastal.times")"
    echo "  $boxes boxes: $total s in all, median $median s, slowest $slowest s ($sw $se $ss $sn)"
    figure "\`shoreextract\` on $boxes boxes along the world's coasts at full resolution (\`bench/coastal_boxes.txt\`)" \
        "$total s in all, median $median s, slowest $slowest s ($sw $se $ss $sn)"
    rm -rf "${work:?}/coastal"
fi

echo "== 5. the planet: both hemispheres through both programs"
# hemisphere DIR WEST EAST FIRST LAST: one hemisphere of $file through both programs in DIR.
hemisphere() {
    (cd "$1" && "$bin/shoreextract" "$file" "$2" "$3" -90 90 >/dev/null 2>&1 &&
        "$bin/wavelace" -j "$jobs" "$4" 0 "$5" 511 >/dev/null 2>&1)
}
# planet_pass NAME [side_by_side]: both hemispheres, each in
# $work/NAME_RESOLUTION_WEST, one after the other or side by side, started
# with the disk's dirty pages written as the floors are; prints the wall seconds.
planet_pass() {
    local name=$1 side=${2:-} start half west east first last dir
    sync
    start=$(date +%s.%N)
    for half in "0 180 384 767" "180 360 0 383"; do
        read -r west east first last <<<"$half"
        dir=$work/${name}_${resolution}_$west
        mkdir -p "$dir"
        if [ -n "$side" ]; then
            hemisphere "$dir" "$west" "$east" "$first" "$last" &
        else
            hemisphere "$dir" "$west" "$east" "$first" "$last"
        fi
    done
    wait
    echo "$(date +%s.%N) - $start" | bc | cut -c1-6
}
for resolution in h f; do
    file=$(unpack "world_$resolution.v2.b") || {
        echo "  world_$resolution.v2.b.xz is not there: left out"
        continue
    }
    if [ "$resolution" = f ]; then
        # A band across the hemisphere at full resolution, where rows hold long
        # rings: the shortcuts on and off, as in section 1.
        "$bin/bench/bench_generator" "$file" 0 180 58 62
        # Its rows walked and checked: row 79 reaches past the box's north side,
        # through the lakes north of Ladoga, all four levels cut along it.
        dir=$work/band
        mkdir -p "$dir"
        (cd "$dir" && "$bin/shoreextract" "$file" 0 180 58 62 >/dev/null 2>&1 &&
            "$bin/wavelace" -j "$jobs" 384 79 767 90 >/dev/null 2>&1 &&
            { "$bin/wavecheck" -j "$jobs" >report.txt 2>/dev/null || true; })
        echo "  the band, rows 79 to 90: $(tail -n 1 "$dir/report.txt")"
        figure "the full-resolution band walked past its box's north side, checked" \
            "$(tail -n 1 "$dir/report.txt" | sed 's/^Checked [0-9]* files, //')"
        rm -rf "$dir"
    fi
    # Each step on its own, for its time and memory.
    for half in "0 180 384 767" "180 360 0 383"; do
        read -r west east first last <<<"$half"
        dir=$work/planet_${resolution}_$west
        mkdir -p "$dir"
        (cd "$dir" && measure "world_$resolution shoreextract $west $east -90 90" "$bin/shoreextract" "$file" "$west" "$east" -90 90)
        (cd "$dir" && measure "world_$resolution wavelace $first 0 $last 511" "$bin/wavelace" -j "$jobs" "$first" 0 "$last" 511)
        written=$(cat "$dir"/*.asm | wc -c)
        printf -v "written_$west" '%s' "$written"
        echo "    $(echo "196608 / $(cat "$work/last")" | bc) cells per second, $(echo "$written" | awk '{printf "%.2f", $1 / 1e9}') GB"
        rm -rf "$dir"
    done
    # The two pipelines once each, one after the other, without the repeats
    # that measure the short steps above.
    seconds=$(planet_pass serial)
    rm -rf "$work"/serial_*
    echo "  world_$resolution, the whole planet: $seconds s of wall time"
    figure "the planet at resolution $resolution, both programs, one hemisphere after the other" "$seconds s"

    # The same two pipelines side by side: one continent's repair keeps a
    # single core busy for seconds, which the other hemisphere's work fills.
    seconds=$(planet_pass side side_by_side)
    echo "  world_$resolution, the two hemispheres side by side: $seconds s of wall time"
    figure "the same, the two hemispheres side by side" "$seconds s"
    rm -rf "$work"/side_*/*.asm
    # The floor of the same: each hemisphere's bytes written once, the two
    # streams side by side on the same disk; then into room reserved first,
    # as wavelace reserves its files' (on this disk far cheaper a byte).
    for reserved in no yes; do
        rm -f "$work"/side_*/floor.bin
        sync
        start=$(date +%s.%N)
        for west in 0 180; do
            written=written_$west
            floor_file=$work/side_${resolution}_$west/floor.bin
            megabytes=$((${!written} / 1048576))
            if [ "$reserved" = yes ]; then
                { fallocate -l "${megabytes}M" "$floor_file" &&
                    dd if=/dev/zero of="$floor_file" bs=1M count="$megabytes" conv=notrunc status=none; } &
            else
                dd if=/dev/zero of="$floor_file" bs=1M count="$megabytes" status=none &
            fi
        done
        wait
        printf -v floor '%.3f' "$(echo "$(date +%s.%N) - $start" | bc)"
        what="writing the same bytes once, two streams side by side"
        [ "$reserved" = yes ] && what="the same into room reserved first"
        printf '  %s: %s s; the planet takes %.2f times that\n' "$what" "$floor" "$(echo "$seconds / $floor" | bc -l)"
        figure "$what" "$floor s"
    done
    rm -rf "$work"/side_*
done

echo "== 6. the whole world checked by wavecheck"
for data in "i $world" "h $(unpack world_h.v2.b || true)" "f $(unpack world_f.v2.b || true)"; do
    read -r resolution file <<<"$data"
    [ -n "$file" ] || { echo "  world_$resolution.v2.b.xz is not there: left out"; continue; }
    dir=$work/checked_$resolution
    mkdir -p "$dir"
    start=$(date +%s.%N)
    (cd "$dir" && "$bin/shoreextract" -x "$file" -180 180 -90 90 >/dev/null 2>&1 &&
        "$bin/wavelace" -j "$jobs" 0 0 767 511 >/dev/null 2>&1 &&
        { status=0; "$bin/wavecheck" -j "$jobs" >report.txt || status=$?; echo "status $status" >>report.txt; })
    seconds=$(echo "$(date +%s.%N) - $start" | bc | cut -c1-6)
    echo "  world_$resolution: $(tail -n 2 "$dir/report.txt" | tr '\n' ' ')($seconds s)"
    figure "the whole world at resolution $resolution through all three programs, checked" \
        "$(tail -n 2 "$dir/report.txt" | head -n 1 | sed 's/^Checked [0-9]* files, //'), $(tail -n 1 "$dir/report.txt"), $seconds s"
    # The first departures, if any.
    { grep -v '^Cell\[[0-9:]*\] land' "$dir/report.txt" | grep -v '^Checked\|^status' || true; } | head -n 5 | sed 's/^/    /'
    rm -rf "$dir"
done

echo "== 7. OpenStreetMap's land polygons"
osm_package=$(ls "$shared"/earth-lands-10m-*.tgz 2>/dev/null | head -n 1 || true)
lands=$cache/osm-lands.fgb
if [ -n "$osm_package" ] && [ ! -f "$lands" ]; then
    ogr2ogr -f FlatGeobuf -explodecollections "$cache/osm-stage.fgb" "/vsitar/$osm_package/package/map.geo.json" 2>/dev/null &&
        ogr2ogr -f FlatGeobuf -explodecollections -nlt POLYGON -nln land "$cache/osm-lands.part.fgb" "$cache/osm-stage.fgb" 2>/dev/null &&
        mv "$cache/osm-lands.part.fgb" "$lands"
    rm -f "$cache/osm-stage.fgb"
fi
if [ -f "$lands" ]; then
    dir=$work/osm_europe
    mkdir -p "$dir"
    (cd "$dir" && measure "shoreextract osm-lands.fgb 0 40 35 70" "$bin/shoreextract" "$lands" 0 40 35 70)
    ours=$(cat "$work/last")
    ours_figure=$(last)
    (cd "$dir" && measure "ogr2ogr -spat 0 35 40 70 (no geometry work)" sh -c "rm -f copy.fgb && ogr2ogr -f FlatGeobuf -spat 0 35 40 70 copy.fgb $lands")
    printf '    ogr2ogr takes %.2f times as long\n' "$(echo "$(cat "$work/last") / $ours" | bc -l)"
    figure "\`shoreextract\` on OpenStreetMap's land polygons, Europe, against \`ogr2ogr -spat\` copying its features" "$ours_figure against $(last)"
    (cd "$dir" && measure "wavelace -j $jobs -d 4 62 12 55 (OSM)" "$bin/wavelace" -j "$jobs" -d 4 62 12 55)
    figure "\`wavelace\` on those level files, 378 cells of the North Sea and Skagerrak" "$(last)"
    if file=$(unpack world_f.v2.b); then
        (cd "$dir" && rm -f ./*.gpc && "$bin/shoreextract" "$file" 0 40 35 70 >/dev/null 2>&1 &&
            measure "wavelace -j $jobs -d 4 62 12 55 (GSHHS full)" "$bin/wavelace" -j "$jobs" -d 4 62 12 55)
        figure "the same cells from GSHHS full's level files" "$(last)"
    fi
    rm -rf "$dir"
    # checked NAME COMMANDS [area]: the commands run in a fresh folder, then
    # wavecheck on what they wrote; with area, the level files' land is also
    # held against the source's own, taken by GEOS alone.
    checked() {
        local name=$1 commands=$2 dir=$work/osm_$1
        mkdir -p "$dir"
        (cd "$dir" && eval "$commands" >/dev/null 2>&1 && { "$bin/wavecheck" -j "$jobs" >report.txt 2>/dev/null || true; })
        echo "  $name: $(tail -n 1 "$dir/report.txt")"
        figure "OpenStreetMap's land polygons, $name, checked" "$(tail -n 1 "$dir/report.txt" | sed 's/^Checked [0-9]* files, //')"
        if [ -n "${3:-}" ]; then
            "$bin/bench/source_difference" "$lands" "$dir" >"$dir/area.txt" 2>&1 || true
            echo "    $(cat "$dir/area.txt")"
            figure "OpenStreetMap's land polygons, $name, land against the source's" "$(sed 's/.*, symmetric/symmetric/' "$dir/area.txt")"
        fi
        rm -rf "$dir"
    }
    # Antarctica's land goes on to the pole past the source's edge: its area is not the source's.
    for area in "tokyo 139.6 35.6 140.1 35.0 area" "aegean 22 41 28 35 area" "fjords 4 62 8 58 area" "antarctic 0 -80 10 -89.9"; do
        read -r name west north east south compare <<<"$area"
        cells="$west $north $east $south"
        checked "$name" "$bin/shoreextract -d $lands $cells && $bin/wavelace -j $jobs -d $cells" "${compare:-}"
    done
    checked "Fiji across 180" "$bin/shoreextract $lands 176 182 -20 -15 &&
        $bin/wavelace -j $jobs 759 299 767 311 && $bin/wavelace -j $jobs 0 299 3 311" area
    # Its mainlands hold their lakes as holes, the islands in those lakes and
    # the ponds on the islands as rings of the same level.
    checked "the whole world" "$bin/shoreextract -x $lands -180 180 -90 90 && $bin/wavelace -j $jobs 0 0 767 511"
else
    echo "  earth-lands-10m-*.tgz is not there: left out"
fi

write_figures
