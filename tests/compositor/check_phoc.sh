#!/bin/sh
# The program on a real phone compositor: phoc, headless, with a 720 x 1440 output at scale 2
# (the PinePhone's panel), its screen taken with grim.
#   sh check_phoc.sh plain|native|phone|truesize|calibrate GRADIX [xwayland]
#   sh check_phoc.sh fingers TEST_APP [xwayland]
#   sh check_phoc.sh native_xcb GRADIX
#   sh check_phoc.sh pointer|screenset GRADIX VIRTUAL_POINTER
# phoc runs with Xwayland off, or on when the third word is "xwayland", whatever the machine has
# installed: with Xwayland on phoc shows a pointer, gives the window the focus and with it the
# full screen it asks for, which it then scans out directly.
# plain:   plain gradix, which phoc maximizes, fills the output.
# phone:   plain gradix on a panel that claims 68 x 136 mm: maximized on a phone, it draws no
#          title bar of its own, and the task bar is at the top of the output.
# native:  gradix --screen native, showing the straight ruler, draws what a headless run of the
#          same 360 x 720 screen draws.
# native_xcb: the same through Qt's X11 plugin, on phoc's Xwayland.
# fingers: the finger-size tests of TEST_APP on the output, which claims a 68 x 136 mm panel:
#          every control is measured in millimetres on it. KEEP_SHOTS=DIR keeps their screenshots.
# truesize: on that panel, the straight ruler's centimetre in output pixels after Screen Set
#          confirmed as it opens (105.9) and set to the panel's 5.99 inches (105.8), and a
#          calibration made upright measured again with the output turned (rotate=90).
# pointer: on that panel at scales 2 and 3, taps and one-pixel drags of a virtual pointer put
#          the card's edge on the output column under them (the third word is the pointer).
# screenset: on that panel, Screen Set to a standard 3.7 inches, confirmed by the pointer on
#          the question it asks, then a restart: the command bar's every control is on the output.
# calibrate: on that panel, one right arrow on the calibration screen moves the card's right
#          edge by one output pixel, though each of the program's pixels is 2 x 2 of them.
# Exits 77 (skipped) when phoc cannot run here, saying why.
set -u
mode=$1
gradix=$2
xwayland=false
[ "${3:-}" = xwayland ] || [ "$mode" = native_xcb ] && xwayland=true

. "$(dirname "$0")/common.sh"
need_tools phoc grim convert compare
[ "$xwayland" = false ] || command -v Xwayland >/dev/null || skip "Xwayland is not installed (install xwayland)"

work=$(mktemp -d)
trap '[ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR="$work/runtime"
# phoc's configuration with the output turned by ROTATE (normal or 90).
write_config() { # rotate [scale]
    printf '[core]\nxwayland=%s\n[output:HEADLESS-1]\nmode=720x1440\nscale=%s\nrotate=%s\n' "$xwayland" "${2:-2}" "$1" \
        >"$work/phoc.ini"
}

# A full-screen window that phoc scans out directly is left out of the frames that grim's copy
# renders: without a whole redraw of every frame (phoc's damage-tracking debugging), grim keeps
# showing the last frame phoc composed, not what the window has drawn since.
run_phoc() {
    PHOC_DEBUG=damage-tracking WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 timeout 60 \
        phoc -C "$work/phoc.ini" -E "sh $work/session.sh" >"$work/phoc.log" 2>&1
}

# The session inside the compositor: start the program (the command, its environment first),
# give it DELAY seconds, then wait until two screenshots a second apart agree and are not all
# black, and keep the last one as SHOT.
write_session() { # shot delay command...
    shot=$1
    delay=$2
    shift 2
    cat >"$work/session.sh" <<SESSION
$* 2>>"$work/gradix.err" &
program=\$!
echo started >"$work/session.log"
sleep $delay
previous=""
for second in \$(seq 1 30); do
    sleep 1
    kill -0 \$program 2>/dev/null || { echo "gradix ended" >>"$work/session.log"; break; }
    grim "$shot" 2>>"$work/session.log" || continue
    now=\$(md5sum <"$shot")
    if [ "\$now" = "\$previous" ] && [ "\$(convert "$shot" -format '%[fx:maxima]' info:)" != 0 ]; then
        echo "settled after \$second s" >>"$work/session.log"
        break
    fi
    previous=\$now
done
kill \$program 2>/dev/null
SESSION
}

# Skips when phoc or Qt's Wayland plugin could not start.
skip_unless_started() {
    [ -f "$work/session.log" ] || skip "phoc did not start: $(grep -v '^$' "$work/phoc.log" | tail -n 3)"
    if grep -qs "Could not find the Qt platform plugin" "$work/gradix.err" "$work/tests.log"; then
        skip "Qt's Wayland platform plugin is missing (install qt6-wayland)"
    fi
}

# The centimetre of the straight ruler in a screenshot, in output pixels: the first rows of the
# marks that are black both at x 20 and x 86 (only the centimetre marks reach that far).
centimetre() { # shot
    for x in 20 86; do
        convert "$1" -crop 1x+$x+0 +repage -depth 8 txt:- | awk -F'[,:]' '/#000000/ { print $2 }' >"$1.$x"
    done
    grep -Fxf "$1.20" "$1.86" | awk 'NR == 1 || $1 != last + 1 { marks[n++] = $1 } { last = $1 }
        END { if (n > 2) printf "%.2f\n", (marks[n - 1] - marks[0]) / (n - 1); else print 0 }'
}

# Runs gradix on the output, turned or not, with a script and a registry; the settled screen
# in $work/NAME.png.
shoot() { # name rotate script registry
    write_config "$2"
    # The lines wait until the shell has shown the window at its size, as a person would.
    printf "wait 2000\n$3" >"$work/$1.txt"
    write_session "$work/$1.png" 3 TEST_DISPLAY_MM=68x136 "$gradix" --registry "$4" --script "$work/$1.txt"
    run_phoc
    skip_unless_started
    grep -q settled "$work/session.log" || fail "the screen never settled in $1: $(cat "$work/session.log" "$work/gradix.err")"
}

# Whether a measured centimetre lies within 1% of the expected one.
near() { # measured expected
    awk -v m="$1" -v e="$2" 'BEGIN { exit !(m > 0 && (m - e) / e < 0.01 && (e - m) / e < 0.01) }'
}

# The first column of the rightmost blue run on row 900 (or ROW) of a screenshot, which crosses
# the card below its instructions: where the card's right edge starts.
card_edge() { # shot [row]
    convert "$1" -crop 720x1+0+"${2:-900}" +repage -depth 8 txt:- | awk -F'[,:]' '/#0000FF/ { x[n++] = $1 }
        END { if (!n) { print 0; exit } i = n - 1; while (i > 0 && x[i - 1] == x[i] - 1) i--; print x[i] }'
}

if [ "$mode" = calibrate ]; then
    shoot card normal 'command 32781\n' "$work/card.reg"
    shoot arrow normal 'command 32781\nkeydown 39\n' "$work/arrow.reg"
    before=$(card_edge "$work/card.png")
    after=$(card_edge "$work/arrow.png")
    echo "the card's right edge starts at output column $before, after one right arrow at $after"
    [ "$before" -gt 0 ] || fail "no card edge on row 900 of the calibration screen"
    [ "$after" -eq $((before + 1)) ] || fail "one right arrow moved the card's edge from column $before to $after"
    echo "PASS: calibrate"
    exit 0
fi

if [ "$mode" = pointer ]; then
    pointer=$3
    for scale in 2 3; do
        row=$((scale == 2 ? 900 : 600))
        write_config normal "$scale"
        printf 'wait 2000\ncommand 32781\n' >"$work/calibrate.txt"
        # Each step: the pointer's moves and presses, then the screen as it settled.
        cat >"$work/session.sh" <<SESSION
TEST_DISPLAY_MM=68x136 "$gradix" --registry "$work/pointer$scale.reg" --script "$work/calibrate.txt" 2>>"$work/gradix.err" &
program=\$!
echo started >"$work/session.log"
sleep 4
step() { # name moves...
    name=\$1
    shift
    "$pointer" 720 1440 "\$@" 2>>"$work/session.log" || echo "pointer failed" >>"$work/session.log"
    sleep 1
    grim "$work/\${name}_$scale.png" 2>>"$work/session.log"
}
step tap571 571,$row down up
step tap601 601,$row down up
step drag602 601,$row down 602,$row up
step tap575 575,$row down up
step drag574 575,$row down 574,$row up
kill \$program
SESSION
        run_phoc
        skip_unless_started
        grep -q "pointer failed" "$work/session.log" && skip "the virtual pointer did not work: $(cat "$work/session.log")"
        for shot in tap571:571 tap601:601 drag602:602 tap575:575 drag574:574; do
            edge=$(card_edge "$work/${shot%%:*}_$scale.png" "$row")
            echo "scale $scale, ${shot%%:*}: the card's edge starts at output column $edge"
            [ "$edge" -eq "${shot##*:}" ] || fail "at scale $scale, ${shot%%:*} put the card's edge on column $edge"
        done
    done
    echo "PASS: pointer"
    exit 0
fi

if [ "$mode" = screenset ]; then
    pointer=$3
    write_config normal
    printf 'wait 2000\ncommand 32773\ndialog click 1001\ndialog ok\n' >"$work/set37.txt"
    # Screen Set to 3.7 inches asks first; the pointer taps the question's OK (at 150, 417 of
    # the screen's pixels); then the program starts again with what was stored.
    cat >"$work/session.sh" <<SESSION
echo started >"$work/session.log"
TEST_DISPLAY_MM=68x136 "$gradix" --registry "$work/set37.reg" --script "$work/set37.txt" 2>>"$work/gradix.err" &
program=\$!
sleep 4
grim "$work/asked.png"
"$pointer" 720 1440 300,834 down up 2>>"$work/session.log" || echo "pointer failed" >>"$work/session.log"
sleep 1
kill \$program
wait \$program
TEST_DISPLAY_MM=68x136 "$gradix" --registry "$work/set37.reg" 2>>"$work/gradix.err" &
program=\$!
sleep 4
grim "$work/restarted.png"
kill \$program
SESSION
    run_phoc
    skip_unless_started
    grep -q "pointer failed" "$work/session.log" && skip "the virtual pointer did not work: $(cat "$work/session.log")"
    grep -qi "ScreenSize.*cd,cc,6c,40" "$work/set37.reg" || fail "Screen Set confirmed stored no 3.7 inches: $(cat "$work/set37.reg")"
    # The house, the command bar's last control, shows its red roof on the output.
    roof=$(convert "$work/restarted.png" -crop 720x160+0+40 +repage -format %c histogram:info:- |
        awk 'toupper($0) ~ /#C0392B/ { sum += $1 } END { print sum + 0 }')
    echo "after Screen Set to 3.7 inches and a restart, the house's roof shows $roof pixels"
    [ "$roof" -gt 100 ] || fail "the command bar's last control is off the screen after Screen Set and a restart"
    echo "PASS: screenset"
    exit 0
fi

if [ "$mode" = truesize ]; then
    shoot as_opened normal 'command 32773\ndialog ok\ncommand 32776\n' "$work/opened.reg"
    shoot typed normal 'command 32773\ndialog click 1003\ndialog set 1004 5.99\ndialog ok\ncommand 32776\n' \
        "$work/typed.reg"
    # Five steps of ten screen pixels widen the card by a sixth: far from what the panel reports.
    shoot upright normal 'command 32776\ncommand 32781\nkeydown 38\nkeydown 38\nkeydown 38\nkeydown 38\nkeydown 38\nkeydown 13\n' \
        "$work/calibrated.reg"
    shoot turned 90 'command 32776\n' "$work/calibrated.reg"
    opened=$(centimetre "$work/as_opened.png")
    typed=$(centimetre "$work/typed.png")
    upright=$(centimetre "$work/upright.png")
    turned=$(centimetre "$work/turned.png")
    echo "1 cm in output pixels: Screen Set as opened $opened, 5.99 inches $typed, calibrated upright $upright, turned $turned"
    near "$opened" 105.9 || fail "Screen Set confirmed as it opened gives $opened output pixels a centimetre, not 105.9"
    near "$typed" 105.8 || fail "Screen Set of 5.99 inches gives $typed output pixels a centimetre, not 105.8"
    near "$upright" 105.9 && fail "the calibration changed nothing ($upright)"
    near "$turned" "$upright" || fail "the calibration made upright gives $turned output pixels a centimetre turned, not $upright"
    echo "PASS: truesize"
    exit 0
fi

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
plain | phone) arguments="" ;;
native | native_xcb)
    arguments="--screen native --script $work/ruler.txt"
    printf 'command 32776\n' >"$work/ruler.txt"
    ;;
*) fail "unknown mode '$mode'" ;;
esac

program_environment=""
[ "$mode" = phone ] && program_environment="TEST_DISPLAY_MM=68x136"
[ "$mode" = native_xcb ] && program_environment="QT_QPA_PLATFORM=xcb"
[ "$mode" = fingers ] ||
    write_session "$work/shot.png" 0 $program_environment "$gradix" --registry "$work/registry.reg" $arguments

write_config normal
run_phoc
skip_unless_started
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
phone)
    # The output's top rows, left of the task bar's title, are the task bar's colour: no title
    # bar above it. Desktops keep theirs (plain).
    [ "$(count '#0B3D91' 10x40+0+0)" -eq 400 ] || fail "the top of the output is not the task bar: a title bar is drawn above it"
    ;;
native | native_xcb)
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
