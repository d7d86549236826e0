#!/usr/bin/env bash
# Runs one golden case: copies the case's input/ into a fresh directory, runs
# each line of its cmd there (program name first, {sample} standing for the
# bundled sample folder) and compares standard output, standard error, the exit
# statuses and every file the run wrote with expected/, byte for byte.
# With --update it writes expected/ instead.
set -u
bin_dir=$1
sample_dir=$2
case_dir=$3
mode=${4:-check}

work=$(mktemp -d)
actual=$(mktemp -d)
trap 'rm -rf "$work" "$actual"' EXIT
[ -d "$case_dir/input" ] && cp -R "$case_dir/input/." "$work/"
: >"$actual/stdout"
: >"$actual/stderr"
: >"$actual/status"

while IFS= read -r line || [ -n "$line" ]; do
    [ -z "$line" ] && continue
    line=${line//\{sample\}/$sample_dir}
    eval "set -- $line"
    (cd "$work" && PATH="$bin_dir:$PATH" "$@" </dev/null >>"$actual/stdout" 2>>"$actual/stderr")
    echo $? >>"$actual/status"
done <"$case_dir/cmd"

# Every file that is not an untouched input is output.
for file in "$work"/* "$work"/.[!.]*; do
    [ -f "$file" ] || continue
    name=$(basename "$file")
    if [ -f "$case_dir/input/$name" ] && cmp -s "$file" "$case_dir/input/$name"; then
        continue
    fi
    cp "$file" "$actual/$name"
done

if [ "$mode" = "--update" ]; then
    rm -rf "$case_dir/expected"
    cp -R "$actual" "$case_dir/expected"
    exit 0
fi
if ! diff -r -u "$case_dir/expected" "$actual"; then
    echo "golden case $(basename "$case_dir") differs (expected first)" >&2
    exit 1
fi
