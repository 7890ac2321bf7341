#!/bin/sh
# Draws the dialogs' pictures into res/bitmaps:
#   program-icon.png      the program icon, 32 x 32: a ruler across a protractor
#   about-logo.png        the About logo, 48 x 54 in 16 colours: the same motif with the
#                         program's initial
#   height-diagram.png    Configure diagram, height known: eye, device at eye level, standing person,
#                         two light-green sight lines, a red double arrow with "?" along the ground
#   distance-diagram.png  Configure diagram, distance known: the same with the red arrow and "?"
#                         standing beside the person
set -eu
out="${1:-$(dirname "$0")/../res/bitmaps}"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
sight='#7ee07e'
red='#e02020'

convert -size 32x32 xc:none \
    -stroke '#0b3d91' -strokewidth 2 -fill '#9fd0ff' -draw 'arc 3,9 29,35 180,360' \
    -draw 'line 3,22 29,22' \
    -stroke '#202020' -strokewidth 1 -fill '#f2d16b' -draw 'polygon 4,16 24,2 28,8 8,22' \
    -draw 'line 9,13 11,16' -draw 'line 13,10 14,12' -draw 'line 16,8 18,11' -draw 'line 20,5 21,7' \
    "PNG32:$out/program-icon.png"

convert -size 48x54 xc:white \
    -stroke '#0b3d91' -strokewidth 3 -fill '#9fd0ff' -draw 'arc 4,18 44,58 180,360' \
    -draw 'line 4,38 44,38' \
    -stroke '#202020' -strokewidth 1 -fill '#f2d16b' -draw 'polygon 6,30 36,6 41,13 11,37' \
    -draw 'line 12,26 14,29' -draw 'line 18,21 19,23' -draw 'line 23,17 25,20' -draw 'line 29,12 30,14' \
    -stroke none -fill '#0b3d91' -font "$font" -pointsize 14 -draw 'text 18,53 "G"' \
    -colors 16 "PNG8:$out/about-logo.png"

# The scene both diagrams share: eye at (9, 38), device just in front of it, person at x 112
# from head (y 10) to feet (y 66), the ground at y 67.
scene() {
    convert -size 150x75 xc:white \
        -stroke '#a0a0a0' -strokewidth 1 -draw 'line 0,67 149,67' \
        -stroke '#202020' -fill white -draw 'ellipse 9,38 6,3.5 0,360' \
        -fill '#202020' -draw 'circle 10,38 10,36' \
        -fill '#404040' -draw 'roundrectangle 22,29 29,47 1,1' \
        -fill '#c8e6ff' -stroke none -draw 'rectangle 23,31 28,43' \
        -stroke "$sight" -strokewidth 1 -draw 'line 12,38 112,10' -draw 'line 12,38 112,66' \
        -stroke '#202020' -fill '#f5e6c8' -draw 'circle 112,14 112,10' \
        -fill none -draw 'line 112,18 112,45' -draw 'line 104,30 120,30' \
        -draw 'line 112,45 107,66' -draw 'line 112,45 117,66' \
        "$@"
}

scene -stroke "$red" -fill "$red" -draw 'line 12,72 109,72' \
    -draw 'polygon 9,72 14,69 14,75' -draw 'polygon 112,72 107,69 107,75' \
    -stroke none -font "$font" -pointsize 12 -draw 'text 56,65 "?"' \
    "PNG24:$out/height-diagram.png"

scene -stroke "$red" -fill "$red" -draw 'line 127,13 127,63' \
    -draw 'polygon 127,10 124,15 130,15' -draw 'polygon 127,66 124,61 130,61' \
    -stroke none -font "$font" -pointsize 12 -draw 'text 133,43 "?"' \
    "PNG24:$out/distance-diagram.png"
