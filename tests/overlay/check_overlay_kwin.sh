#!/bin/sh
# The overlay on KDE Plasma's Wayland: KWin nested on Xvfb, one 1280 x 800 output at scale 2
# (2560 x 1600 pixels) said to measure 320 x 200 mm, with its Xwayland. gradix --overlay in that
# Wayland session runs as an X11 client through Xwayland: it asks to stay above
# (_NET_WM_STATE_ABOVE) and does, over a window raised above it; a press outside its strip and
# disc reaches that window; its centimetre measures 80 of the output's pixels within 1%; a drag
# moves it, as an arrow does. Pointer presses and keys go to KWin's window on Xvfb, as a person's
# would. KEEP_SHOTS=DIR keeps the screenshots.
#   sh check_overlay_kwin.sh GRADIX
# Exits 77 (skipped) when KWin or its Xwayland cannot run here.
set -u
gradix=$1

. "$(dirname "$0")/../compositor/common.sh"
. "$(dirname "$0")/../compositor/kwin.sh"
need_tools xdotool xev import convert identify

make_work
start_kwin

on_x() { DISPLAY=$xwayland "$@"; }
shot() { DISPLAY=$host import -window "$kwin_window" "$work/$1.png" || fail "no screenshot of KWin's output"; }
# KWin scales X11 clients up by the output's scale: Xwayland's pixels are the output's logical ones.
shot empty
output_width=$(identify -format %w "$work/empty.png")
root_width=$(on_x xwininfo -root | awk '/Width:/ { print $NF }')
scale=$((output_width / root_width))
echo "KWin's output is $output_width pixels wide, Xwayland's screen $root_width: scale $scale"
[ "$output_width" = 2560 ] && [ "$scale" = 2 ] || fail "KWin's output is not 2560 pixels wide at scale 2"

# The window below, covering the overlay's place.
on_x xev -geometry 1280x800+0+0 -event button -name below >"$work/xev.log" 2>&1 &
pids="$! $pids"
below=$(on_x timeout 30 xdotool search --sync --onlyvisible --name '^below$' | head -n 1)
[ -n "$below" ] || fail "the window below did not show"

WAYLAND_DISPLAY=$socket DISPLAY=$xwayland XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland TEST_DISPLAY_MM=320x200 \
    "$gradix" --overlay --registry "$work/registry.reg" >"$work/gradix.log" 2>&1 &
pids="$! $pids"
overlay=$(on_x timeout 30 xdotool search --sync --onlyvisible --name '^Gradix overlay$' | head -n 1)
[ -n "$overlay" ] || fail "the overlay is no X11 client on Xwayland: $(tail -n 3 "$work/gradix.log")"
sleep 1
on_x xprop -id "$overlay" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the overlay does not ask to stay above"

geometry() { # window id: "X Y W H" in Xwayland's pixels
    on_x xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
press() { # x y in Xwayland's pixels, pressed on KWin's window on Xvfb in the output's
    DISPLAY=$host xdotool mousemove $(($1 * scale)) $(($2 * scale)) click 1
}

# Angle shows the protractor beside the strip.
set -- $(geometry "$overlay")
left=$1 top=$2 h=$4
press $((left + 10)) $((top + h - 15))
sleep 1
set -- $(geometry "$overlay")
left=$1 top=$2 wide=$3 h=$4
[ "$wide" -gt 200 ] || fail "Angle did not show the protractor ($wide x $h)"
echo "overlay at $left,$top, $wide x $h in Xwayland's pixels"

# Raised above the overlay (and given the focus), the window below still lies under it.
on_x xdotool windowactivate --sync "$below" windowraise "$below" 2>/dev/null
sleep 1
[ "$(on_x xdotool getactivewindow)" = "$below" ] || fail "the window below was not raised"
shot covered
ruler_height=$(((h - 36) * scale))
per_cm=$(convert "$work/covered.png" -crop "1x$ruler_height+$(((left + 40) * scale))+$((top * scale))" +repage -depth 8 txt:- |
    awk -F'[ ,:]+' '/#000000/ { if ($2 != previous + 1) { if (n == 0) first = $2; last = $2; n++ } previous = $2 }
        END { if (n < 10) print 0; else printf "%.4f", (last - first) / (n - 1) }')
echo "above the raised window a centimetre measures $per_cm of the output's pixels, 80 expected"
echo "$per_cm" | awk '{ d = ($1 - 80) / 80; exit !(d < 0.01 && d > -0.01) }' ||
    fail "the overlay is not above the raised window at true size (a centimetre of $per_cm pixels)"

# A press beyond the disc, in the protractor pane's corner, reaches the window below.
before=$(grep -c ButtonPress "$work/xev.log")
press $((left + wide - 5)) $((top + 5))
sleep 1
[ "$(grep -c ButtonPress "$work/xev.log")" -gt "$before" ] || fail "a press outside the strip and the disc did not reach the window below"
echo "a press outside the strip reached the window below"

# Dragged by its strip, then given the focus and nudged right a pixel by an arrow on KWin's keyboard.
# The pauses let the window manager take the pointer for the move the press asked it for.
on_host() { DISPLAY=$host xdotool "$@"; }
on_host mousemove $(((left + 100) * scale)) $(((top + 200) * scale)) mousedown 1 sleep 0.5 \
    mousemove $(((left + 130) * scale)) $(((top + 230) * scale)) sleep 0.3 \
    mousemove $(((left + 150) * scale)) $(((top + 240) * scale)) sleep 0.3 mouseup 1
sleep 1
set -- $(geometry "$overlay")
[ "$1" -eq $((left + 50)) ] && [ "$2" -eq $((top + 40)) ] || fail "the drag left it at $1,$2, not $((left + 50)),$((top + 40))"
left=$1
on_x xdotool windowactivate --sync "$overlay" 2>/dev/null
on_host key Right
sleep 1
set -- $(geometry "$overlay")
[ "$1" -eq $((left + 1)) ] || fail "Right moved it to $1, not $((left + 1))"
echo "dragged by its strip and nudged by an arrow"

# Options > Overlay in a window that is a Wayland client starts the overlay as an X11 client of its own.
printf 'command 32783\nwait 15000\n' >"$work/script.txt"
WAYLAND_DISPLAY=$socket DISPLAY=$xwayland XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland TEST_DISPLAY_MM=320x200 \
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
echo "PASS: the overlay is an X11 client on KWin's Xwayland, on top, letting presses through, true size"
