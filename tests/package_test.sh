#!/usr/bin/env bash
# Installing: the manual pages render without warnings, an install into a
# folder holds both programs and their manuals, --version answers, and the
# Debian package lists the programs, the manuals, the README and the GEOS C
# library among its dependencies.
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

for page in shoreextract wavelace; do
    check "the $page manual renders without warnings" \
        "[ -z \"\$(groff -ww -z -man $source/man/$page.1 2>&1)\" ]"
done
check "an install into a folder" \
    "cmake --install $build --prefix $work/prefix >/dev/null &&
     [ -x $work/prefix/bin/wavelace ] && [ -x $work/prefix/bin/shoreextract ] &&
     [ -f $work/prefix/share/man/man1/wavelace.1 ] && [ -f $work/prefix/share/man/man1/shoreextract.1 ]"
version=$(sed -n 's/^project(wavelace VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
check "--version names the program and the project's version" \
    "[ \"\$($work/prefix/bin/wavelace --version 2>/dev/null)\" = 'wavelace $version' ] &&
     [ \"\$($work/prefix/bin/shoreextract --version 2>/dev/null)\" = 'shoreextract $version' ]"
check "the Debian package" \
    "cd $work && cpack -G DEB --config $build/CPackConfig.cmake -B $work/package >/dev/null &&
     deb=\$(ls $work/package/*.deb) && dpkg-deb -c \$deb >contents &&
     grep -q ' ./usr/bin/wavelace\$' contents && grep -q ' ./usr/bin/shoreextract\$' contents &&
     grep -q 'man1/wavelace.1' contents && grep -q 'man1/shoreextract.1' contents &&
     grep -q 'doc/wavelace/README.md' contents && dpkg-deb -f \$deb Depends | grep -q libgeos-c"

echo "$((cases - failures)) passed, $failures failed"
[ $failures -eq 0 ]
