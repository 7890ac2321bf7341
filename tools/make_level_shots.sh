#!/bin/sh
# The level's screenshots for the README, under phoc (headless, 720 x 1440 at scale 2, claiming
# the PinePhone's 68 x 136 mm panel) over a fake accelerometer: lying flat at (1.50, -0.70)
# degrees, standing on its long edge at 3.00, and lying level (green).
#   sh tools/make_level_shots.sh [BUILD_DIR] [OUT_DIR]    (defaults: build, docs)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs}
for tool in phoc grim convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR="$work/runtime"
printf '[core]\nxwayland=false\n[output:HEADLESS-1]\nmode=720x1440\nscale=2\n' >"$work/phoc.ini"
printf 'command 32784\n' >"$work/open.txt"

# The upward reading X Y Z (any length) written as a fake accelerometer's raw values.
fake_tree() { # x y z
    python3 - "$work/iio/iio:device0" "$@" <<'PY'
import math, os, sys
folder, x, y, z = sys.argv[1], *map(float, sys.argv[2:5])
os.makedirs(folder, exist_ok=True)
length = math.sqrt(x * x + y * y + z * z)
for axis, value in zip("xyz", (x, y, z)):
    with open(os.path.join(folder, f"in_accel_{axis}_raw"), "w") as file:
        file.write(f"{round(9806.65 * value / length)}\n")
with open(os.path.join(folder, "in_accel_scale"), "w") as file:
    file.write("0.001\n")
PY
}

shoot() { # name x y z
    name=$1
    shift
    fake_tree "$@"
    cat >"$work/session.sh" <<SESSION
TEST_DISPLAY_MM=68x136 "$build/gradix" --registry "$work/registry.reg" --iio-root "$work/iio" \
    --script "$work/open.txt" 2>>"$work/gradix.err" &
program=\$!
sleep 4
grim "$work/$name.png"
kill \$program
SESSION
    PHOC_DEBUG=damage-tracking WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 timeout 60 \
        phoc -C "$work/phoc.ini" -E "sh $work/session.sh" >"$work/phoc.log" 2>&1 || true
    [ -s "$work/$name.png" ] || { echo "no screenshot of $name"; cat "$work/phoc.log" "$work/gradix.err"; exit 1; }
    # Half size, as the README's other phone shots.
    convert "$work/$name.png" -resize 50% "$out/$name.png"
    echo "$out/$name.png"
}

shoot phone-level-flat 0.026177 -0.012217 0.999580
shoot phone-level-edge -0.998630 0.052336 0
shoot phone-level-green 0.0005 -0.0003 1
