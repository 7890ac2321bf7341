#!/bin/sh
# Installs what Gradix needs (Debian 12), builds it, then runs the program or its tests,
# or makes its Debian package.
#   sh tools/gradix.sh run [gradix options...]
#   sh tools/gradix.sh test     (also the sanitizer suite and short fuzz runs)
#   sh tools/gradix.sh package  (a Release build in build-release/ and its .deb there)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
packages="g++ cmake ninja-build pkg-config qt6-base-dev qt6-wayland qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools gettext qt6-translations-l10n libsndfile1-dev libasound2-dev libx11-dev libxext-dev libwayland-dev
    libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    desktop-file-utils appstream mandoc groff-base po4a dpkg-dev file clang-format ccache"

install_missing() { # extra packages...
    sh "$root/tools/install_missing.sh" $packages "$@"
}

# ccache keeps compiled objects between builds; paths below the checkout count relative to it, and
# the build folder stays out of the key, so another clone of the same sources hits the same cache.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

build() { # extra cmake options...
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
    cmake --build "$build"
}

# Debian's hardening flags (fortify, stack protector, relro, bindnow); -O and the
# floating-point options of the project still come after them and win.
package() {
    release="$root/build-release"
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    cmake -S "$root" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DGRADIX_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
    cmake --build "$release"
    (cd "$release" && cpack -G DEB)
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
    # The window tests start an X server of their own, with openbox where a window manager
    # matters, and drive it as a person would (xdotool, xprop), with a session bus of their own
    # where stand-ins (Python's D-Bus bindings) answer for the keyboard, the idle inhibitors and
    # the feedback service; the compositor tests run phoc,
    # weston and sway headless, whose screens grim or weston-screenshooter take and
    # ImageMagick compares, and phoc once more with its Xwayland; the overlay's also run a
    # compositing manager (xcompmgr) over a coloured root window (hsetroot) and read sway's tree
    # with jq; mutter and KWin run nested on Xvfb with a scale-2 output.
    install_missing xvfb xdotool x11-utils openbox phoc weston sway grim imagemagick dbus-daemon python3-dbus \
        python3-gi xcompmgr hsetroot jq xwayland mutter kwin-wayland
    build -DGRADIX_WERROR=ON
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    # The same suite again under the sanitizers, then short fuzz runs.
    sh "$root/tools/reliability.sh"
    ;;
package)
    install_missing
    package
    ;;
*)
    echo "usage: sh tools/gradix.sh run [gradix options...] | sh tools/gradix.sh test | sh tools/gradix.sh package" >&2
    exit 2
    ;;
esac
