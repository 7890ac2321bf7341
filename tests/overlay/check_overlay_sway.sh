#!/bin/sh
# The overlay on Wayland: sway, headless, with two outputs (1280 x 800 at scale 1 and at scale 2,
# both said to measure 300 x 188 mm) over a red background; screens taken with grim.
#   sh check_overlay_sway.sh GRADIX
# The overlay sends an input region of its strip and controls alone (the protocol log), the red
# shows through its veil and beside its strip, its centimetre measures the display's true size
# within 1%, and moved to the other output it lies wholly on it, drawn again to the same true
# size there.
# Headless sway has no pointer or keyboard to drag or turn it with; the X11 test does those.
# KEEP_SHOTS=DIR keeps the screenshots. Exits 77 (skipped) when sway cannot run here.
set -u
gradix=$1

. "$(dirname "$0")/../compositor/common.sh"

need_tools sway swaymsg grim jq convert

make_work
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR SWAYSOCK
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export TEST_DISPLAY_MM=300x188
expected_per_cm=$(echo 1280 300 | awk '{ printf "%.4f", $1 / ($2 / 10) }')

cat >"$work/config" <<'CONFIG'
xwayland disable
output HEADLESS-1 mode 1280x800 position 0 0 scale 1 bg #ff0000 solid_color
output HEADLESS-2 mode 1280x800 position 1280 0 scale 2 bg #ff0000 solid_color
for_window [title="^Gradix overlay$"] floating enable, sticky enable
default_border none
CONFIG

# sway refuses to run as root; it then runs as nobody, and its sockets still take root's clients.
as_compositor_user=""
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || skip "running as root, and setpriv is missing to run sway as nobody"
    chown nobody "$work/runtime"
    chmod 711 "$work"
    as_compositor_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
HOME="$work" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=2 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    $as_compositor_user sway -c "$work/config" >"$work/sway.log" 2>&1 &
pids="$! $pids"
for _ in $(seq 200); do ls "$work/runtime"/sway-ipc.* >/dev/null 2>&1 && [ -S "$work/runtime/wayland-1" ] && break; sleep 0.1; done
[ -S "$work/runtime/wayland-1" ] || skip "sway did not start: $(tail -n 3 "$work/sway.log")"
export WAYLAND_DISPLAY=wayland-1
SWAYSOCK=$(ls "$work/runtime"/sway-ipc.*)
export SWAYSOCK

QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$gradix" --overlay --registry "$work/registry.reg" \
    >"$work/gradix.out" 2>"$work/protocol.log" &
pids="$! $pids"

overlay_rect() { # "X Y W H" in the layout's coordinates
    swaymsg -t get_tree | jq -r '.. | objects | select(.name? == "Gradix overlay") |
        "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"' | head -n 1
}
for _ in $(seq 300); do [ -n "$(overlay_rect)" ] && break; sleep 0.1; done
[ -n "$(overlay_rect)" ] || fail "no overlay window: $(grep -v '^\[' "$work/protocol.log" | tail -n 5)"
sleep 1

pixel() { # name x y: "R G B"
    convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
# The pixel pitch of the centimetre marks in column x of a screenshot, from row top for n rows;
# a mark drawn at scale 2 is two rows, counted once by its first.
centimetre() { # name x top n
    convert "$work/$1.png" -crop "1x$4+$2+$3" +repage -depth 8 txt:- |
        awk -F'[ ,:]+' '/#000000/ { if ($2 != previous + 1) { if (n == 0) first = $2; last = $2; n++ } previous = $2 }
            END { if (n < 3) print 0; else printf "%.4f", (last - first) / (n - 1) }'
}
within_one_percent() { # measured expected
    echo "$1 $2" | awk '{ d = ($1 - $2) / $2; exit !(d < 0.01 && d > -0.01) }'
}

# The input region: the strip and its controls, never the whole window.
region=$(grep -m 1 -o 'wl_region@[0-9]*\.add(0, 0, 200, [0-9]*)' "$work/protocol.log")
[ -n "$region" ] || fail "no input region of the strip was sent"
grep -q 'set_input_region' "$work/protocol.log" || fail "the input region was never set"
echo "input region: $region"
ruler_and_bar=$(echo "$region" | sed 's/.*, \([0-9]*\))$/\1/')

set -- $(overlay_rect)
x=$1 y=$2 w=$3
grim -o HEADLESS-1 "$work/sway-output1.png" || fail "grim could not take the first output"
veil=$(pixel sway-output1 $((x + 108)) $((y + 30)))
beside=$(pixel sway-output1 $((x + w - 10)) $((y + 100)))
echo "strip over red: $veil; beside the strip: $beside"
echo "$veil" | awk '{ exit !($1 >= 200 && $2 <= 150 && $3 <= 150) }' || fail "the red does not show through the strip: $veil"
[ "$beside" = "255 0 0" ] || fail "beside the strip the window is not clear: $beside"
per_cm=$(centimetre sway-output1 $((x + 40)) "$y" $((ruler_and_bar - 36)))
echo "first output: a centimetre measures $per_cm pixels, $expected_per_cm expected"
within_one_percent "$per_cm" "$expected_per_cm" || fail "a centimetre measures $per_cm pixels on the first output"

# On the second output each of the overlay's pixels is two of the display's: it must redraw.
swaymsg '[title="^Gradix overlay$"] move to output HEADLESS-2' >/dev/null
for _ in $(seq 100); do [ "$(grep -c set_input_region "$work/protocol.log")" -ge 2 ] && break; sleep 0.1; done
sleep 1
set -- $(overlay_rect)
echo "on the second output at $1,$2, $3 x $4"
# Whole on the second output, which spans 1280,0 to 1920,400 in the layout's coordinates.
[ "$1" -ge 1280 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le 1920 ] && [ $(($2 + $4)) -le 400 ] ||
    fail "the overlay is not whole on the second output: at $1,$2, $3 x $4"
x=$((($1 - 1280) * 2)) y=$(($2 * 2))
top=$((y < 0 ? 0 : y))
ruler_and_bar=$(grep -o 'wl_region@[0-9]*\.add(0, 0, 200, [0-9]*)' "$work/protocol.log" | tail -n 1 | sed 's/.*, \([0-9]*\))$/\1/')
grim -o HEADLESS-2 "$work/sway-output2.png" || fail "grim could not take the second output"
per_cm=$(centimetre sway-output2 $((x + 80)) "$top" $((y + 2 * (ruler_and_bar - 36) - top)))
echo "second output (scale 2): a centimetre measures $per_cm pixels, $expected_per_cm expected"
within_one_percent "$per_cm" "$expected_per_cm" || fail "a centimetre measures $per_cm pixels on the second output"
echo "PASS: sway"
