#!/bin/sh
# Records what headless runs of a built gradix produce for a set of scripts at three screen
# sizes: trace, snapshot, sound log, standard output and error, and the stored file. A
# refactoring that must not change behaviour records before and after, then compares:
#   sh tools/record_headless.sh build/gradix /tmp/before
#   sh tools/record_headless.sh build/gradix /tmp/after && diff -r /tmp/before /tmp/after
set -eu
gradix=$(realpath "$1")
out=$2
rm -rf "$out"
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A level phone tilted 30 degrees back, for the tilt sight.
mkdir -p "$scratch/iio/iio:device0"
printf '0.001\n' >"$scratch/iio/iio:device0/in_accel_scale"
printf '0\n' >"$scratch/iio/iio:device0/in_accel_x_raw"
printf -- '-8493\n' >"$scratch/iio/iio:device0/in_accel_y_raw"
printf -- '-4903\n' >"$scratch/iio/iio:device0/in_accel_z_raw"

script() { # name lines...
    name=$1
    shift
    printf '%s\n' "$@" >"$scratch/$name.txt"
}

script start ''
script ruler 'command 32776'
script ruler_tap 'command 32776' 'tap 30 40'
script diagonal 'command 32780'
script protractor 'command 32777'
script protractor_tap 'tap 150 60' 'command 32777'
script protractor_taps 'command 32777' 'tap 10 10' 'tap 200 200' 'tap 0 0'
script fullscreen 'command 32776' 'command 32775'
script fullscreen_key 'command 32776' 'command 32775' 'keydown 65' 'keyup 65'
script button_release 'command 32775' 'press 1' 'release 1'
script screen_set 'command 32773'
script screen_set_ok 'command 32773' 'dialog click 1000' 'dialog ok' 'command 32776'
script screen_set_custom 'command 32773' 'dialog click 1003' 'dialog set 1004 5.99' 'dialog ok' 'command 32780'
script screen_set_bad 'command 32773' 'dialog click 1003' 'dialog set 1004 abc' 'dialog ok' 'dialog cancel'
script about 'command 104'
script about_ok 'command 104' 'dialog ok' 'command 32777'
script configure 'command 32778'
script measure_height 'command 32778' 'dialog set 1011 100' 'dialog ok' \
    'tap 200 50' 'tap 20 100' 'tap 200 250' 'tap 20 200'
script measure_distance 'command 32778' 'dialog click 1010' 'dialog set 1009 25' 'dialog ok' \
    'tap 210 60' 'tap 30 110' 'tap 220 260' 'tap 10 210' 'keydown 37' 'keydown 38'
script measure_undo 'command 32778' 'dialog set 1011 50' 'dialog ok' 'tap 200 50' 'tap 20 100' \
    'press 2' 'release 2' 'tap 100 100'
script measure_manual 'command 32778' 'dialog click 1022' 'dialog set 1019 10' 'dialog set 1020 20' \
    'dialog set 1011 30' 'dialog ok'
script measure_again 'command 32778' 'dialog set 1011 70' 'dialog ok' 'command 32779' 'tap 200 50'
script measure_drag 'command 32778' 'dialog set 1011 70' 'dialog ok' 'tap 200 50' 'move 190 60' 'up 180 70'
script calibrate 'command 32781'
script calibrate_keys 'command 32781' 'keydown 39' 'keydown 39' 'keydown 38' 'keydown 13' 'command 32776'
script calibrate_escape 'command 32781' 'keydown 37' 'keydown 27'
script calibrate_drag 'command 32781' 'tap 200 150' 'move 180 150' 'up 180 150'
script tilt 'command 32782' 'wait 1500' 'tap 100 100' 'wait 300'
script resize_ruler 'command 32776' 'resize 300 200' 'resize 600 900'
script resize_measure 'command 32778' 'dialog set 1011 100' 'dialog ok' 'tap 200 50' 'resize 400 500'
script resize_calibrate 'command 32781' 'keydown 39' 'resize 320 480'
script resize_dialog 'command 32773' 'resize 500 300' 'dialog cancel'
script overlay 'command 32783'
script exit 'command 32772'

for size in 240x320 480x640 1080x1920; do
    for file in "$scratch"/*.txt; do
        name=$(basename "$file" .txt)
        run="$out/$size/$name"
        mkdir -p "$run"
        (cd "$run" && "$gradix" --headless --screen "$size" --registry "$run/registry.reg" \
            --iio-root "$scratch/iio" --script "$file" --trace trace.txt --snapshot snapshot.png \
            --sound-log sounds.txt >stdout.txt 2>stderr.txt; echo "exit $?" >status.txt) || true
    done
done
echo "recorded $(find "$out" -type f | wc -l) files in $out"
