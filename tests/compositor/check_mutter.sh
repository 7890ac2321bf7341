#!/bin/sh
# Full screen on GNOME at 200%: mutter nested on Xvfb, one 2560 x 1600 output at scale 2 (1280 x 800
# logical) said to measure 320 x 200 mm, and gradix --screen 480x640 in a window on it. The ruler,
# then the monitor button (command 32775): the window geometry follows the full-screen configure,
# the window covers the output from (0, 0) (no desktop shows at its edges), a centimetre measures
# 80 of the output's pixels within 1%; the monitor button again gives the window back its geometry.
#   sh check_mutter.sh GRADIX
# Exits 77 (skipped) when mutter cannot run here, saying why. KEEP_SHOTS=DIR keeps the screenshots.
set -u
gradix=$1

. "$(dirname "$0")/common.sh"
need_tools mutter Xvfb dbus-daemon xwininfo import convert identify

make_work
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# The host X server, larger than mutter's output window.
Xvfb -displayfd 3 -nolisten tcp -screen 0 2600x1700x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids="$! $pids"
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

start_session_bus
socket=gradix-mutter
MUTTER_DEBUG_DUMMY_MODE_SPECS=2560x1600 MUTTER_DEBUG_DUMMY_MONITOR_SCALES=2 \
    mutter --nested --wayland --no-x11 --wayland-display=$socket >"$work/mutter.log" 2>&1 &
pids="$! $pids"
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || skip "mutter did not start: $(grep -v '^$' "$work/mutter.log" | tail -n 3)"
sleep 1

printf 'wait 1500\ncommand 32776\ncommand 32775\nwait 4000\ncommand 32775\nwait 1500\ncommand 32772\n' >"$work/script.txt"
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland TEST_DISPLAY_MM=320x200 WAYLAND_DEBUG=client \
    "$gradix" --screen 480x640 --registry "$work/registry.reg" --script "$work/script.txt" \
    >"$work/gradix.out" 2>"$work/protocol.log" &
program=$!
pids="$program $pids"
sleep 4.5
kill -0 "$program" 2>/dev/null || {
    grep -qs "Could not find the Qt platform plugin" "$work/protocol.log" &&
        skip "Qt's Wayland platform plugin is missing (install qt6-wayland)"
    fail "gradix ended early: $(grep -v '^\[' "$work/protocol.log" | tail -n 3)"
}
mutter_window=$(xwininfo -root -tree | awk '/"mutter"/ { print $1; exit }')
[ -n "$mutter_window" ] || fail "mutter's output window is not on the X server"
import -window "$mutter_window" "$work/mutter-fullscreen.png" || fail "no screenshot of mutter's output"
wait "$program"

# The pointer sits at 0, 0, so no point is read there.
check_scale2_fullscreen mutter "$work/mutter-fullscreen.png" "1280 2" "2 1597" "1280 1597" "1800 1597"
