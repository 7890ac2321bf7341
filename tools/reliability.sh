#!/bin/sh
# The reliability gates: builds Gradix with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (halting on the first report) in build-san/, runs the whole test suite there, then runs each
# libFuzzer target for a bounded time. Exits non-zero on any failure, report or finding.
#   sh tools/reliability.sh                 the sanitizer suite and short fuzz runs (CI)
#   sh tools/reliability.sh fuzz SECONDS [SOAK_SECONDS]
#                                           only the fuzz targets, each for SECONDS (the soak for
#                                           SOAK_SECONDS when given)
# Inputs the fuzzers find interesting are kept in build-san/fuzz-corpus/TARGET; a crashing
# input is written to build-san/fuzz-findings/ (add it to tests/fuzz/corpus/TARGET once fixed).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-san"
packages="clang libclang-rt-14-dev cmake ninja-build pkg-config qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools gettext libsndfile1-dev libasound2-dev libx11-dev libxext-dev libwayland-dev
    libgtest-dev libgmock-dev fonts-dejavu-core ccache"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# The precompiled headers clang builds are cached too.
export CCACHE_SLOPPINESS=pch_defines,time_macros
# Seconds per fuzz target in the default run: the soak drives the whole program, so it gets more.
short_runs="registry_file:8 script:8 sound_clip:8 picture:8 soak:30"

# clang 14's leak checker misreads the dynamic thread-local blocks of glibc 2.36 and crashes in its
# tracer ("Tracer caught signal 11"), so it does not track them.
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

install_missing() {
    sh "$root/tools/install_missing.sh" $packages
}

build() {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        -DGRADIX_SANITIZE=ON -DGRADIX_FUZZ=ON -DGRADIX_BENCHMARKS=OFF >/dev/null
    cmake --build "$build"
}

# fuzz TARGET SECONDS: the seeds and regression inputs first, then new inputs for SECONDS.
fuzz() {
    corpus="$build/fuzz-corpus/$1"
    findings="$build/fuzz-findings"
    mkdir -p "$corpus" "$findings"
    echo "== fuzz $1 for $2 s"
    "$build/tests/fuzz/fuzz_$1" -max_total_time="$2" -timeout=300 -report_slow_units=300 -print_final_stats=1 \
        -artifact_prefix="$findings/$1-" "$corpus" "$root/tests/fuzz/corpus/$1" 2>"$build/fuzz-$1.log" || {
        tail -n 60 "$build/fuzz-$1.log"
        echo "fuzz $1: a finding, kept in $findings" >&2
        return 1
    }
    grep -E "DONE|^Done" "$build/fuzz-$1.log" || true
}

command=${1:-all}
install_missing
build
case "$command" in
all)
    started=$(date +%s)
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    echo "== sanitizer suite: $(($(date +%s) - started)) s"
    for run in $short_runs; do
        fuzz "${run%%:*}" "${run##*:}"
    done
    ;;
fuzz)
    seconds=${2:?"usage: sh tools/reliability.sh fuzz SECONDS [SOAK_SECONDS]"}
    started=$(date +%s)
    for target in registry_file script sound_clip picture; do
        fuzz "$target" "$seconds"
    done
    fuzz soak "${3:-$seconds}"
    echo "== fuzz run: $(($(date +%s) - started)) s, no finding"
    ;;
*)
    echo "usage: sh tools/reliability.sh [fuzz SECONDS [SOAK_SECONDS]]" >&2
    exit 2
    ;;
esac
