#!/usr/bin/env bash
# Renders the seal icon's PNG sizes from its SVG (librsvg's rsvg-convert), so
# the committed PNGs can be checked against a fresh rendering.
#   packaging/icons/render_pngs.sh [output folder]   (default: packaging/icons)
# The SVG itself is drawn by seal_svg.py (needs python3-fonttools).
set -euo pipefail
here=$(dirname "$0")
out=${1:-$here}
mkdir -p "$out"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$out/yinjian-$size.png" "$here/yinjian.svg"
done
