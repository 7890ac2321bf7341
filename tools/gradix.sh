#!/bin/sh
# Installs what Gradix needs (Debian 12), builds it, then runs the program or its tests.
#   sh tools/gradix.sh run [gradix options...]
#   sh tools/gradix.sh test     (also the sanitizer suite and short fuzz runs)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
packages="g++ cmake ninja-build pkg-config qt6-base-dev libsndfile1-dev libasound2-dev
    libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core"

install_missing() {
    sh "$root/tools/install_missing.sh" $packages
}

build() { # extra cmake options...
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$build"
}

command=${1:-}
[ $# -gt 0 ] && shift
case "$command" in
run)
    install_missing
    build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display found (\$DISPLAY and \$WAYLAND_DISPLAY are unset); run headless instead:" \
            "$build/gradix --headless --snapshot gradix.png"
        exit 1
    fi
    exec "$build/gradix" "$@"
    ;;
test)
    install_missing
    build -DGRADIX_WERROR=ON
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    # The same suite again under the sanitizers, then short fuzz runs.
    sh "$root/tools/reliability.sh"
    ;;
*)
    echo "usage: sh tools/gradix.sh run [gradix options...] | sh tools/gradix.sh test" >&2
    exit 2
    ;;
esac
