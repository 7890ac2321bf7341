#!/usr/bin/env python3
"""Prints a paint_bench JSON result as a table: each paint's median time and its ratio to the Fill
of the same size.  python3 bench/ratios.py result.json"""
import json
import sys

runs = json.load(open(sys.argv[1]))["benchmarks"]
times = {}
for run in runs:
    if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
        continue
    name = run.get("run_name", run["name"])
    times[name] = run["real_time"]

sizes = []
screens = []
for name in times:
    screen, width, height = name.split("/")
    if (width, height) not in sizes:
        sizes.append((width, height))
    if screen not in screens:
        screens.append(screen)

print("| paint | " + " | ".join(f"{w} x {h}" for w, h in sizes) + " |")
print("|---" * (len(sizes) + 1) + "|")
for screen in screens:
    cells = []
    for w, h in sizes:
        time = times.get(f"{screen}/{w}/{h}")
        fill = times.get(f"Fill/{w}/{h}")
        if time is None:
            cells.append("-")
        elif screen == "Fill" or not fill:
            cells.append(f"{time:.1f} us")
        else:
            cells.append(f"{time:.1f} us ({time / fill:.1f}x)")
    print(f"| {screen} | " + " | ".join(cells) + " |")
