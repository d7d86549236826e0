#!/usr/bin/env bash
# Installs what building and testing need, when it is missing (Debian or Ubuntu).
set -euo pipefail

# --fuzz adds clang with its libFuzzer runtime; --bench the tools the benchmark
# measures with and against.
packages=(g++ make cmake pkg-config libgeos-dev libcairo2-dev libgdal-dev gdal-bin libgtest-dev libgmock-dev groff-base
    dpkg-dev)
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-dev)
[ "${1:-}" = "--bench" ] && packages+=(gdal-bin time xz-utils bc)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
