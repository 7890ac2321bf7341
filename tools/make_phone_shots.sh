#!/bin/sh
# Takes the README's pictures of Gradix on a phone: phoc, headless, one 720 x 1440 output at
# scale 2 with the PinePhone's 68 x 136 mm panel, screens taken with grim, into docs/phone-*.png;
# with dark, in the dark style, with the dialogs too, into docs/phone-dark-*.png; with a language
# (--lang CODE), the instruments, the measurement and every dialog into docs/CODE/phone-*.png.
#   sh tools/make_phone_shots.sh [path/to/gradix] [light|dark] [CODE]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
gradix="${1:-$root/build/gradix}"
theme="${2:-light}"
language="${3:-}"
prefix=phone
[ "$theme" = light ] || prefix=phone-$theme
language_option=""
if [ -n "$language" ]; then
    mkdir -p "$root/docs/$language"
    prefix="$language/$prefix"
    language_option="--lang $language"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# The output upright (normal), or turned to landscape (90).
write_config() { # rotate
    printf '[core]\nxwayland=false\n[output:HEADLESS-1]\nmode=720x1440\nscale=2\nrotate=%s\n' "$1" >"$work/phoc.ini"
}
write_config normal

# An accelerometer held upright, its long side 22 degrees above the horizontal.
device="$work/iio/iio:device0"
mkdir -p "$device"
printf '0.001\n' >"$device/in_accel_scale"
printf '0\n' >"$device/in_accel_x_raw"
printf '3674\n' >"$device/in_accel_y_raw"
printf '9093\n' >"$device/in_accel_z_raw"

# Runs the script's lines once the shell has shown the window, waits SECONDS more, takes the
# screen as docs/PREFIX-NAME.png.
shot() { # name seconds script
    printf "wait 2000\n$3" >"$work/$1.txt"
    cat >"$work/session.sh" <<SESSION
TEST_DISPLAY_MM=68x136 "$gradix" --theme $theme $language_option --registry "$work/$1.reg" --iio-root "$work/iio" --script "$work/$1.txt" &
program=\$!
sleep $2
grim "$root/docs/$prefix-$1.png"
kill \$program
SESSION
    PHOC_DEBUG=damage-tracking WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 timeout 60 \
        phoc -C "$work/phoc.ini" -E "sh $work/session.sh" >"$work/phoc.log" 2>&1
    echo "docs/$prefix-$1.png"
}

set_up_height='command 32778\ndialog set 1011 1000\ndialog ok\n'
measure="${set_up_height}command 32779\ntap 300 150\nup 300 150\ntap 40 400\nup 40 400\ntap 300 500\nup 300 500\n"
# Every instrument and every dialog; in English and light also full screen, the keyboard's room
# and the landscape start.
shot ruler 4 'command 32776\n'
shot diagonal 4 'command 32780\n'
shot protractor 4 'command 32777\ntap 250 150\nup 250 150\n'
shot undo 4 "$measure"
shot tilt 6 "${set_up_height}command 32782\nwait 1500\ntap 100 400\nup 100 400\nwait 500\n"
shot calibrate 4 'command 32781\n'
shot configure 4 'command 32778\n'
shot screen-size 4 'command 32773\n'
shot about 4 'command 104\n'
shot message 5 'command 32773\ndialog click 1001\ndialog ok\n'
if [ -n "$language" ] || [ "$theme" = dark ]; then
    exit 0
fi
shot fullscreen 3.2 'command 32776\ncommand 32775\n'
# Screen Set with the window shrunk above where a keyboard would come up, and its question.
shot keyboard 5 'command 32773\ndialog click 1003\nresize 360 420\n'
write_config 90
shot start-landscape 4 ''
