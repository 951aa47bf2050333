#!/usr/bin/env python3
"""Runs a command on a virtual X server of its own (the smoke test's), with Qt
on the X platform, and ends with the command's status, or
with 77 (skipped) on a machine without Xvfb.

Usage: under_xvfb.py command [arguments...]
"""
import os
import shutil
import subprocess
import sys

from smoke import SKIPPED, start_xvfb, x_env


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if shutil.which("Xvfb") is None:
        print("SKIP: no virtual X server to run the window in; install xvfb")
        return SKIPPED
    xvfb, name = start_xvfb()
    try:
        env = dict(x_env(name), QT_QPA_PLATFORM="xcb")
        return subprocess.run(sys.argv[1:], env=env).returncode
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
