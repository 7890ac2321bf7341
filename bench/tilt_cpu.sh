#!/bin/sh
# The CPU the headless program uses over 10 s with a screen open that polls a fake accelerometer
# (a PinePhone's, held 30 degrees up). The opening line is the tilt sight's command unless one
# is given; an empty one opens nothing and measures the program at rest. The script comes on
# standard input: the opening line, then, once the program is idle, 'wait 10000', whose 10 s
# are measured from /proc. Prints the share of one core; exits 1 above 2%.
#   sh bench/tilt_cpu.sh [BUILD_DIR] [OPENING_LINE]    (defaults: build-release, 'command 32782')
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
opening=${2-command 32782}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$build/gradix" "$work" "$opening" <<'PY'
import os, subprocess, sys, time

gradix, work, opening = sys.argv[1], sys.argv[2], sys.argv[3]
ticks = os.sysconf("SC_CLK_TCK")
seconds, budget = 10, 2.0

device = os.path.join(work, "iio", "iio:device0")
os.makedirs(device)
for name, text in {"in_accel_x_raw": "-50000", "in_accel_y_raw": "0", "in_accel_z_raw": "-86603",
                   "in_accel_scale": "0.0000980665", "in_accel_mount_matrix": "0, 1, 0; -1, 0, 0; 0, 0, -1"}.items():
    with open(os.path.join(device, name), "w") as file:
        file.write(text + "\n")

def cpu_ticks(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])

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

program = subprocess.Popen([gradix, "--headless", "--iio-root", os.path.join(work, "iio"),
                            "--registry", os.path.join(work, "registry.reg"), "--script", "-"],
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
share = 100 * used / seconds
label = f"'{opening}' open" if opening else "nothing open"
print(f"CPU over {seconds} s with {label}: {share:.1f}% of one core ({used * 1000:.0f} ms); budget {budget:.0f}%")
sys.exit(0 if share <= budget else 1)
PY
