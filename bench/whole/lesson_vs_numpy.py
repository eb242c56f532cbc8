#!/usr/bin/python3
"""Whole processes side by side on one generated data file: the batch mode's representative values
and frequency table in one run (first bound floor(min), width 1, relative frequencies), the numpy pipeline of
the same lesson, and the floor (one read, from_chars, std::sort). Prints wall time and peak memory
of each, best of three runs, and the ratios to the batch mode.
usage: lesson_vs_numpy.py BUILD_DIR NP_PIPELINE [VALUES …]"""
import math
import os
import random
import subprocess
import sys
import tempfile
import time


def run(command):
    """Wall seconds and peak resident bytes of one child process."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return seconds, usage.ru_maxrss * 1024  # KiB on Linux


def best_of_three(commands):
    runs = []
    for _ in range(3):
        results = [run(command) for command in commands]
        runs.append((sum(seconds for seconds, _ in results), max(peak for _, peak in results)))
    return min(runs)


def generate(path, count):
    """Heights with one decimal, one per line; returns the first class bound floor(min)."""
    random.seed(5)
    values = [round(random.gauss(150, 8), 1) for _ in range(count)]
    with open(path, "w", newline="") as file:
        file.write("".join(f"{value}\r\n" for value in values))
    print(math.floor(min(values)))


def main():
    if sys.argv[1] == "--generate":
        return generate(sys.argv[2], int(sys.argv[3]))
    build, pipeline = sys.argv[1], sys.argv[2]
    for count in [int(argument) for argument in sys.argv[3:]] or [1_000_000, 10_000_000]:
        compare(build, pipeline, count)


def compare(build, pipeline, count):
    varnoka = os.path.join(build, "src", "varnoka")
    floor = os.path.join(build, "bench", "whole", "lesson_floor")
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "values.dat")
        # A child of its own, so that the measured children do not inherit its memory.
        first = subprocess.run([sys.executable, __file__, "--generate", path, str(count)], check=True,
                               capture_output=True, text=True).stdout.strip()
        sides = {
            "varnoka --summary --table": [[varnoka, "--summary", "--table", "--class-min", first,
                                           "--class-width", "1", "--relative", path]],
            "numpy pipeline": [["/usr/bin/python3", pipeline, path]],
            "floor (read, parse, sort)": [[floor, path]],
        }
        print(f"{count} values")
        results = {name: best_of_three(commands) for name, commands in sides.items()}
        ours = results["varnoka --summary --table"][0]
        for name, (seconds, peak) in results.items():
            print(f"{name:28} {seconds * 1000:8.0f} ms  peak {peak / 2**20:7.1f} MiB  "
                  f"varnoka takes {ours / seconds:5.2f} × this")


if __name__ == "__main__":
    main()
