#!/bin/sh
# The CPU the program uses over 10 s with a screen open that polls a fake accelerometer (a
# PinePhone's, held 30 degrees up and still). The opening line is the tilt sight's command
# unless one is given; an empty one opens nothing and measures the program at rest.
#   sh bench/tilt_cpu.sh [--window] [BUILD_DIR] [OPENING_LINE]    (defaults: build-release, 'command 32782')
# Headless: the script comes on standard input, the opening line, then, once the program is
# idle, 'wait 10000', whose 10 s are measured from /proc.
# --window: the program runs in a window of phoc (headless, a 720 x 1440 output at scale 2 that
# claims the PinePhone's 68 x 136 mm panel, so the print is a phone's); after 3 s its 10 s are
# measured, and the compositor's too.
# Prints the share of one core; exits 1 above 2%, 77 when phoc cannot run here.
set -eu
window=""
if [ "${1-}" = --window ]; then
    window=yes
    shift
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
opening=${2-command 32782}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$window" ]; then
    for tool in phoc; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
fi
python3 - "$build/gradix" "$work" "$opening" "$window" <<'PY'
import os, subprocess, sys, time

gradix, work, opening, window = sys.argv[1:5]
ticks = os.sysconf("SC_CLK_TCK")
seconds, budget = 10, 2.0

iio = os.path.join(work, "iio")
device = os.path.join(iio, "iio:device0")
os.makedirs(device)
for name, text in {"in_accel_x_raw": "-50000", "in_accel_y_raw": "0", "in_accel_z_raw": "-86603",
                   "in_accel_scale": "0.0000980665", "in_accel_mount_matrix": "0, 1, 0; -1, 0, 0; 0, 0, -1"}.items():
    with open(os.path.join(device, name), "w") as file:
        file.write(text + "\n")
registry = os.path.join(work, "registry.reg")

def cpu_ticks(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])

def report(label, used):
    share = 100 * used / seconds
    print(f"CPU over {seconds} s with {label}: {share:.1f}% of one core ({used * 1000:.0f} ms); budget {budget:.0f}%")
    return share

def headless():
    def wait_until_idle(program):
        # Idle: blocked on the next script line, its CPU time unchanged for half a second.
        last = -1
        while program.poll() is None:
            now = cpu_ticks(program.pid)
            if now == last:
                return
            last = now
            time.sleep(0.5)
        sys.exit(f"the program ended early with status {program.returncode}")

    program = subprocess.Popen([gradix, "--headless", "--iio-root", iio, "--registry", registry, "--script", "-"],
                               stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    if opening:
        program.stdin.write(opening + "\n")
        program.stdin.flush()
    time.sleep(1.0)
    wait_until_idle(program)
    before = cpu_ticks(program.pid)
    program.stdin.write(f"wait {seconds * 1000}\n")
    program.stdin.flush()
    time.sleep(seconds)
    used = (cpu_ticks(program.pid) - before) / ticks
    program.stdin.close()
    program.wait()
    return report(f"'{opening}' open headless" if opening else "nothing open headless", used)

def in_phoc():
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    with open(os.path.join(work, "phoc.ini"), "w") as file:
        file.write("[output:HEADLESS-1]\nmode=720x1440\nscale=2\n")
    with open(os.path.join(work, "open.txt"), "w") as file:
        file.write(opening + "\n" if opening else "")
    pidfile = os.path.join(work, "gradix.pid")
    with open(os.path.join(work, "session.sh"), "w") as file:
        file.write(f'TEST_DISPLAY_MM=68x136 "{gradix}" --registry "{registry}" --iio-root "{iio}" --script "{work}/open.txt" '
                   f'2>"{work}/gradix.err" &\necho $! >"{pidfile}.new"\nmv "{pidfile}.new" "{pidfile}"\nwait\n')
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR")}
    environment.update(XDG_RUNTIME_DIR=runtime, WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                       WLR_HEADLESS_OUTPUTS="1")
    phoc = subprocess.Popen(["phoc", "-C", os.path.join(work, "phoc.ini"), "-E", f"sh {work}/session.sh"],
                            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists(pidfile) or phoc.poll() is not None:
                break
            time.sleep(0.1)
        if not os.path.exists(pidfile):
            print("SKIP: phoc did not start the program")
            sys.exit(77)
        pid = int(open(pidfile).read())
        time.sleep(3.0)
        before, compositor = cpu_ticks(pid), cpu_ticks(phoc.pid)
        time.sleep(seconds)
        used = (cpu_ticks(pid) - before) / ticks
        phoc_used = (cpu_ticks(phoc.pid) - compositor) / ticks
        os.kill(pid, 15)
    finally:
        phoc.terminate()
        phoc.wait()
    label = f"'{opening}' open in a phoc window" if opening else "nothing open in a phoc window"
    share = report(label, used)
    print(f"  phoc itself meanwhile: {100 * phoc_used / seconds:.1f}% of one core ({phoc_used * 1000:.0f} ms)")
    return share

share = in_phoc() if window else headless()
sys.exit(0 if share <= budget else 1)
PY
