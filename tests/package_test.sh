#!/usr/bin/env bash
# Installing: the manual pages render without warnings, an install into a
# folder holds the three programs and their manuals, its shoreextract finds
# its reader of vector sources, --version answers, and the Debian package
# lists the programs, the reader, the manuals, the README and the GEOS C,
# Cairo and GDAL libraries among its dependencies.
#
#   package_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
failures=0
cases=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() { # NAME COMMAND
    cases=$((cases + 1))
    if (eval "$2") >"$work/out" 2>&1; then
        echo "ok: $1"
    else
        echo "FAILED: $1"
        head -n 20 "$work/out"
        failures=$((failures + 1))
    fi
}

for page in shoreextract wavelace wavecheck; do
    check "the $page manual renders without warnings" \
        "[ -z \"\$(groff -ww -z -man $source/man/$page.1 2>&1)\" ]"
done
check "an install into a folder" \
    "cmake --install $build --prefix $work/prefix >/dev/null &&
     for p in shoreextract wavelace wavecheck; do
         [ -x $work/prefix/bin/\$p ] && [ -f $work/prefix/share/man/man1/\$p.1 ] || exit 1
     done"
check "the installed shoreextract loads its reader of vector sources" \
    "[ -f $work/prefix/lib/wavelace/wavelace-vector.so ] && mkdir $work/osm && cd $work/osm &&
     $work/prefix/bin/shoreextract $source/data/sample/tokyo_bay_osm.gpkg 139.6 140.1 35.0 35.6 >/dev/null 2>&1 &&
     [ \$(head -n 1 level1.gpc) -gt 0 ]"
version=$(sed -n 's/^project(wavelace VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
check "--version names the program and the project's version" \
    "for p in shoreextract wavelace wavecheck; do
         [ \"\$($work/prefix/bin/\$p --version 2>/dev/null)\" = \"\$p $version\" ] || exit 1
     done"
check "the Debian package" \
    "cd $work && cpack -G DEB --config $build/CPackConfig.cmake -B $work/package >/dev/null &&
     deb=\$(ls $work/package/*.deb) && dpkg-deb -c \$deb >contents &&
     for p in shoreextract wavelace wavecheck; do
         grep -q \" ./usr/bin/\$p\\\$\" contents && grep -q \"man1/\$p.1\" contents || exit 1
     done &&
     grep -q 'doc/wavelace/README.md' contents && grep -q 'lib/wavelace/wavelace-vector.so' contents &&
     dpkg-deb -f \$deb Depends | grep -q libgeos-c && dpkg-deb -f \$deb Depends | grep -q libcairo &&
     dpkg-deb -f \$deb Depends | grep -q libgdal"

echo "$((cases - failures)) passed, $failures failed"
[ $failures -eq 0 ]
