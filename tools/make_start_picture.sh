#!/bin/sh
# Builds res/images.jpg, the start picture shown until a tool is chosen: laid out on a
# 240 x 320 grid and rendered six times as large, 1440 x 1920, so that a full-HD portrait
# window shows it sharp and a handheld's screen shrinks it.
# The picture is stretched over the frame's client area, whose top edge sits just
# below the command bar; its lowest rows fall below the view and are not seen, so
# everything that matters stays above row 292 of the grid.
# Needs ImageMagick's convert and the DejaVu fonts.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
output=${1:-"$root/res/images.jpg"}
fonts=/usr/share/fonts/truetype/dejavu
regular=$fonts/DejaVuSans.ttf
bold=$fonts/DejaVuSans-Bold.ttf

ink='#1d3557'
accent='#e76f2a'
blue='#2a6fb0'
muted='#55657a'

scale=6
grid="affine $scale,0,0,$scale,0,0"

text() {
    printf '%s text %d,%d "%s"' "$grid" "$1" "$2" "$3"
}

# The ruler strip under the title: a tick every 10 pixels, longer every 50.
ruler_ticks() {
    printf '%s ' "$grid"
    x=30
    while [ $x -le 210 ]; do
        if [ $(((x - 30) % 50)) -eq 0 ]; then length=14; else length=8; fi
        printf 'line %d,98 %d,%d ' $x $x $((98 + length))
        x=$((x + 10))
    done
}

convert -size $((240 * scale))x$((320 * scale)) gradient:'#fdfbf5'-'#dce8f4' \
    -fill "$accent" -draw "$grid rectangle 0,0 239.9,23.9" \
    -fill white -font "$bold" -pointsize 11 -gravity north -draw "$(text 0 5 '▲  Tap a tool button above  ▲')" \
    -gravity northwest \
    -fill "$ink" -font "$bold" -pointsize 32 -draw "$(text 18 30 'Gradix')" \
    -fill "$muted" -font "$regular" -pointsize 12 -draw "$(text 20 72 'your pocket measuring kit')" \
    -stroke "$ink" -strokewidth 1 -fill '#f6d58e' -draw "$grid rectangle 20,98 220,118" -draw "$(ruler_ticks)" \
    -stroke "$blue" -strokewidth 1 -fill '#cfe0f2' -draw "$grid rectangle 27,141 37,161" \
    -draw "$grid line 27,146 31,146 line 27,151 33,151 line 27,156 31,156" \
    -strokewidth 3 -draw "$grid line 24,191 40,173" \
    -strokewidth 2 -fill '#cfe0f2' -draw "$grid ellipse 24,212 14,14 270,90" -draw "$grid line 24,198 24,226" \
    -stroke none -fill "$blue" -draw "$grid polygon 31,230 22,246 40,246" -draw "$grid rectangle 29,246 33,252" \
    -fill "$ink" -font "$bold" -pointsize 12 \
    -draw "$(text 52 141 'True-size ruler')" \
    -draw "$(text 52 171 'Diagonal ruler')" \
    -draw "$(text 52 201 'Protractor')" \
    -draw "$(text 52 231 'Height & distance meter')" \
    -fill "$muted" -font "$regular" -pointsize 10 \
    -draw "$(text 52 154 'centimetres and inches')" \
    -draw "$(text 52 184 'the longest scale on screen')" \
    -draw "$(text 52 214 'tap to read an angle')" \
    -draw "$(text 52 244 'tap two lines, or tilt a phone')" \
    -fill "$ink" -draw "$(text 20 264 'First make it true size with a card:')" \
    -draw "$(text 20 277 'Options  ▸  Calibrate')" \
    -strip -quality 92 "$output"

echo "wrote $output"
