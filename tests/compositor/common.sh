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
end_work() {
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
