#!/usr/bin/env bash
# Interrupted runs, stale temporaries and two runs in one directory, with the
# real programs: a run ended by SIGINT, SIGTERM or SIGHUP ends as the signal
# would, removes its temporaries and leaves the previous run's files as they
# were; the next run removes what a killed run left; a second run in a
# directory that a run holds is refused.
#
#   signals_test.sh BIN_DIR SAMPLE_DIR
set -u
bin=$1
sample=$2
failures=0
cases=0
work=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$work" "$logs"' EXIT

result() {
    cases=$((cases + 1))
    if [ -z "$2" ]; then
        echo "ok: $1"
    else
        echo "FAILED: $1: $2"
        failures=$((failures + 1))
    fi
}

# Waits until a file matching the pattern exists, up to 30 seconds; false when
# the process ended first.
await() {
    local pattern=$1 pid=$2
    for _ in $(seq 6000); do
        compgen -G "$pattern" >/dev/null && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.005
    done
    return 1
}

# interrupt NAME SIGNAL PATTERN COMMAND: runs COMMAND in the background, sends
# the signal once a temporary matching PATTERN is there, and checks the end.
interrupt() {
    local name=$1 signal=$2 pattern=$3 command=$4
    md5sum level?.gpc levels.box compile.bat ./*.asm 2>/dev/null | sort >"$logs/before.md5"
    local listing
    listing=$(ls)
    # With job control, as from a terminal: a background job would ignore SIGINT.
    set -m
    $command >/dev/null 2>"$logs/stderr" &
    local pid=$!
    set +m
    local problems=""
    if await "$pattern" $pid; then
        kill -s "$signal" $pid
        wait $pid 2>/dev/null
        local status=$?
        local expected=$((128 + $(kill -l "$signal")))
        [ $status = $expected ] || problems+="status $status, expected $expected; "
        md5sum level?.gpc levels.box compile.bat ./*.asm 2>/dev/null | sort | cmp -s - "$logs/before.md5" ||
            problems+="the previous run's files changed; "
        [ "$(ls)" = "$listing" ] || problems+="files left: $(comm -13 <(echo "$listing") <(ls) | head -3 | tr '\n' ' '); "
    else
        wait $pid
        problems+="the run ended before a temporary was seen"
    fi
    result "$name" "$problems"
}

cd "$work" || exit 1
"$bin/shoreextract" -x "$sample/world_i.b" -10 100 20 70 >/dev/null 2>&1 &&
    "$bin/wavelace" -s -d 0 52 1 51 2>/dev/null || { echo "the first runs failed"; exit 1; }

interrupt "wavelace -s ended by SIGINT" INT 'lwm_*.asm.tmp-*' "$bin/wavelace -s -j 2 384 80 500 140"
# Rectangles that take most of a second even on many cores, so that the run is
# still going when the signal comes.
interrupt "wavelace ended by SIGTERM while it streams" TERM 'vtp_*.asm.tmp-*' "$bin/wavelace -j 2 384 60 520 200"
interrupt "wavelace ended by SIGHUP" HUP 'vtp_*.asm.tmp-*' "$bin/wavelace -j 1 384 60 520 200"
# shoreextract writes its level files at the end: the world at one job.
for attempt in 1 2 3; do
    before=$failures
    interrupt "shoreextract ended by SIGINT while it writes (try $attempt)" INT 'level?.gpc.tmp-*' \
        "$bin/shoreextract -j 1 -x $sample/world_i.b -180 180 -90 90"
    [ $failures = "$before" ] && break
    [ $attempt -lt 3 ] && failures=$before && cases=$((cases - 1))
done

# What a killed run left is removed by the next run; other files stay.
touch lwm_1_2.asm.tmp-0badf00d compile.bat.tmp-12345678 level2.gpc.tmp-deadbeef notes.txt.tmp-12345678 \
    lwm_1_2.asm.tmp-old
"$bin/wavelace" -s -d 0 52 1 51 >/dev/null 2>&1
left=$(ls lwm_1_2.asm.tmp-0badf00d compile.bat.tmp-12345678 2>/dev/null)
kept=$(ls level2.gpc.tmp-deadbeef notes.txt.tmp-12345678 lwm_1_2.asm.tmp-old 2>/dev/null | wc -l)
result "wavelace removes the temporaries of a killed run" "$([ -z "$left" ] && [ "$kept" = 3 ] || echo "left: $left, kept $kept of 3")"
"$bin/shoreextract" -x "$sample/world_i.b" -10 100 20 70 >/dev/null 2>&1
result "shoreextract removes the temporaries of a killed run" \
    "$([ ! -e level2.gpc.tmp-deadbeef ] && [ -e notes.txt.tmp-12345678 ] || echo "level2.gpc.tmp-deadbeef left")"
touch p.png.tmp-cafe0123
"$bin/wavecheck" -L -o p.png lwm_384_109.asm >/dev/null 2>&1
result "wavecheck removes its picture's temporaries of a killed run" \
    "$([ ! -e p.png.tmp-cafe0123 ] && [ -e p.png ] || echo "p.png.tmp-cafe0123 left")"
rm -f notes.txt.tmp-12345678 lwm_1_2.asm.tmp-old

# A second run in a directory that a run holds.
md5sum level?.gpc compile.bat ./*.asm | sort >before.md5
for command in "$bin/wavelace -s -d 0 52 1 51" "$bin/shoreextract $sample/tokyo.b 139.75 139.95 35.45 35.6" \
    "$bin/wavecheck"; do
    problems=""
    flock -n . sleep 3 &
    holder=$!
    sleep 0.3
    $command >/dev/null 2>stderr
    status=$?
    [ $status = 1 ] || problems+="status $status; "
    message="Another run is writing in this directory; try again when it has ended"
    [ "$(tail -n 1 stderr)" = "$message" ] || problems+="stderr ends with '$(tail -n 1 stderr)'; "
    md5sum level?.gpc compile.bat ./*.asm | sort | cmp -s - before.md5 || problems+="files changed; "
    kill $holder 2>/dev/null
    wait $holder 2>/dev/null
    result "refused while another run holds the directory: ${command##*/}" "$problems"
done

echo "$((cases - failures)) passed, $failures failed"
[ $failures -eq 0 ]
