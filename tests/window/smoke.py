#!/usr/bin/env python3
"""The real program under a virtual X server, driven as a player would drive it.

1. The window "Квелбит" appears with its client area of 1320 x 801; a click on
   pier 1 colours the pier yellow; closing the window (WM_DELETE_WINDOW, what a
   window manager sends for the close button) ends the program with status 0.
2. A copy of the program in a folder without its data files shows its error
   box; once that is answered, the program ends with a non-zero status.

Usage: smoke.py path/to/kvelbit
Ends with status 77, which ctest counts as skipped, on a machine without Xvfb,
xdotool or python3-xlib.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    from Xlib import X, display, protocol
except ImportError:
    X = display = protocol = None

TITLE = "Квелбит"
PIER_1 = (280 + 16, 96 + 16)
YELLOW = (255, 255, 0)


SKIPPED = 77


def fail(msg):
    print("FAIL:", msg)
    sys.exit(1)


def missing_tools():
    """What this machine lacks to run the test, by package name."""
    missing = [pkg for pkg, cmd in (("xvfb", "Xvfb"), ("xdotool", "xdotool")) if shutil.which(cmd) is None]
    if X is None:
        missing.append("python3-xlib")
    return missing


def start_xvfb():
    """A virtual X server on a display number it picks itself."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1400x900x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        fail("Xvfb did not start")
    return xvfb, ":" + number


def x_env(name):
    """The environment of a program on the virtual X server called name.

    It names a session bus that is not there. With none named, the toolkit's
    accessibility bridge has libdbus start one (dbus-launch) from a thread, and
    under AddressSanitizer the forked child can hang on an allocator lock that
    another thread held at the fork, and the program with it, before its window
    shows."""
    env = dict(os.environ, DISPLAY=name, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/kvelbit-no-bus")
    env.pop("QT_QPA_PLATFORM", None)
    return env


def find_windows(env, timeout=60.0):
    """The ids of the visible windows called TITLE, once there are any."""
    end = time.time() + timeout
    while time.time() < end:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + TITLE + "$"],
                             env=env, capture_output=True, text=True).stdout.split()
        if out:
            return [int(w) for w in out]
        time.sleep(0.2)
    return []


def pixel(dpy, wid, x, y):
    img = dpy.create_resource_object("window", wid).get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    b, g, r = img.data[0], img.data[1], img.data[2]
    return (r, g, b)


def wait_exit(proc, timeout=30.0):
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        return None


def play_and_close(exe, env, dpy):
    proc = subprocess.Popen([exe], env=env)
    try:
        windows = find_windows(env)
        if not windows:
            fail("no window called %s appeared" % TITLE)
        main = None
        for wid in windows:
            geo = dpy.create_resource_object("window", wid).get_geometry()
            if (geo.width, geo.height) == (1320, 801):
                main = wid
        if main is None:
            fail("no window of 1320 x 801 among %s" % windows)

        # The set-up runs on the first activation; until then a click does nothing,
        # and after it the first click chooses the pier for the day.
        end = time.time() + 30
        seen = None
        while time.time() < end:
            subprocess.run(["xdotool", "mousemove", "--window", str(main), str(PIER_1[0]), str(PIER_1[1]),
                            "click", "1"], env=env, check=True)
            time.sleep(0.3)
            seen = pixel(dpy, main, *PIER_1)
            if seen == YELLOW:
                break
        if seen != YELLOW:
            fail("pier 1 is %s after the click, not yellow" % (seen,))

        win = dpy.create_resource_object("window", main)
        protocols = dpy.intern_atom("WM_PROTOCOLS")
        delete = dpy.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=win, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        win.send_event(event, event_mask=X.NoEventMask)
        dpy.flush()
        status = wait_exit(proc)
        if status != 0:
            fail("closing the window ended the program with status %s, not 0" % status)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def missing_data_files(exe, env):
    folder = tempfile.mkdtemp(prefix="kvelbit-smoke-")
    try:
        lonely = os.path.join(folder, "kvelbit")
        shutil.copy2(exe, lonely)
        proc = subprocess.Popen([lonely], env=env)
        try:
            # The main window and the error box carry the same title; the box
            # holds the keyboard, and Return answers its one button.
            end = time.time() + 30
            status = None
            box_seen = False
            while time.time() < end and status is None:
                if len(find_windows(env, timeout=1)) >= 2:
                    box_seen = True
                    subprocess.run(["xdotool", "key", "Return"], env=env)
                try:
                    status = proc.wait(timeout=0.5)
                except subprocess.TimeoutExpired:
                    pass
            if status is None:
                fail("the program without its data files did not end")
            if not box_seen:
                fail("the program without its data files showed no error box")
            if status <= 0:
                fail("the program without its data files ended with status %s" % status)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    exe = os.path.abspath(sys.argv[1])
    missing = missing_tools()
    if missing:
        print("SKIP: no virtual X server to run the window in; install %s" % " ".join(missing))
        sys.exit(SKIPPED)
    xvfb, name = start_xvfb()
    try:
        env = x_env(name)
        dpy = display.Display(name)
        play_and_close(exe, env, dpy)
        missing_data_files(exe, env)
        dpy.close()
    finally:
        xvfb.terminate()
        xvfb.wait()
    print("ok")


if __name__ == "__main__":
    main()
