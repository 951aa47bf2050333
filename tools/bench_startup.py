#!/usr/bin/env python3
"""Start-up to the first painted window, as whole processes: the game's window
against a bare window with one label, run alternately on the offscreen platform.

Usage: tools/bench_startup.py BUILD_DIR [RUNS]   (prints medians and their ratio)
"""
import os
import statistics
import subprocess
import sys
import time


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    program = os.path.join(build, "first_paint")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    times = {"game": [], "bare": []}
    for _ in range(runs):
        for kind in ("game", "bare"):
            start = time.perf_counter()
            subprocess.run([program, kind], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times[kind].append(time.perf_counter() - start)
    game = statistics.median(times["game"]) * 1000
    bare = statistics.median(times["bare"]) * 1000
    print(f"first paint, median of {runs}: game {game:.1f} ms, bare window {bare:.1f} ms, "
          f"ratio {game / bare:.2f}")


if __name__ == "__main__":
    main()
