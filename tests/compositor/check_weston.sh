#!/bin/sh
# gradix --screen native on weston's desktop shell, headless (pixman, one 800 x 600 output):
# the window must become full screen over the shell's panel and cover the whole output, drawn
# as a headless run of an 800 x 600 screen draws, taken with weston-screenshooter.
#   sh check_weston.sh GRADIX
# weston runs without Xwayland (no --xwayland). Exits 77 (skipped) when weston cannot run here,
# saying why.
set -u
gradix=$1

. "$(dirname "$0")/common.sh"
need_tools weston weston-screenshooter convert compare

work=$(mktemp -d)
weston_pid=""
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR="$work/runtime"
socket=gradix-weston

# --debug lets weston-screenshooter take the output.
weston --backend=headless-backend.so --use-pixman --width=800 --height=600 --socket=$socket --debug \
    --no-config --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for tenth in $(seq 1 50); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || skip "weston did not start: $(grep -v '^$' "$work/weston.log" | tail -n 3)"
export WAYLAND_DISPLAY=$socket

# The shell's panel is up once a screenshot shows something but black.
shoot() { # file
    (cd "$work/shots" && rm -f ./*.png && timeout 10 weston-screenshooter >/dev/null 2>&1 && mv ./*.png "$1")
}
mkdir "$work/shots"

printf 'command 32776\n' >"$work/ruler.txt"
"$gradix" --screen native --registry "$work/registry.reg" --script "$work/ruler.txt" 2>"$work/gradix.err" &
program=$!
previous=""
for second in $(seq 1 20); do
    sleep 0.5
    kill -0 $program 2>/dev/null || fail "gradix ended: $(cat "$work/gradix.err")"
    shoot "$work/shot.png" || continue
    now=$(md5sum <"$work/shot.png")
    [ "$now" = "$previous" ] && break
    previous=$now
done
kill $program 2>/dev/null
if grep -qs "Could not find the Qt platform plugin" "$work/gradix.err"; then
    skip "Qt's Wayland platform plugin is missing (install qt6-wayland)"
fi
[ -f "$work/shot.png" ] || fail "weston-screenshooter took no screenshot"
[ "$now" = "$previous" ] || fail "the screen never settled"
[ "$(identify -format %wx%h "$work/shot.png")" = 800x600 ] || fail "the screenshot is not 800x600"

"$gradix" --headless --screen 800x600 --registry "$work/registry.reg" --script "$work/ruler.txt" \
    --snapshot "$work/headless.png" || fail "the headless run failed"
# The whole output is the program's, the task bar at the top where the panel was, and the last
# rows are the view's last rows.
differing=$(compare -metric AE "$work/shot.png" "$work/headless.png" null: 2>&1)
[ "$differing" = 0 ] || fail "$differing of the output's pixels differ from the headless 800x600 screen"
echo "PASS: --screen native covers weston's 800x600 output"
