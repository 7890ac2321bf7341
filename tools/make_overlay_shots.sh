#!/bin/sh
# Takes the README's pictures of the desktop overlay: gradix --overlay with its protractor over
# another program (ImageMagick's display showing its logo) on an X server of its own with
# openbox, with a compositing manager (docs/overlay-x11.png) and without (docs/overlay-x11-opaque.png),
# and with a compositing manager over a dark terminal's text (docs/overlay-x11-dark.png) and over a
# white page of text (docs/overlay-x11-light.png). In the dark style, with a compositing manager:
# over the logo (docs/overlay-x11-darkstyle.png), over the dark terminal's text
# (docs/overlay-x11-darkstyle-black.png) and over the white page (docs/overlay-x11-darkstyle-white.png).
#   sh tools/make_overlay_shots.sh [path/to/gradix] [light|dark]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
gradix="${1:-$root/build/gradix}"
style="${2:-light}"
case "$style" in
light | dark) ;;
*)
    echo "usage: $0 [path/to/gradix] [light|dark]" >&2
    exit 2
    ;;
esac
work=$(mktemp -d)
pids=""
trap 'for pid in $pids; do kill "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR

background() { # command...
    "$@" >/dev/null 2>&1 &
    pids="$! $pids"
}
window() { # title: its id once shown
    timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# A screen of text in the given colours, as a terminal or a page shows it.
text_screen() { # file background ink
    lines=""
    for n in $(seq 40); do lines="$lines$(printf 'line %02d: gradix --overlay --registry ~/.config/gradix.reg  # measuring over text' "$n")\n"; done
    convert -size 1280x800 "xc:$2" -fill "$3" -font DejaVu-Sans-Mono -pointsize 14 -annotate +10+20 "$lines" "$1"
}

shoot() { # name compositor(yes|no) [picture below]
    rm -f "$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
    server=$!
    until [ -s "$work/display" ]; do sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    background openbox
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; do sleep 0.1; done
    hsetroot -solid '#3a6ea5' >/dev/null
    [ "$2" = yes ] && background xcompmgr
    if [ $# -ge 3 ]; then
        background display -geometry +0+0 -title picture "$3"
    else
        background display -geometry +330+150 -resize 160% -title picture logo:
    fi
    window '^picture$' >/dev/null
    TEST_DISPLAY_MM=300x188 "$gradix" --overlay --theme "$style" --registry "$work/registry.reg" >/dev/null 2>&1 &
    overlay_pid=$!
    overlay=$(window '^Gradix overlay$')
    xdotool windowmove "$overlay" 380 60
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$overlay")"
    xdotool mousemove $((X + 10)) $((Y + HEIGHT - 15)) click 1
    sleep 0.5
    xdotool mousemove $((X + 200 + 200)) $((Y + 150)) click 1 mousemove 0 0
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$overlay")"
    import -window root -crop "$((WIDTH + 160))x$((HEIGHT + 40))+$((X - 80))+$((Y - 20))" +repage \
        "$root/docs/$1.png"
    kill "$overlay_pid" $pids "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    pids=""
}

text_screen "$work/dark.png" black '#c8c8c8'
text_screen "$work/light.png" white '#202020'
if [ "$style" = dark ]; then
    shoot overlay-x11-darkstyle yes
    shoot overlay-x11-darkstyle-black yes "$work/dark.png"
    shoot overlay-x11-darkstyle-white yes "$work/light.png"
    exit 0
fi
shoot overlay-x11 yes
shoot overlay-x11-opaque no
shoot overlay-x11-dark yes "$work/dark.png"
shoot overlay-x11-light yes "$work/light.png"
