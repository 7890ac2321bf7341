#!/bin/sh
# Builds the start picture shown until a tool is chosen, in one language:
#   sh tools/make_start_picture.sh [CODE [OUTPUT]]
# English (no CODE, or en) writes res/images.jpg; a code of po/LINGUAS writes res/images-CODE.jpg
# with the texts of po/picture/CODE.po, which gettext looks up as for any shell script.
# Laid out on a 240 x 320 grid and rendered six times as large, 1440 x 1920, so that a full-HD
# portrait window shows it sharp and a handheld's screen shrinks it.
# The picture is stretched over the frame's client area, whose top edge sits just
# below the command bar; its lowest rows fall below the view and are not seen, so
# everything that matters stays above row 292 of the grid.
# A text wider than its place is drawn smaller, half a point at a time, on its own baseline.
# Needs ImageMagick's convert, gettext, the DejaVu fonts and, for Chinese, Noto Sans CJK SC
# (Debian: imagemagick, gettext-base, fonts-dejavu-core, fonts-noto-cjk).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
code=${1:-en}
if [ "$code" = en ]; then name=images.jpg; else name=images-$code.jpg; fi
output=${2:-"$root/res/$name"}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$code" != en ]; then
    po="$root/po/picture/$code.po"
    [ -e "$po" ] || { echo "$po is missing: add $code to po/LINGUAS and run sh tools/update_po.sh" >&2; exit 1; }
    mkdir -p "$work/$code/LC_MESSAGES"
    msgfmt --check -o "$work/$code/LC_MESSAGES/gradix-picture.mo" "$po"
fi
# gettext reads LANGUAGE only under a locale other than C; C.UTF-8 is on every Debian system.
export TEXTDOMAIN=gradix-picture TEXTDOMAINDIR="$work" LANGUAGE="$code" LC_ALL=C.UTF-8

fonts=/usr/share/fonts/truetype/dejavu
title_font=$fonts/DejaVuSans-Bold.ttf
arrow_font=$fonts/DejaVuSans.ttf
regular=$fonts/DejaVuSans.ttf
bold=$fonts/DejaVuSans-Bold.ttf
case $code in
zh*)
    # fontconfig's names, as ImageMagick lists them: the collection's first face is Japanese.
    regular=Noto-Sans-CJK-SC
    bold=Noto-Sans-CJK-SC-Bold
    convert -list font | grep -qx "  Font: $regular" ||
        { echo "Chinese needs the font Noto Sans CJK SC (Debian: fonts-noto-cjk)" >&2; exit 1; }
    ;;
esac

ink='#1d3557'
accent='#e76f2a'
blue='#2a6fb0'
muted='#55657a'

scale=6
grid="affine $scale,0,0,$scale,0,0"
# Grid columns a text may reach, and the smallest print a line may shrink to.
right_edge=232
smallest=7

text() { # x y text
    printf '%s text %s,%s "%s"' "$grid" "$1" "$2" "$3"
}

# TEXT's width in grid columns in FONT at SIZE points.
width_of() { # font size text
    pixels=$(convert -font "$1" -pointsize "$(awk "BEGIN { print $2 * $scale }")" label:"$3" -format %w info:)
    awk "BEGIN { print $pixels / $scale }"
}

# The largest size, from SIZE down in half points, at which TEXT is at most WIDTH columns wide.
fitting_size() { # font size width text
    size=$2
    while awk "BEGIN { exit !($(width_of "$1" "$size" "$4") > $3) }"; do
        size=$(awk "BEGIN { print $size - 0.5 }")
        awk "BEGIN { exit !($size < $smallest) }" &&
            { echo "\"$4\" does not fit $3 columns even at $smallest points; shorten it" >&2; return 1; }
    done
    echo "$size"
}

# How far below a text's top ImageMagick puts its baseline, in ems: the font's ascent.
ascent_of() { # font
    case $1 in
    Noto-Sans-CJK-*) echo 1.16 ;;
    *) echo 0.93 ;;
    esac
}

# The row at which a text of FIT points in FONT has its baseline where DejaVu's at SIZE would at Y.
baseline_row() { # font size fit y
    awk "BEGIN { print $4 + ($2 * 0.93 - $3 * $(ascent_of "$1")) }"
}

# A -draw of TEXT at X, Y in FONT, at SIZE points or smaller so that it ends by the right edge;
# a smaller print, or another font, moves so that its baseline stays where DejaVu's at SIZE would be.
fitted() { # font size x y text
    fit=$(fitting_size "$1" "$2" "$(awk "BEGIN { print $right_edge - $3 }")" "$5")
    y=$(baseline_row "$1" "$2" "$fit" "$4")
    printf -- '-font\n%s\n-pointsize\n%s\n-draw\n%s\n' "$1" "$fit" "$(text "$3" "$y" "$5")"
}

# The banner's text, centred, at 11 points or smaller so that it leaves the right edge's margin each side.
banner() { # text
    fit=$(fitting_size "$bold" 11 $((2 * right_edge - 240)) "$1")
    y=$(baseline_row "$bold" 11 "$fit" 5)
    printf -- '-font\n%s\n-pointsize\n%s\n-draw\n%s\n' "$bold" "$fit" "$(text 0 "$y" "$1")"
}

# The menu path, the menu's words around a small arrow; a font without the arrow draws its words
# alone and DejaVu the arrow between them.
menu_path() { # x y first second
    if [ "$regular" = "$arrow_font" ]; then
        fitted "$regular" 10 "$1" "$2" "$3  ▸  $4"
        return
    fi
    # A picture of text has no width for the spaces at its ends: they are measured between two dots.
    first=$(width_of "$regular" 10 "$3")
    spaced=$(width_of "$arrow_font" 10 ".  ▸  .")
    dot=$(width_of "$arrow_font" 10 ".")
    arrow=$(width_of "$arrow_font" 10 "▸")
    gap=$(awk "BEGIN { print ($spaced - 2 * $dot - $arrow) / 2 }")
    fitted "$regular" 10 "$1" "$2" "$3"
    fitted "$arrow_font" 10 "$(awk "BEGIN { print $1 + $first + $gap }")" "$2" "▸"
    fitted "$regular" 10 "$(awk "BEGIN { print $1 + $first + 2 * $gap + $arrow }")" "$2" "$4"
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

# The drawing's texts, one argument a line, for convert's argument list below.
{
    banner "▲  $(gettext 'Tap a tool button above')  ▲"
    printf -- '-gravity\nnorthwest\n-fill\n%s\n' "$muted"
    # TRANSLATORS: under the title, as short as the English.
    fitted "$regular" 12 20 72 "$(gettext 'your pocket measuring kit')"
} >"$work/head"
{
    # TRANSLATORS: the four tools, named as in the manual page and the desktop entry.
    fitted "$bold" 12 52 141 "$(gettext 'True-size ruler')"
    fitted "$bold" 12 52 171 "$(gettext 'Diagonal ruler')"
    fitted "$bold" 12 52 201 "$(gettext 'Protractor')"
    fitted "$bold" 12 52 231 "$(gettext 'Height & distance meter')"
    printf -- '-fill\n%s\n' "$muted"
    fitted "$regular" 10 52 154 "$(gettext 'centimetres and inches')"
    fitted "$regular" 10 52 184 "$(gettext 'the longest scale on screen')"
    fitted "$regular" 10 52 214 "$(gettext 'tap to read an angle')"
    fitted "$regular" 10 52 244 "$(gettext 'tap two lines, or tilt a phone')"
    printf -- '-fill\n%s\n' "$ink"
    fitted "$regular" 10 20 264 "$(gettext 'First make it true size with a card:')"
    # TRANSLATORS: the menu and its item exactly as the program's translation shows them.
    menu_path 20 277 "$(gettext 'Options')" "$(gettext 'Calibrate')"
} >"$work/body"

# The lines become convert's arguments, so no text is split or globbed by the shell.
set -f
IFS='
'
# shellcheck disable=SC2046 # one argument a line, split on purpose
convert -size $((240 * scale))x$((320 * scale)) gradient:'#fdfbf5'-'#dce8f4' \
    -fill "$accent" -draw "$grid rectangle 0,0 239.9,23.9" \
    -fill white -gravity north $(cat "$work/head") \
    -fill "$ink" -font "$title_font" -pointsize 32 -draw "$(text 18 30 'Gradix')" \
    -stroke "$ink" -strokewidth 1 -fill '#f6d58e' -draw "$grid rectangle 20,98 220,118" -draw "$(ruler_ticks)" \
    -stroke "$blue" -strokewidth 1 -fill '#cfe0f2' -draw "$grid rectangle 27,141 37,161" \
    -draw "$grid line 27,146 31,146 line 27,151 33,151 line 27,156 31,156" \
    -strokewidth 3 -draw "$grid line 24,191 40,173" \
    -strokewidth 2 -fill '#cfe0f2' -draw "$grid ellipse 24,212 14,14 270,90" -draw "$grid line 24,198 24,226" \
    -stroke none -fill "$blue" -draw "$grid polygon 31,230 22,246 40,246" -draw "$grid rectangle 29,246 33,252" \
    -fill "$ink" $(cat "$work/body") \
    -strip -quality 92 "$output"

echo "wrote $output"
