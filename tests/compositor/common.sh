# Sourced by the compositor checks: how a check ends when it cannot run here (77, CTest's skip)
# or finds a fault, and the tools it cannot do without.
skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*"
    exit 1
}
need_tools() { # tool...
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
}
# A work folder in $work, removed at the end after the programs whose ids are in $pids;
# KEEP_SHOTS=DIR keeps its screenshots, KEEP_WORK=1 the whole folder.
make_work() {
    work=$(mktemp -d)
    pids=""
    trap end_work EXIT
}
# A session bus of the check's own in $work, its address exported, stopped with the rest: a bus
# that dbus-run-session starts outlives it when the session is killed.
start_session_bus() {
    dbus-daemon --session --nofork --address="unix:path=$work/bus" >"$work/bus.log" 2>&1 &
    pids="$! $pids"
    for _ in $(seq 50); do [ -S "$work/bus" ] && break; sleep 0.1; done
    [ -S "$work/bus" ] || skip "no session bus could be started: $(cat "$work/bus.log")"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
}
end_work() {
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}

# Full screen on a 2560 x 1600 output at scale 2, read from the client's protocol log in
# $work/protocol.log and a screenshot of the output: the window geometry follows the full-screen
# configure and comes back on leaving, the ruler's white lies at each point given, and a
# centimetre measures 80 of the output's pixels within 1%.
#   check_scale2_fullscreen COMPOSITOR SHOT "X Y"...
check_scale2_fullscreen() {
    compositor=$1
    shot=$2
    geometries() { grep -o 'set_window_geometry([0-9, ]*)' "$work/protocol.log"; }
    # The last window geometry before full screen, while full screen, and after.
    windowed=$(awk '/set_fullscreen/ { exit } /set_window_geometry/ { g = $0 } END { print g }' "$work/protocol.log" |
        grep -o 'set_window_geometry([0-9, ]*)')
    full=$(awk '/set_fullscreen/ { on = 1 } /unset_fullscreen/ { exit } on && /set_window_geometry/ { g = $0 } END { print g }' \
        "$work/protocol.log" | grep -o 'set_window_geometry([0-9, ]*)')
    after=$(geometries | tail -n 1)
    echo "window geometry: $windowed, full screen $full, after $after"
    grep -q 'set_fullscreen' "$work/protocol.log" || fail "the monitor button asked for no full screen"
    grep -q 'configure(1280, 800' "$work/protocol.log" || fail "$compositor never configured the window full screen: $(geometries | tail -n 3)"
    [ "$full" = "set_window_geometry(0, 0, 1280, 800)" ] || fail "in full screen the window geometry is $full, not the output's 1280 x 800"
    [ "$after" = "$windowed" ] || fail "leaving full screen gave $after, not the window's $windowed"

    [ "$(identify -format %wx%h "$shot")" = 2560x1600 ] || fail "$compositor's output is $(identify -format %wx%h "$shot"), not 2560x1600"
    pixel() { # x y: "R G B"
        convert "$shot" -format "%[fx:int(255*p{$1,$2}.r+0.5)] %[fx:int(255*p{$1,$2}.g+0.5)] %[fx:int(255*p{$1,$2}.b+0.5)]" info:
    }
    # The ruler's white background along the output's edges, not the desktop's.
    shift 2
    for corner in "$@"; do
        # shellcheck disable=SC2086
        colour=$(pixel $corner)
        [ "$colour" = "255 255 255" ] || fail "at ($corner) the output shows $colour, not the full-screen ruler"
    done
    # The centimetre marks in column 80, their pitch in the output's pixels (a mark is 2 rows, counted once).
    per_cm=$(convert "$shot" -crop "1x1600+80+0" +repage -depth 8 txt:- |
        awk -F'[ ,:]+' '/#000000/ { if ($2 != previous + 1) { if (n == 0) first = $2; last = $2; n++ } previous = $2 }
            END { if (n < 3) print 0; else printf "%.4f", (last - first) / (n - 1) }')
    echo "a centimetre measures $per_cm of the output's pixels, 80 expected"
    echo "$per_cm" | awk '{ d = ($1 - 80) / 80; exit !(d < 0.01 && d > -0.01) }' || fail "a centimetre measures $per_cm pixels, not 80"
    echo "PASS: full screen covers $compositor's scale-2 output"
}
