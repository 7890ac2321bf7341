# Sourced after common.sh by the KWin checks: start_kwin runs KWin nested on a new Xvfb, one
# 1280 x 800 output at scale 2 (2560 x 1600 pixels) with its Xwayland, and sets host (the Xvfb
# display), socket (KWin's Wayland display), xwayland (its X11 display) and kwin_window (its
# output's window on Xvfb). Skips (77) when KWin cannot run here. Call it after make_work.
need_tools kwin_wayland Xwayland Xvfb dbus-run-session xwininfo xprop

# KWin ends first, its bus session and its Xwayland's clients with it, while its X server is there.
end_kwin() {
    if [ -n "${kwin_pid:-}" ] && kill "$kwin_pid" 2>/dev/null; then
        for _ in $(seq 50); do kill -0 "$kwin_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$kwin_pid" 2>/dev/null
    fi
    end_work
}

start_kwin() {
    trap end_kwin EXIT
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
    # kwin_wayland may carry file capabilities a container refuses to execute; a copy has none.
    kwin=$(command -v kwin_wayland)
    if ! "$kwin" --version >/dev/null 2>&1; then
        cp "$kwin" "$work/kwin_wayland" && kwin=$work/kwin_wayland
        "$kwin" --version >/dev/null 2>&1 ||
            skip "kwin_wayland cannot be executed here: $("$kwin" --version 2>&1 | tail -n 1)"
    fi
    Xvfb -displayfd 3 -nolisten tcp -screen 0 2600x1700x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids="$! $pids"
    for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
    host=":$(cat "$work/display")"
    # KWin starts the program given last once its Xwayland is up, with DISPLAY naming that; the
    # shell before KWin leaves KWin's own id.
    printf '#!/bin/sh\necho "$DISPLAY" >"%s.tmp" && mv "%s.tmp" "%s"\n' "$work/session" "$work/session" \
        "$work/session" >"$work/session.sh"
    chmod +x "$work/session.sh"
    socket=gradix-kwin
    DISPLAY=$host dbus-run-session -- sh -c 'echo $$ >"$1"; shift; exec "$@"' sh "$work/kwin.pid" \
        "$kwin" --x11-display "$host" --xwayland --socket $socket --width 1280 --height 800 --scale 2 \
        --no-lockscreen --no-global-shortcuts --no-kactivities "$work/session.sh" >"$work/kwin.log" 2>&1 &
    session_pid=$!
    pids="$session_pid $pids"
    for _ in $(seq 150); do [ -s "$work/session" ] && [ -s "$work/kwin.pid" ] && break; sleep 0.1; done
    [ -s "$work/session" ] && [ -s "$work/kwin.pid" ] ||
        skip "KWin with Xwayland did not start: $(grep -v '^$' "$work/kwin.log" | tail -n 3)"
    read -r xwayland <"$work/session"
    read -r kwin_pid <"$work/kwin.pid"
    pids=${pids#"$session_pid "}
    [ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "KWin made no Wayland socket $socket"
    DISPLAY=$xwayland xprop -root >/dev/null 2>&1 || skip "KWin's Xwayland did not answer on $xwayland"
    kwin_window=$(DISPLAY=$host xwininfo -root -tree | awk '/"KDE Wayland Compositor/ { print $1; exit }')
    [ -n "$kwin_window" ] || fail "KWin's output window is not on Xvfb"
}
