#!/usr/bin/env python3
"""Runs a command on a virtual X server of its own (the smoke test's), with Qt
on the X platform, and ends with the command's status.

Usage: under_xvfb.py command [arguments...]
"""
import os
import subprocess
import sys

from smoke import start_xvfb


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    xvfb, name = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb")
        return subprocess.run(sys.argv[1:], env=env).returncode
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
