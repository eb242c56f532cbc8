#!/usr/bin/python3
"""Whole processes side by side on one generated data file: the batch mode's representative values
and frequency table (first bound floor(min), width 1, relative frequencies) against the numpy
pipeline of the same lesson. Prints wall time and peak memory of each, best of three runs.
usage: batch_vs_numpy.py VARNOKA NP_PIPELINE [VALUES]"""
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
    varnoka, pipeline = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 1_000_000
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "values.dat")
        # A child of its own, so that the measured children do not inherit its memory.
        first = subprocess.run([sys.executable, __file__, "--generate", path, str(count)], check=True,
                               capture_output=True, text=True).stdout.strip()
        sides = {
            "varnoka --summary, --table": [[varnoka, "--summary", path],
                                           [varnoka, "--table", path, "--class-min", first,
                                            "--class-width", "1", "--relative"]],
            "numpy pipeline": [["/usr/bin/python3", pipeline, path]],
        }
        print(f"{count} values")
        for name, commands in sides.items():
            seconds, peak = best_of_three(commands)
            print(f"{name:28} {seconds * 1000:8.0f} ms  peak {peak / 2**20:7.1f} MiB")


if __name__ == "__main__":
    main()
