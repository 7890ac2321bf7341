#!/bin/sh
# Renders the pictures in docs/ with the headless program: every instrument and dialog
# on the usual 240 x 320 screen and on a 480 x 640 one, in the dark style at 240 x 320, the
# same in German in docs/de/, and the start screen in Chinese in docs/zh_CN/.
#   sh tools/make_snapshots.sh [path/to/gradix]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
gradix="${1:-$root/build/gradix}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

theme=light
shoot() { # name screen script...
    name=$1 screen=$2
    shift 2
    printf '%s\n' "$@" | "$gradix" --headless --theme "$theme" --screen "$screen" --registry "$work/registry.reg" \
        --script - --snapshot "$root/docs/$name-$screen.png"
}

mkdir -p "$root/docs"
for screen in 240x320 480x640; do
    rm -f "$work/registry.reg"
    shoot start "$screen"
    shoot ruler "$screen" "command 32776"
    shoot diagonal "$screen" "command 32780"
    shoot protractor "$screen" "command 32777" "tap 120 60"
    shoot calibrate "$screen" "command 32781"
    shoot about "$screen" "command 104"
    shoot screen-size "$screen" "command 32773"
    shoot configure "$screen" "command 32778" "dialog click 1010" "dialog set 1009 10" \
        "dialog select 1015 1" "dialog select 1016 4"
    shoot measure "$screen" "command 32778" "dialog click 1010" "dialog set 1009 10" \
        "dialog select 1015 1" "dialog select 1016 4" "dialog ok" \
        "tap 200 120" "tap 30 200" "tap 200 250" "tap 30 210"
done
# The start screen in a tiled desktop window, full screen on a monitor, and on a landscape phone.
rm -f "$work/registry.reg"
shoot start 1280x773
shoot start 1280x1024 "command 32775"
shoot start 720x360
# The dark style on the usual screen.
theme=dark
rm -f "$work/registry.reg"
shoot ruler-dark 240x320 "command 32776"
shoot diagonal-dark 240x320 "command 32780"
shoot protractor-dark 240x320 "command 32777" "tap 120 60"
shoot calibrate-dark 240x320 "command 32781"
shoot about-dark 240x320 "command 104"
shoot screen-size-dark 240x320 "command 32773"
shoot configure-dark 240x320 "command 32778" "dialog click 1010" "dialog set 1009 10" \
    "dialog select 1015 1" "dialog select 1016 4"
shoot measure-dark 240x320 "command 32778" "dialog click 1010" "dialog set 1009 10" \
    "dialog select 1015 1" "dialog select 1016 4" "dialog ok" \
    "tap 200 120" "tap 30 200" "tap 200 250" "tap 30 210"
# The rulers, the measurement and each dialog in German, where translated texts grow most.
for screen in 240x320 480x640; do
    rm -f "$work/registry.reg"
    shoot_de() { # name script...
        name=$1
        shift
        printf '%s\n' "$@" | "$gradix" --headless --lang de --screen "$screen" --registry "$work/registry.reg" \
            --script - --snapshot "$root/docs/de/$name-$screen.png"
    }
    mkdir -p "$root/docs/de"
    shoot_de start
    shoot_de ruler "command 32776"
    shoot_de diagonal "command 32780"
    shoot_de calibrate "command 32781"
    shoot_de about "command 104"
    shoot_de screen-size "command 32773"
    shoot_de configure "command 32778" "dialog click 1010" "dialog set 1009 10" "dialog select 1015 1" \
        "dialog select 1016 4"
    shoot_de measure "command 32778" "dialog click 1010" "dialog set 1009 10" "dialog select 1015 1" \
        "dialog select 1016 4" "dialog ok" "tap 200 120" "tap 30 200" "tap 200 250" "tap 30 210"
done
# The start picture in Chinese, whose texts take another font.
mkdir -p "$root/docs/zh_CN"
rm -f "$work/registry.reg"
"$gradix" --headless --lang zh_CN --registry "$work/registry.reg" --snapshot "$root/docs/zh_CN/start-240x320.png"
