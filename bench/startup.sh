#!/bin/sh
# Start-up against the least a Qt Widgets program does: Gradix and bench/minimal_window, each
# showing a window of the same size on a private Xvfb, started alternately RUNS times each.
# Prints the medians of the time until the window is mapped, the resident memory 3 s after
# the start, the CPU used in those 3 s and the CPU used at rest in the 2 s after; then each
# figure of Gradix as a ratio of the minimal program's. The minimal program showing one line of text
# is measured too: its ratio is what having fonts at all costs.
#   sh bench/startup.sh [BUILD_DIR] [RUNS]      (BUILD_DIR defaults to build-release)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
runs=${2:-10}
work=$(mktemp -d)
number=$((90 + $$ % 100))
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X$number" ] && break
    sleep 0.1
done
display=:$number
DISPLAY=$display python3 - "$build/gradix" "$build/bench/minimal_window" "$runs" "$work" <<'PY'
import os, statistics, subprocess, sys, time

gradix, minimal, runs, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
ticks = os.sysconf("SC_CLK_TCK")
programs = {
    "gradix": [gradix, "--screen", "240x320", "--registry", os.path.join(work, "registry.reg")],
    "minimal": [minimal, "240", "320"],
    "text": [minimal, "240", "320", "Gradix"],
}

def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks

def rss_kib(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    return 0

def one_run(command):
    # xev reports every window mapped on the root; the program's top-level window is the first.
    watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                               stdout=subprocess.PIPE, text=True)
    time.sleep(0.3)
    start = time.monotonic()
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = float("nan")
    for line in watcher.stdout:
        if line.startswith("MapNotify"):
            mapped = time.monotonic() - start
            break
    watcher.kill()
    watcher.wait()
    time.sleep(max(0.0, 3.0 - (time.monotonic() - start)))
    rss, busy = rss_kib(program.pid), cpu_seconds(program.pid)
    time.sleep(2.0)
    rest = cpu_seconds(program.pid) - busy
    program.kill()
    program.wait()
    return {"mapped ms": mapped * 1000, "rss KiB": rss, "cpu ms to 3 s": busy * 1000, "cpu ms at rest": rest * 1000}

results = {name: [] for name in programs}
for _ in range(runs):
    for name, command in programs.items():
        results[name].append(one_run(command))

figures = list(results["gradix"][0])
def ratio(value, floor):
    return f"{value / floor:.2f}x" if floor else "-"

print(f"| figure (median of {runs}) | Gradix | minimal Qt | ratio | one line of text | its ratio |")
print("|---|---|---|---|---|---|")
for figure in figures:
    g, m, t = (statistics.median(r[figure] for r in results[name]) for name in ("gradix", "minimal", "text"))
    print(f"| {figure} | {g:.0f} | {m:.0f} | {ratio(g, m)} | {t:.0f} | {ratio(t, m)} |")
PY
