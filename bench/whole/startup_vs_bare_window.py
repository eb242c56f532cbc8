#!/usr/bin/python3
"""Start-up to the first painted window, whole processes side by side on a real X display: the
program's main window (as `varnoka` starts it) against a bare Qt window with one label. Runs each
alternately, prints the median of each and their ratio. Uses $DISPLAY, or starts Xvfb when unset.
usage: startup_vs_bare_window.py BUILD_DIR [RUNS]"""
import os
import statistics
import subprocess
import sys
import time


def start_up_seconds(probe, kind):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    start = time.monotonic()
    painted = subprocess.run([probe, kind], env=environment, check=True, capture_output=True, text=True)
    return float(painted.stdout) - start


def with_display(measure):
    if os.environ.get("DISPLAY"):
        return measure()
    server = subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        os.environ["DISPLAY"] = ":97"
        return measure()
    finally:
        server.terminate()
        server.wait()


def main():
    probe = os.path.join(sys.argv[1], "bench", "whole", "first_paint")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15

    def measure():
        start_up_seconds(probe, "label")  # warms the file cache
        times = {"varnoka": [], "label": []}
        for _ in range(runs):
            for kind, seconds in times.items():
                seconds.append(start_up_seconds(probe, kind))
        return {kind: statistics.median(seconds) for kind, seconds in times.items()}

    medians = with_display(measure)
    print(f"main window   {medians['varnoka'] * 1000:7.1f} ms")
    print(f"bare label    {medians['label'] * 1000:7.1f} ms")
    print(f"ratio         {medians['varnoka'] / medians['label']:7.2f}")


if __name__ == "__main__":
    main()
