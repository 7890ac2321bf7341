#!/bin/sh
# gradix --screen native on sway with two headless outputs, 800 x 600 (the first, Qt's primary)
# and 640 x 480 with the focus: the window goes full screen on the focused output and draws
# what a headless run of a 640 x 480 screen draws; the other output shows nothing of it. Turned
# (480 x 640), the output gives the window a new size: it keeps its ruler, drawn as a headless
# run of a 480 x 640 screen draws it. Xwayland is off.
#   sh check_sway.sh GRADIX
# sway refuses to run as root: as root the test runs it as the user gradix-sway, made when
# missing. Exits 77 (skipped) when sway cannot run here, saying why.
set -u
gradix=$1
user=gradix-sway

. "$(dirname "$0")/common.sh"
need_tools sway swaymsg grim convert compare
if [ "$(id -u)" -eq 0 ]; then
    command -v runuser >/dev/null || skip "runuser is missing, and sway refuses root"
    id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user" 2>/dev/null ||
        skip "sway refuses root, and no user $user could be made to run it"
    as_user() { runuser -u "$user" -- "$@"; }
else
    as_user() { "$@"; }
fi

work=$(mktemp -d)
trap '[ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/; rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -m 700 "$work/runtime" "$work/run"
# The program, its data beside it, where the other user may run it.
cp "$gradix" "$work/run/"
cp "$(dirname "$gradix")"/*.jpg "$work/run/" 2>/dev/null
printf 'command 32776\n' >"$work/run/ruler.txt"
# Leaves the program's process id behind for the session to watch it.
cat >"$work/run/start.sh" <<START
cd "$work/run"
echo \$\$ >pid
exec ./gradix --screen native --registry registry.reg --script ruler.txt 2>gradix.err
START
[ "$(id -u)" -eq 0 ] && chown -R "$user" "$work/runtime" "$work/run"

cat >"$work/sway.conf" <<CONFIG
xwayland disable
output HEADLESS-1 mode 800x600 position 0 0
output HEADLESS-2 mode 640x480 position 800 0
exec sh $work/session.sh
CONFIG
cat >"$work/session.sh" <<SESSION
cd "$work/run"
echo started >session.log
swaymsg focus output HEADLESS-2 >/dev/null 2>>session.log
# Started by sway as its launcher starts a program, so sway places it as it places any new
# window (a child of this script would go where the script started).
swaymsg exec "sh $work/run/start.sh" >/dev/null 2>>session.log
for tenth in \$(seq 1 50); do
    [ -s pid ] && break
    sleep 0.1
done
program=\$(cat pid)
# Waits until two screenshots of the focused output half a second apart agree, keeping it as SHOT.
settle() { # shot
    previous=""
    for tenth in \$(seq 1 40); do
        sleep 0.5
        kill -0 \$program 2>/dev/null || { echo "gradix ended" >>session.log; return; }
        grim -o HEADLESS-2 "\$1" 2>>session.log || continue
        now=\$(md5sum <"\$1")
        [ "\$now" = "\$previous" ] && [ "\$(convert "\$1" -format '%[fx:maxima]' info:)" != 0 ] &&
            { echo "settled \$1" >>session.log; return; }
        previous=\$now
    done
}
settle focused.png
grim -o HEADLESS-1 other.png 2>>session.log
swaymsg output HEADLESS-2 transform 90 >/dev/null 2>>session.log
settle turned.png
kill \$program 2>/dev/null
swaymsg exit >/dev/null 2>&1
SESSION

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR SWAYSOCK
as_user env XDG_RUNTIME_DIR="$work/runtime" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=2 \
    WLR_LIBINPUT_NO_DEVICES=1 timeout 60 sway -c "$work/sway.conf" >"$work/sway.log" 2>&1
run=$work/run
[ -f "$run/session.log" ] || skip "sway did not start: $(grep -v '^$' "$work/sway.log" | tail -n 3)"
if grep -qs "Could not find the Qt platform plugin" "$run/gradix.err"; then
    skip "Qt's Wayland platform plugin is missing (install qt6-wayland)"
fi
grep -q "settled focused" "$run/session.log" ||
    fail "the focused output never settled: $(cat "$run/session.log" "$run/gradix.err")"
grep -q "settled turned" "$run/session.log" ||
    fail "the turned output never settled: $(cat "$run/session.log" "$run/gradix.err")"

"$gradix" --headless --screen 640x480 --registry "$work/registry.reg" --script "$run/ruler.txt" \
    --snapshot "$work/headless.png" || fail "the headless run failed"
"$gradix" --headless --screen 480x640 --registry "$work/registry.reg" --script "$run/ruler.txt" \
    --snapshot "$work/headless-turned.png" || fail "the headless run of the turned screen failed"
cp "$run/focused.png" "$run/other.png" "$run/turned.png" "$work/"
differing=$(compare -metric AE "$work/focused.png" "$work/headless.png" null: 2>&1)
[ "$differing" = 0 ] || fail "$differing pixels of the focused 640x480 output differ from the headless 640x480 screen"
[ "$(identify -format %wx%h "$work/turned.png")" = 480x640 ] || fail "the turned output is not 480x640"
differing=$(compare -metric AE "$work/turned.png" "$work/headless-turned.png" null: 2>&1)
[ "$differing" = 0 ] ||
    fail "$differing pixels of the turned output differ from the ruler of a headless 480x640 screen"
taskbar=$(convert "$work/other.png" -format %c histogram:info:- | grep -ci '#0B3D91')
[ "$taskbar" -eq 0 ] || fail "the first output shows the program's task bar too"
echo "PASS: --screen native fills the focused output and keeps its ruler when turned ($(tr '\n' ' ' <"$run/session.log"))"
