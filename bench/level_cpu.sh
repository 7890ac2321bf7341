#!/bin/sh
# The level's CPU with a steady reading beside the tilt sight's, in one run: bench/tilt_cpu.sh
# for each in turn, ROUNDS times, over the same fake accelerometer (which lies the level flat,
# its top 30 degrees up). Prints each run, the totals and their ratio.
#   sh bench/level_cpu.sh [--window] [BUILD_DIR] [ROUNDS]    (defaults: build-release, 3)
# Exits 1 when the level uses more than the tilt sight's budget (2% of one core) or more than
# 1.5 times the tilt sight's CPU with 20 ms to spare; 77 when phoc cannot run here.
set -eu
window=""
if [ "${1-}" = --window ]; then
    window=--window
    shift
fi
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-release}
rounds=${2:-3}
tilt=0
level=0
# The milliseconds in tilt_cpu.sh's report: "... of one core (40 ms); budget 2%".
milliseconds() { sed -n 's/^CPU over .*(\([0-9]*\) ms).*/\1/p' | head -n 1; }
for round in $(seq "$rounds"); do
    for screen in tilt level; do
        opening="command 32782"
        [ "$screen" = level ] && opening="command 32784"
        status=0
        report=$(sh "$here/tilt_cpu.sh" $window "$build" "$opening") || status=$?
        [ "$status" = 77 ] && { echo "$report"; exit 77; }
        echo "round $round, $screen: $report" | head -n 2
        used=$(echo "$report" | milliseconds)
        if [ "$screen" = tilt ]; then tilt=$((tilt + used)); else level=$((level + used)); fi
        [ "$screen" = level ] && [ "$status" != 0 ] && { echo "the level is over the budget"; exit 1; }
    done
done
echo "total over $rounds rounds: tilt sight $tilt ms, level $level ms"
python3 -c "import sys; t, l = int(sys.argv[1]), int(sys.argv[2]); print(f'level / tilt sight: {l / t:.2f}x' if t else 'level / tilt sight: - (the tilt sight used no measurable CPU)')" "$tilt" "$level"
[ "$level" -le $((tilt * 3 / 2 + 20 * rounds)) ]
