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
