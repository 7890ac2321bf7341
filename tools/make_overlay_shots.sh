#!/bin/sh
# Takes the README's pictures of the desktop overlay: gradix --overlay with its protractor over
# another program (ImageMagick's display showing its logo) on an X server of its own with
# openbox, with a compositing manager (docs/overlay-x11.png) and without (docs/overlay-x11-opaque.png).
#   sh tools/make_overlay_shots.sh [path/to/gradix]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
gradix="${1:-$root/build/gradix}"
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

shoot() { # name compositor(yes|no)
    rm -f "$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
    server=$!
    until [ -s "$work/display" ]; do sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    background openbox
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; do sleep 0.1; done
    hsetroot -solid '#3a6ea5' >/dev/null
    [ "$2" = yes ] && background xcompmgr
    background display -geometry +330+150 -resize 160% -title picture logo:
    window '^picture$' >/dev/null
    TEST_DISPLAY_MM=300x188 "$gradix" --overlay --registry "$work/registry.reg" >/dev/null 2>&1 &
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

shoot overlay-x11 yes
shoot overlay-x11-opaque no
