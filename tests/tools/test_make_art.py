"""tools/make_art.py draws every map that the game accepts and refuses the others.

Run from anywhere: python3 -m unittest tests/tools/test_make_art.py (from the
repository), or python3 tests/tools/test_make_art.py.
"""

import math
import os
import resource
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(ROOT, "tools", "make_art.py")
ASSETS = os.path.join(ROOT, "assets")
PICTURES = ("board.svg", "plane.svg", "plane_board.svg")
SVG = "{http://www.w3.org/2000/svg}"

sys.path.insert(0, os.path.join(ROOT, "tools"))
import make_art  # noqa: E402


def shipped_rows():
    with open(os.path.join(ASSETS, "map.csv"), encoding="utf-8") as f:
        return [line.split(";") for line in f.read().splitlines()]


def write_map(folder, rows, encoding="utf-8", eol="\n"):
    path = os.path.join(folder, "map.csv")
    with open(path, "wb") as f:
        f.write(eol.join(";".join(r) for r in rows).encode(encoding) + eol.encode())
    return path


def draw(*args, **kw):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True, **kw)


def limit_file_size(limit):
    """For a child process: files it writes may not grow beyond limit bytes
    (which holds for root too)."""
    def apply():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))
    return apply


class ReadingTest(unittest.TestCase):
    """The map is read as the game reads it."""

    def test_a_cost_is_the_leading_number(self):
        for field, cost in [("3", 3), ("", 0), ("0", 0), ("нет", 0), ("2 км", 2),
                            (" \t+2", 2), ("-0", 0), ("- 3", 0), ("-2", -2), ("1.5", 1),
                            ("x3", 0), ("\u0663", 0), ("99999999999", 1000000000)]:
            with self.subTest(field=field):
                self.assertEqual(make_art.leading_number(field), cost)

    def test_lines_and_fields(self):
        for text, rows in [("a;b\r\n\r\nc", [["a", "b"], [], ["c"]]),
                           ("a;\n", [["a", ""]]),
                           ("a\rb\n", [["a\rb"]]),
                           ("a\r", [["a\r"]]),
                           ("", [])]:
            with self.subTest(text=text):
                self.assertEqual(make_art.split_rows(text), rows)

    def test_encodings(self):
        for data, text in [("Откуда".encode("utf-8"), "Откуда"),
                           (b"\xef\xbb\xbf;1", ";1"),
                           ("Откуда".encode("cp1251"), "Откуда"),
                           (b"\x98;\xff", "\ufffd;я")]:
            with self.subTest(data=data):
                self.assertEqual(make_art.decode(data), text)
        # Spoilt UTF-8 is refused as the game refuses it; windows-1251 whose
        # letters happen to form a UTF-8 pair ("Сё") still reads.
        with self.assertRaisesRegex(make_art.Refused, "line 2: byte 0xFF"):
            make_art.decode("Откуда\nкуда".encode("utf-8") + b"\xff")
        self.assertEqual(make_art.decode("Сёмга".encode("cp1251")), "Сёмга")


class DrawingTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.out = os.path.join(self.dir, "out")
        os.mkdir(self.out)

    def tearDown(self):
        self.tmp.cleanup()

    def test_the_shipped_map_redraws_the_committed_pictures(self):
        for encoding, eol in [("utf-8", "\n"), ("utf-8-sig", "\r\n"), ("cp1251", "\r\n")]:
            with self.subTest(encoding=encoding, eol=eol):
                r = draw(write_map(self.dir, shipped_rows(), encoding, eol), self.out)
                self.assertEqual(r.returncode, 0, r.stderr)
                for name in PICTURES:
                    with open(os.path.join(ASSETS, name), "rb") as a, \
                            open(os.path.join(self.out, name), "rb") as b:
                        self.assertTrue(a.read() == b.read(), name + " differs")

    def test_an_asymmetric_map_shows_both_costs_and_the_one_way_legs(self):
        rows = shipped_rows()
        rows[1][2], rows[2][1] = "3", " 1"        # Whitehorse - Skagway: 3 there, 1 back
        rows[2][3], rows[3][2] = "2 км", "нет"    # Skagway -> Muncho Lake only
        rows[13][12], rows[12][13] = "+3", "0"    # Inuvik -> Old Crow only
        rows[5][5] = "4"                          # Tungsten to itself: no line to draw
        for stale in ("board.png", "board@2x.png", "plane.png", "plane_board@2x.png",
                      "screenshot.png"):
            open(os.path.join(self.out, stale), "wb").close()

        r = draw(write_map(self.dir, rows), self.out)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(sorted(os.listdir(self.out)), sorted(PICTURES + ("screenshot.png",)))
        self.assertIn("removed " + os.path.join(self.out, "board@2x.png"), r.stdout)

        board = ET.parse(os.path.join(self.out, "board.svg")).getroot()
        labels = {}
        for g in board.iter(SVG + "g"):
            if g.get("id", "").startswith("leg-"):
                shape = g.find(SVG + "circle")
                labels[g.get("id")] = (g.find(SVG + "text").text,
                                       (float(shape.get("cx")), float(shape.get("cy"))))
        arrows = {p.get("id"): tuple(float(v) for v in p.get("points").split()[0].split(","))
                  for p in board.iter(SVG + "polygon") if p.get("id", "").startswith("arrow-")}
        self.assertEqual(sorted(labels), ["leg-1-2", "leg-13-12", "leg-2-1", "leg-2-3"])
        self.assertEqual(sorted(arrows), ["arrow-13-12", "arrow-2-3"])
        self.assertEqual({k: v[0] for k, v in labels.items()},
                         {"leg-1-2": "3", "leg-2-1": "1", "leg-2-3": "2", "leg-13-12": "3"})

        def nearer(p, a, b):
            return math.dist(p, make_art.card_centre(a)) < math.dist(p, make_art.card_centre(b))

        self.assertTrue(nearer(labels["leg-1-2"][1], 1, 2))
        self.assertTrue(nearer(labels["leg-2-1"][1], 2, 1))
        self.assertTrue(nearer(arrows["arrow-2-3"], 3, 2))
        self.assertTrue(nearer(arrows["arrow-13-12"], 12, 13))

    def test_bad_arguments_are_a_usage_error(self):
        good_map = write_map(self.dir, shipped_rows())
        at = lambda name: os.path.join(self.dir, name)
        os.mkfifo(at("fifo"))
        os.symlink(at("nowhere"), at("broken"))
        with socket.socket(socket.AF_UNIX) as sock:
            sock.bind(at("socket"))
            for args, why in [((good_map, self.out, "extra"), "unrecognized arguments"),
                              ((at("missing.csv"), self.out), "no map file"),
                              ((self.out, self.out), "is a folder, not a map file"),
                              ((at("fifo"), self.out), "is a FIFO, not a map file"),
                              (("/dev/null", self.out), "is a device, not a map file"),
                              ((at("socket"), self.out), "is a socket, not a map file"),
                              ((at("broken"), self.out), "is a broken link, not a map file"),
                              ((good_map, at("missing")), "no folder"),
                              ((good_map, good_map), "is a file, not a folder"),
                              ((good_map, os.path.join(good_map, "out")), "no folder")]:
                with self.subTest(args=args):
                    r = draw(*args)
                    self.assertEqual(r.returncode, 2)
                    self.assertIn("usage:", r.stderr)
                    self.assertIn(why, r.stderr)
                    self.assertEqual(os.listdir(self.out), [])

    def test_a_write_failure_leaves_the_old_pictures(self):
        good_map = write_map(self.dir, shipped_rows())
        old = {name: b"old " + name.encode() for name in PICTURES + ("board.png", "plane@2x.png")}

        def in_the_way(out):
            os.remove(os.path.join(out, "plane_board.svg"))
            os.mkdir(os.path.join(out, "plane_board.svg"))
            return {}

        def read_only(out):
            os.chmod(out, 0o555)
            return {}

        # The board, written first, is the largest picture: a limit below its
        # size stops the tool in the middle of writing it.
        cases = [(in_the_way, "plane_board.svg is a folder, where the picture"),
                 (lambda out: {"preexec_fn": limit_file_size(64 * 1024)},
                  "cannot write %s: File too large" % os.path.join(self.out, "board.svg"))]
        if os.geteuid() != 0:  # root writes into a read-only folder all the same
            cases.append((read_only, "no permission to write into"))
        for spoil, why in cases:
            with self.subTest(why=why):
                os.chmod(self.out, 0o755)
                shutil.rmtree(self.out)
                os.mkdir(self.out)
                for name, content in old.items():
                    with open(os.path.join(self.out, name), "wb") as f:
                        f.write(content)
                kw = spoil(self.out)
                before = sorted(os.listdir(self.out))
                r = draw(good_map, self.out, **kw)
                os.chmod(self.out, 0o755)
                self.assertEqual(r.returncode, 1)
                self.assertEqual(r.stderr.count("\n"), 1, r.stderr)
                self.assertIn(why, r.stderr)
                self.assertEqual(sorted(os.listdir(self.out)), before)
                for name in before:
                    path = os.path.join(self.out, name)
                    if os.path.isfile(path):
                        with open(path, "rb") as f:
                            self.assertEqual(f.read(), old[name], name)

    def test_a_map_the_game_refuses_is_refused_and_nothing_is_written(self):
        def short_line(rows):
            rows[5] = rows[5][:13]

        def negative(rows):
            rows[8][4] = " -2"

        def empty_line(rows):
            rows[2] = []

        def too_few_lines(rows):
            del rows[13:]

        open(os.path.join(self.out, "board.png"), "wb").close()
        for change, where in [(short_line, "line 6: 13 fields"), (negative, "line 9: the cost"),
                              (empty_line, "line 3: 0 fields"), (too_few_lines, "line 14:")]:
            with self.subTest(change=change.__name__):
                rows = shipped_rows()
                change(rows)
                r = draw(write_map(self.dir, rows, "cp1251", "\r\n"), self.out)
                self.assertEqual(r.returncode, 1)
                self.assertIn(where, r.stderr)
                self.assertEqual(os.listdir(self.out), ["board.png"])


if __name__ == "__main__":
    unittest.main()
