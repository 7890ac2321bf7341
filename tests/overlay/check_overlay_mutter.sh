#!/bin/sh
# The overlay on GNOME's Wayland: mutter nested on Xvfb, one 2560 x 1600 output at scale 2 said to
# measure 320 x 200 mm, with its Xwayland. gradix --overlay in that Wayland session runs as an X11
# client through Xwayland: it asks to stay above (_NET_WM_STATE_ABOVE) and does, over a window
# raised above it; a press outside its strip and disc reaches that window; its centimetre
# measures 80 of the output's pixels within 1%. Pointer presses go to mutter's window on Xvfb,
# as a person's would. KEEP_SHOTS=DIR keeps the screenshots.
#   sh check_overlay_mutter.sh GRADIX
# Exits 77 (skipped) when mutter or its Xwayland cannot run here.
set -u
gradix=$1

. "$(dirname "$0")/../compositor/common.sh"
need_tools mutter Xwayland Xvfb dbus-daemon xdotool xprop xwininfo xev import convert

make_work
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

Xvfb -displayfd 3 -nolisten tcp -screen 0 2600x1700x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids="$! $pids"
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
host=":$(cat "$work/display")"

start_session_bus
socket=gradix-mutter
DISPLAY=$host MUTTER_DEBUG_DUMMY_MODE_SPECS=2560x1600 MUTTER_DEBUG_DUMMY_MONITOR_SCALES=2 \
    mutter --nested --wayland --wayland-display=$socket >"$work/mutter.log" 2>&1 &
pids="$! $pids"
xwayland=""
for _ in $(seq 100); do
    xwayland=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter.log" | head -n 1)
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$xwayland" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$xwayland" ] ||
    skip "mutter with Xwayland did not start: $(grep -v '^$' "$work/mutter.log" | tail -n 3)"
# Xwayland starts on the first X11 client, which needs mutter's authority file; this one waits for it.
for _ in $(seq 100); do
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    export XAUTHORITY
    DISPLAY=$xwayland xprop -root >/dev/null 2>&1 && break
    sleep 0.2
done
DISPLAY=$xwayland xprop -root >/dev/null 2>&1 || skip "mutter's Xwayland did not answer on $xwayland"

on_x() { DISPLAY=$xwayland "$@"; }
# The window below, covering the output. Without a scaled framebuffer mutter gives Xwayland the
# output's own 2560 x 1600 pixels, in which the X11 clients draw unscaled.
DISPLAY=$xwayland xev -geometry 2560x1600+0+0 -event button -name below >"$work/xev.log" 2>&1 &
pids="$! $pids"
below=$(on_x timeout 30 xdotool search --sync --onlyvisible --name '^below$' | head -n 1)
[ -n "$below" ] || fail "the window below did not show"

WAYLAND_DISPLAY=$socket DISPLAY=$xwayland XDG_CURRENT_DESKTOP=GNOME TEST_DISPLAY_MM=320x200 \
    "$gradix" --overlay --registry "$work/registry.reg" >"$work/gradix.log" 2>&1 &
gradix_pid=$!
pids="$gradix_pid $pids"
overlay=$(on_x timeout 30 xdotool search --sync --onlyvisible --name '^Gradix overlay$' | head -n 1)
[ -n "$overlay" ] || fail "the overlay is no X11 client on Xwayland: $(tail -n 3 "$work/gradix.log")"
sleep 1
on_x xprop -id "$overlay" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the overlay does not ask to stay above"

geometry() { # window id: "X Y W H" in Xwayland's pixels, the output's
    on_x xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
mutter_window=$(DISPLAY=$host xwininfo -root -tree | awk '/"mutter"/ { print $1; exit }')
[ -n "$mutter_window" ] || fail "mutter's output window is not on Xvfb"
shot() { DISPLAY=$host import -window "$mutter_window" "$work/$1.png" || fail "no screenshot of mutter's output"; }

# Angle shows the protractor beside the strip: pressed through mutter's window on Xvfb.
set -- $(geometry "$overlay")
left=$1 top=$2 h=$4
DISPLAY=$host xdotool mousemove $((left + 10)) $((top + h - 15)) click 1
sleep 1
set -- $(geometry "$overlay")
left=$1 top=$2 wide=$3 h=$4
[ "$wide" -gt 200 ] || fail "Angle did not show the protractor ($wide x $h)"
echo "overlay at $left,$top, $wide x $h"

# Raised above the overlay, the window below still lies under it.
on_x xdotool windowactivate --sync "$below" windowraise "$below" 2>/dev/null
sleep 1
shot covered
ruler_height=$((h - 36))
per_cm=$(convert "$work/covered.png" -crop "1x$ruler_height+$((left + 40))+$top" +repage -depth 8 txt:- |
    awk -F'[ ,:]+' '/#000000/ { if ($2 != previous + 1) { if (n == 0) first = $2; last = $2; n++ } previous = $2 }
        END { if (n < 10) print 0; else printf "%.4f", (last - first) / (n - 1) }')
echo "above the raised window a centimetre measures $per_cm of the output's pixels, 80 expected"
echo "$per_cm" | awk '{ d = ($1 - 80) / 80; exit !(d < 0.01 && d > -0.01) }' ||
    fail "the overlay is not above the raised window at true size (a centimetre of $per_cm pixels)"

# A press beyond the disc, in the protractor pane's corner, reaches the window below.
before=$(grep -c ButtonPress "$work/xev.log")
DISPLAY=$host xdotool mousemove $((left + wide - 5)) $((top + 5)) click 1
sleep 1
[ "$(grep -c ButtonPress "$work/xev.log")" -gt "$before" ] || fail "a press outside the strip and the disc did not reach the window below"
echo "a press outside the strip reached the window below"

# Options > Overlay in a window that is a Wayland client starts the overlay as an X11 client of its own.
printf 'command 32783\nwait 15000\n' >"$work/script.txt"
WAYLAND_DISPLAY=$socket DISPLAY=$xwayland XDG_CURRENT_DESKTOP=GNOME TEST_DISPLAY_MM=320x200 \
    WAYLAND_DEBUG=client "$gradix" --screen 240x320 --registry "$work/registry.reg" --script "$work/script.txt" \
    >"$work/window.log" 2>"$work/protocol.log" &
pids="$! $pids"
for _ in $(seq 100); do
    [ "$(on_x xdotool search --onlyvisible --name '^Gradix overlay$' | grep -c .)" -ge 2 ] && break
    sleep 0.2
done
grep -q 'xdg_toplevel' "$work/protocol.log" || fail "the window is not a Wayland client: $(tail -n 3 "$work/window.log")"
[ "$(on_x xdotool search --onlyvisible --name '^Gradix overlay$' | grep -c .)" -ge 2 ] ||
    fail "Options > Overlay in the Wayland window showed no overlay on Xwayland"
echo "Options > Overlay in a Wayland window opened the overlay on Xwayland"
echo "PASS: the overlay is an X11 client on mutter's Xwayland, on top, letting presses through, true size"
