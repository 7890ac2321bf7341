#!/bin/sh
# The overlay on a real X server: Xvfb with openbox over a red root window, as a person uses it.
#   sh check_overlay_x11.sh composited|opaque GRADIX
# composited: with xcompmgr the strip is see-through (the red shows through its veil), it stays
#             above a window covering the screen, a press outside the strip and the disc reaches
#             that window, and its centimetre measures the display's true size within 1%.
# opaque:     without a compositor the strip is opaque white instead of black and the protractor
#             its lines alone; the rest holds the same.
# Both over a red root window (hsetroot); both then drag it and nudge it with an arrow; then the
# first turns it with R and ends it with Escape, the second with a right click and Close; a quick
# click on the strip, then a move, leaves it where it is.
# KEEP_SHOTS=DIR keeps the screenshots. Exits 77 (skipped) when a tool cannot run here.
set -u
mode=$1
gradix=$2

. "$(dirname "$0")/../compositor/common.sh"

tools="Xvfb openbox xdotool hsetroot xprop xwininfo xev import convert"
[ "$mode" = composited ] && tools="$tools xcompmgr"
# shellcheck disable=SC2086
need_tools $tools

# A 1280 x 1024 display said to measure 300 x 240 mm: 42.67 pixels a centimetre.
width=1280
height=1024
export TEST_DISPLAY_MM=300x240
expected_per_cm=$(echo "$width 300" | awk '{ printf "%.4f", $1 / ($2 / 10) }')

make_work
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR XDG_CURRENT_DESKTOP

start() { # log command...
    log=$1
    shift
    "$@" >"$work/$log" 2>&1 &
    pids="$! $pids"
}

# The server picks a display number that no other run holds and tells it once it is ready.
start xvfb.log Xvfb -displayfd 3 -nolisten tcp -screen 0 "${width}x${height}x24" 3>"$work/display"
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

start openbox.log openbox --sm-disable
openbox_pid=${pids%% *}
# Ready once it says which hints it supports, activation among them.
wm_ready() { xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW; }
for _ in $(seq 300); do wm_ready && break; sleep 0.1; done
wm_ready || skip "openbox did not start: $(cat "$work/openbox.log")"
# A compositor paints the root from the pixmap named by _XROOTPMAP_ID, which hsetroot sets
# and xsetroot does not (xcompmgr then paints it grey).
hsetroot -solid '#ff0000' >/dev/null
if [ "$mode" = composited ]; then
    start xcompmgr.log xcompmgr
    sleep 1
fi

shot() { # name
    import -window root "$work/$1.png" || fail "no screenshot"
}
pixel() { # name x y: "R G B"
    convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
# The rows of black pixels in column x, from row top for n rows.
black_rows() { # name x top n
    convert "$work/$1.png" -crop "1x$4+$2+$3" +repage -depth 8 txt:- |
        awk -F'[ ,:]+' -v top="$3" '/#000000/ { print $2 + top }'
}
geometry() { # window id: "X Y W H"
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
settle() { sleep 0.5; }

start gradix.log "$gradix" --overlay --registry "$work/registry.reg"
gradix_pid=${pids%% *}
overlay=$(timeout 30 xdotool search --sync --onlyvisible --name '^Gradix overlay$' | head -n 1)
[ -n "$overlay" ] || fail "no overlay window: $(cat "$work/gradix.log")"
settle
set -- $(geometry "$overlay")
left=$1 top=$2 w=$3 h=$4
echo "overlay at $left,$top, $w x $h"
shot alone

# The centimetre marks, the only black pixels of the ruler 41 pixels in from the strip's left edge.
ruler_height=$((h - 36))
rows=$(black_rows alone $((left + 40)) "$top" "$ruler_height")
count=$(echo "$rows" | grep -c .)
[ "$count" -ge 10 ] || fail "only $count centimetre marks found in column $((left + 40)): $rows"
measured=$(echo "$rows" | awk 'NR == 1 { first = $1 } { last = $1; n = NR } END { printf "%.4f", (last - first) / (n - 1) }')
echo "a centimetre measures $measured pixels, $expected_per_cm expected ($count marks)"
echo "$measured $expected_per_cm" | awk '{ d = ($1 - $2) / $2; exit !(d < 0.01 && d > -0.01) }' ||
    fail "a centimetre measures $measured pixels, not $expected_per_cm within 1%"

# Between the labels, 108 pixels in and 30 down, nothing is drawn: the strip's background.
background=$(pixel alone $((left + 108)) $((top + 30)))
echo "strip background over red: $background"
case "$mode" in
composited) echo "$background" | awk '{ exit !($1 >= 200 && $2 <= 150 && $3 <= 150) }' ||
    fail "the red does not show through the strip: $background" ;;
opaque) [ "$background" = "255 255 255" ] || fail "the strip is not opaque white: $background" ;;
esac

# A window covering the screen, raised: the overlay stays above it.
start xev.log xev -geometry "${width}x${height}+0+0" -event button -name below
below=$(timeout 30 xdotool search --sync --onlyvisible --name '^below$' | head -n 1)
[ -n "$below" ] || fail "the window below did not show"
kill -0 "$openbox_pid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
xdotool windowactivate --sync "$below" windowraise "$below" || fail "the window below could not be raised"
settle
shot covered
rows_covered=$(black_rows covered $((left + 40)) "$top" "$ruler_height" | grep -c .)
[ "$rows_covered" -eq "$count" ] || fail "the overlay went below the raised window ($rows_covered of $count marks seen)"

# The protractor: its pane's corner beyond the disc lets presses through; the disc takes them
# where it is see-through, and shows the window below (white), never black.
xdotool mousemove $((left + 10)) $((top + h - 15)) click 1
settle
set -- $(geometry "$overlay")
[ "$3" -gt "$w" ] || fail "Angle did not show the protractor ($3 x $4)"
wide=$3
radius=$((ruler_height / 2))
shot protractor
presses() { grep -c ButtonPress "$work/xev.log"; }
inside=$(pixel protractor $((left + 200 + radius / 3)) $((top + radius / 2 + 3)))
[ "$inside" = "255 255 255" ] || fail "the disc does not show the window below: $inside"
before=$(presses)
xdotool mousemove $((left + 200 + radius / 3)) $((top + radius / 2)) click 1
settle
# Without a compositor the protractor is its lines alone, so a press between them is the window's below.
case "$mode" in
composited) [ "$(presses)" -eq "$before" ] || fail "a press in the disc went to the window below" ;;
opaque) [ "$(presses)" -gt "$before" ] || fail "a press between the protractor's lines did not reach the window below" ;;
esac
before=$(presses)
xdotool mousemove $((left + wide - 5)) $((top + 5)) click 1
settle
[ "$(presses)" -gt "$before" ] || fail "a press outside the strip and the disc did not reach the window below"
echo "a press outside the strip reached the window below"

# Dragged by its strip, nudged right a pixel, turned a quarter.
# The pauses let the window manager take the pointer for the move the press asked it for.
xdotool mousemove $((left + 100)) $((top + 200)) mousedown 1 sleep 0.5 mousemove $((left + 130)) $((top + 230)) \
    sleep 0.3 mousemove $((left + 150)) $((top + 240)) sleep 0.3 mouseup 1
settle
set -- $(geometry "$overlay")
[ "$1" -eq $((left + 50)) ] && [ "$2" -eq $((top + 40)) ] || fail "the drag left it at $1,$2, not $((left + 50)),$((top + 40))"
left=$1 top=$2
xdotool windowactivate --sync "$overlay" key Right
settle
set -- $(geometry "$overlay")
[ "$1" -eq $((left + 1)) ] || fail "Right moved it to $1, not $((left + 1))"
left=$1
# A click with no time between press and release, then a move without the button: a click is
# never the start of a drag, so the strip stays (and R and the right click below still turn it).
xdotool mousemove $((left + 100)) $((top + 300)) click 1 sleep 0.2 mousemove $((left + 140)) $((top + 330)) \
    sleep 0.2 mousemove $((left + 170)) $((top + 360))
settle
set -- $(geometry "$overlay")
[ "$1" -eq "$left" ] && [ "$2" -eq "$top" ] || fail "a quick click glued the strip to the pointer: at $1,$2, not $left,$top"
echo "a quick click left the strip in its place"
# Turned and ended by the keys with a compositor, by a right click and Close without one.
if [ "$mode" = composited ]; then
    xdotool key r
else
    xdotool mousemove $((left + 100)) $((top + 200)) click 3
fi
settle
set -- $(geometry "$overlay")
[ "$3" -eq "$h" ] && [ "$4" -eq "$wide" ] || fail "the turn did not happen: $3 x $4"
left=$1 top=$2
shot turned
if [ "$mode" = composited ]; then
    xdotool key Escape
else
    # Close, last in the bar: upright at (165, 18) in the bar, a quarter turn later this.
    xdotool mousemove $((left + 17)) $((top + 165)) click 1
fi
for _ in $(seq 50); do kill -0 "$gradix_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$gradix_pid" 2>/dev/null && fail "the overlay did not end"
wait "$gradix_pid"
status=$?
[ "$status" -eq 0 ] || fail "gradix --overlay ended with status $status: $(cat "$work/gradix.log")"
echo "PASS: $mode"
