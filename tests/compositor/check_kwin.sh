#!/bin/sh
# Full screen on KDE Plasma at 200%: KWin nested on Xvfb, one 1280 x 800 output at scale 2
# (2560 x 1600 pixels) said to measure 320 x 200 mm, and gradix --screen 480x640 in a window on it.
# The ruler, then the monitor button (command 32775): the window geometry follows the full-screen
# configure, the window covers the output from (0, 0) (no desktop shows at its edges), a
# centimetre measures 80 of the output's pixels within 1%; the monitor button again gives the
# window back its geometry.
#   sh check_kwin.sh GRADIX
# Exits 77 (skipped) when KWin cannot run here, saying why. KEEP_SHOTS=DIR keeps the screenshots.
set -u
gradix=$1

. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/kwin.sh"
need_tools import convert identify

make_work
start_kwin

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
shot=$work/kwin-fullscreen.png
DISPLAY=$host import -window "$kwin_window" "$shot" || fail "no screenshot of KWin's output"
wait "$program"

check_scale2_fullscreen KWin "$shot" "1280 2" "2 1597" "1280 1597" "1800 1597" "2557 800"
