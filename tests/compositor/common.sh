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
