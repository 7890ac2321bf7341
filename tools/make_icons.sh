#!/bin/sh
# Renders the application icon's PNG sizes from its SVG. The PNGs are committed, so a build
# needs no converter; run this again after changing the SVG.
#   sh tools/make_icons.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
icons="$root/packaging/icons"
id=org.orlenby.Gradix
command -v rsvg-convert >/dev/null || sh "$root/tools/install_missing.sh" librsvg2-bin
for size in 48 64 128 256; do
    mkdir -p "$icons/$size"
    rsvg-convert --width "$size" --height "$size" "$icons/$id.svg" --output "$icons/$size/$id.png"
done
