#!/usr/bin/env python3
"""Start-up to the first painted window, as whole processes: the game's window
against a bare window with one label, run alternately on the offscreen platform.
Also the peak memory (resident set) of each process.

Usage: tools/bench_startup.py BUILD_DIR [RUNS]   (prints medians and their ratio)
"""
import os
import statistics
import subprocess
import sys
import time


def run(program, kind, env):
    """One process: its wall time in seconds and its peak resident set in KiB."""
    start = time.perf_counter()
    child = subprocess.Popen([program, kind], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise subprocess.CalledProcessError(child.returncode, [program, kind])
    return elapsed, usage.ru_maxrss


USAGE = "usage: tools/bench_startup.py BUILD_DIR [RUNS]   (RUNS: a whole number from 1, 20 when left out)"


def usage(why=None):
    if why:
        print("bench_startup.py: " + why, file=sys.stderr)
    print(USAGE, file=sys.stderr)
    sys.exit(2)


def main():
    if len(sys.argv) not in (2, 3):
        usage()
    build = sys.argv[1]
    runs = sys.argv[2] if len(sys.argv) > 2 else "20"
    if not runs.isdecimal() or int(runs) < 1:
        usage("RUNS is %r, not a whole number from 1" % runs)
    runs = int(runs)
    program = os.path.join(build, "first_paint")
    if not os.access(program, os.X_OK):
        usage("%s has no first_paint; build it with -DKV_WITH_TESTS=ON and without -DKV_SANITIZE=ON" % build)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    times = {"game": [], "bare": []}
    peaks = {"game": [], "bare": []}
    for _ in range(runs):
        for kind in ("game", "bare"):
            elapsed, peak = run(program, kind, env)
            times[kind].append(elapsed)
            peaks[kind].append(peak)
    game = statistics.median(times["game"]) * 1000
    bare = statistics.median(times["bare"]) * 1000
    print(f"first paint, median of {runs}: game {game:.1f} ms, bare window {bare:.1f} ms, "
          f"ratio {game / bare:.2f}")
    game = statistics.median(peaks["game"]) / 1024
    bare = statistics.median(peaks["bare"]) / 1024
    print(f"peak memory, median of {runs}: game {game:.1f} MiB, bare window {bare:.1f} MiB, "
          f"ratio {game / bare:.2f}")


if __name__ == "__main__":
    main()
