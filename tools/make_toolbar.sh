#!/bin/sh
# Draws the command bar's tool strip: six 16 x 16 images side by side, in button order:
# a monitor, a straight ruler, a slanted ruler with a red "2", a ring, a tree, a house.
#   sh make_toolbar.sh [OUT [SCALE]]
# SCALE draws the same strip that many times larger, for finger-sized buttons, which scale it
# down from there: res/bitmaps/toolbar-large.png is drawn at 4.
set -eu
out="${1:-$(dirname "$0")/../res/bitmaps/toolbar.png}"
scale="${2:-1}"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
convert -size "$((96 * scale))x$((16 * scale))" xc:none -affine "$scale,0,0,$scale,0,0" \
    -stroke '#202020' -strokewidth 1 \
    -fill '#3a6ea5' -draw 'rectangle 1,2 14,11' \
    -fill '#9fd0ff' -draw 'rectangle 3,4 12,9' \
    -fill '#202020' -draw 'rectangle 6,12 9,13' -draw 'rectangle 4,14 11,14' \
    -fill '#f2d16b' -draw 'rectangle 21,1 26,14' \
    -stroke '#202020' -draw 'line 21,3 23,3' -draw 'line 21,5 22,5' -draw 'line 21,7 24,7' \
    -draw 'line 21,9 22,9' -draw 'line 21,11 23,11' -draw 'line 21,13 22,13' \
    -fill '#f2d16b' -draw 'polygon 33,13 44,2 47,5 36,16' \
    -draw 'line 36,10 38,12' -draw 'line 39,7 41,9' -draw 'line 42,4 44,6' \
    -stroke none -fill '#e02020' -font "$font" -pointsize 9 -draw 'text 32,8 "2"' \
    -stroke '#202020' -strokewidth 2 -fill none -draw 'circle 55.5,7.5 55.5,2' \
    -stroke none -fill '#2f8f2f' -draw 'polygon 71.5,1 66,8 69,8 65,12 78,12 74,8 77,8' \
    -fill '#7a4a1e' -draw 'rectangle 70,12 72,15' \
    -fill '#c0392b' -stroke '#202020' -strokewidth 1 -draw 'polygon 80,8 87.5,1 95,8' \
    -fill '#f5e6c8' -draw 'rectangle 82,8 93,15' \
    -fill '#7a4a1e' -draw 'rectangle 86,11 89,15' \
    "PNG32:$out"
