#!/usr/bin/env bash
# Runs the demo and keeps its picture as the README's docs/preview.png.
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
scripts/demo.sh "$out" >/dev/null
mkdir -p docs
cp "$out/preview.png" docs/preview.png
echo "Written docs/preview.png"
