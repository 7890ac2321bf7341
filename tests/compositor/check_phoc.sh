#!/bin/sh
# The program on a real phone compositor: phoc, headless, with a 720 x 1440 output at scale 2
# (the PinePhone's panel), its screen taken with grim.
#   sh check_phoc.sh plain|native GRADIX
#   sh check_phoc.sh fingers TEST_APP
# plain:   plain gradix, which phoc maximizes, fills the output.
# native:  gradix --screen native, showing the straight ruler, draws what a headless run of the
#          same 360 x 720 screen draws.
# fingers: the finger-size tests of TEST_APP on the output, which claims a 68 x 136 mm panel:
#          every control is measured in millimetres on it. KEEP_SHOTS=DIR keeps their screenshots.
# Exits 77 (skipped) when phoc cannot run here, saying why.
set -u
mode=$1
gradix=$2

. "$(dirname "$0")/common.sh"
need_tools phoc grim convert compare

work=$(mktemp -d)
trap '[ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR="$work/runtime"
cat >"$work/phoc.ini" <<'INI'
[output:HEADLESS-1]
mode=720x1440
scale=2
INI

case "$mode" in
fingers)
    # Under the sanitizers the Wayland client library, and Qt's Wayland plugin once unloaded,
    # keep a few buffers to the end of the process; every other test checks our own leaks.
    cat >"$work/session.sh" <<SESSION
echo started >"$work/session.log"
GRADIX_TEST_DISPLAY=screen TEST_DISPLAY_MM=68x136 GRADIX_TEST_SHOTS="$work" \
    ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0" \
    "$gradix" --gtest_filter='FingerSize*:*/FingerSizeDialogTest.*' >"$work/tests.log" 2>&1
echo "exit \$?" >>"$work/session.log"
SESSION
    ;;
plain) arguments="" ;;
native)
    arguments="--screen native --script $work/ruler.txt"
    printf 'command 32776\n' >"$work/ruler.txt"
    ;;
*) fail "unknown mode '$mode'" ;;
esac

# Inside the compositor: start the program, wait until two screenshots a second apart agree
# and are not all black, keep the last one.
[ "$mode" = fingers ] || cat >"$work/session.sh" <<SESSION
"$gradix" --registry "$work/registry.reg" $arguments 2>"$work/gradix.err" &
program=\$!
echo started >"$work/session.log"
previous=""
for second in \$(seq 1 30); do
    sleep 1
    kill -0 \$program 2>/dev/null || { echo "gradix ended" >>"$work/session.log"; break; }
    grim "$work/shot.png" 2>>"$work/session.log" || continue
    now=\$(md5sum <"$work/shot.png")
    if [ "\$now" = "\$previous" ] && [ "\$(convert "$work/shot.png" -format '%[fx:maxima]' info:)" != 0 ]; then
        echo "settled after \$second s" >>"$work/session.log"
        break
    fi
    previous=\$now
done
kill \$program 2>/dev/null
SESSION

WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 timeout 60 \
    phoc -C "$work/phoc.ini" -E "sh $work/session.sh" >"$work/phoc.log" 2>&1
[ -f "$work/session.log" ] || skip "phoc did not start: $(grep -v '^$' "$work/phoc.log" | tail -n 3)"
if grep -qs "Could not find the Qt platform plugin" "$work/gradix.err" "$work/tests.log"; then
    skip "Qt's Wayland platform plugin is missing (install qt6-wayland)"
fi
if [ "$mode" = fingers ]; then
    grep -q "exit 0" "$work/session.log" || fail "the finger sizes fall short: $(grep -v '^\[ *\(OK\|RUN\)' "$work/tests.log")"
    grep "shorter side" "$work/tests.log"
    echo "PASS: fingers ($(grep -c 'shorter side' "$work/tests.log") controls measured)"
    exit 0
fi
[ -f "$work/shot.png" ] || fail "grim took no screenshot: $(cat "$work/session.log")"
grep -q settled "$work/session.log" || fail "the screen never settled: $(cat "$work/session.log" "$work/gradix.err")"
[ "$(identify -format %wx%h "$work/shot.png")" = 720x1440 ] || fail "the screenshot is not 720x1440"

# How many pixels of a region have exactly one colour.
count() { # colour geometry
    convert "$work/shot.png" -crop "$2" +repage -format %c histogram:info:- |
        awk -v colour="$1" 'toupper($0) ~ toupper(colour) { sum += $1 } END { print sum + 0 }'
}

case "$mode" in
plain)
    # Nothing of the compositor's black background shows along the right and bottom edges
    # (but for the title bar's rounded corners), and the task bar reaches the right edge: the
    # screen took the whole window.
    [ "$(count '#000000' 8x1400+712+20)" -eq 0 ] || fail "the window leaves the right edge of the output bare"
    [ "$(count '#000000' 680x8+20+1432)" -eq 0 ] || fail "the window leaves the bottom of the output bare"
    [ "$(count '#0B3D91' 8x200+700+0)" -gt 0 ] || fail "the task bar does not reach the right edge"
    ;;
native)
    "$gradix" --headless --screen 360x720 --registry "$work/registry.reg" --script "$work/ruler.txt" \
        --snapshot "$work/headless.png" || fail "the headless run failed"
    # Below the task bar and the command bar, whose text Qt draws at the display's own
    # resolution, every pixel is the headless one's, doubled.
    convert "$work/headless.png" -sample 200% -crop 720x1320+0+120 +repage "$work/expected.png"
    convert "$work/shot.png" -crop 720x1320+0+120 +repage "$work/view.png"
    differing=$(compare -metric AE "$work/view.png" "$work/expected.png" null: 2>&1)
    [ "$differing" = 0 ] || fail "$differing pixels of the ruler differ from the headless snapshot"
    [ "$(count '#000000' 720x1320+0+120)" -gt 0 ] || fail "no ruler was drawn"
    ;;
esac
echo "PASS: $mode ($(cat "$work/session.log" | tr '\n' ' '))"
