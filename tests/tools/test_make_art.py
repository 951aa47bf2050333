"""tools/make_art.py draws every map that the game accepts and refuses the others,
and its copies of the window's layout and of the map reader agree with the game's.

Run by ctest (make_art), which passes the build's art_probe in KV_ART_PROBE;
run by hand (python3 tests/tools/test_make_art.py) the comparison with the game
is skipped.
"""

import math
import os
import re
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


def encoded(rows, encoding="utf-8", eol="\n", final=True):
    return eol.join(";".join(r) for r in rows).encode(encoding) + (eol.encode() if final else b"")


def write_map(folder, rows, encoding="utf-8", eol="\n"):
    path = os.path.join(folder, "map.csv")
    with open(path, "wb") as f:
        f.write(encoded(rows, encoding, eol))
    return path


def draw(*args, **kw):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True, **kw)


def limit_file_size(limit):
    """For a child process: files it writes may not grow beyond limit bytes
    (which holds for root too)."""
    def apply():
        hard = resource.getrlimit(resource.RLIMIT_FSIZE)[1]
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, hard))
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
                           ("a\r\r\n", [["a\r"]]),
                           ("a\r", [["a\r"]]),
                           ("", [])]:
            with self.subTest(text=text):
                self.assertEqual(make_art.split_rows(text), rows)
        # A CR with text after it ends a line in CR alone.
        with self.assertRaisesRegex(make_art.Refused, "line 2: a line ends in CR alone"):
            make_art.split_rows("a\nb\rc\n")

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


def probe(*args):
    """The game's own view, printed by the test program art_probe."""
    r = subprocess.run([os.environ["KV_ART_PROBE"], *args], capture_output=True, text=True)
    if r.returncode != 0:
        raise AssertionError("art_probe %s: status %d: %s"
                             % (" ".join(args), r.returncode, r.stderr))
    return r.stdout.splitlines()


def art_layout():
    """Where make_art puts what lies under each control, keyed as art_probe prints it."""
    a = make_art
    view = {("board", 0): (0, 0, a.BOARD_W, a.BOARD_H),
            ("Image1", 0): (a.PANEL_X, a.PANEL_Y, a.PANEL_W, a.PANEL_H),
            ("CMD_up", 0): a.CUBE_BUTTONS[0], ("CMD_down", 0): a.CUBE_BUTTONS[1],
            ("LB_upgrade", 0): a.NOTICE}
    for name, places in [("Piers", a.PIERS), ("LB_Card_bonus", a.BONUS_SLOTS),
                         ("LB_Location", [loc[1:] for loc in a.LOCATIONS]),
                         ("Label8", [g[:4] for g in a.GAUGES]),
                         ("Check1", [w[:4] for w in a.SWITCHES]),
                         ("LB_Cub_Pl", [(x, a.SEAT_TOP, a.SEAT_SIZE, a.SEAT_SIZE)
                                        for x in a.SEAT_LEFTS]),
                         ("LB_week", [(x, y, a.WEEK_SIZE, a.WEEK_SIZE) for x, y in a.WEEK])]:
        for k, place in enumerate(places, 1):
            view[(name, k)] = tuple(place)
    for i, (_, left, top, _, _) in enumerate(a.LOCATIONS, 1):
        view[("Image_plan", i)] = (left, top + a.TOKEN_DY, a.TOKEN_W, a.TOKEN_H)
        if i >= 2:
            for j, dx in enumerate(a.MARKER_DX, 1):
                view[("LB_bonus", 4 * (i - 2) + j)] = (left + dx, top + a.MARKER_DY,
                                                       a.MARKER_SIZE, a.MARKER_SIZE)
    for v in range(1, 7):
        for k in range(1, 7):
            view[("LB_Cub", 10 * (v - 1) + k)] = (
                a.CUBE_LEFT0 + a.CUBE_STEP * (k - 1), a.CUBE_ROW_TOP0 + a.CUBE_ROW_STEP * (v - 1),
                a.CUBE_SIZE, a.CUBE_SIZE)
    return view


def odd_maps():
    """(what, bytes, the game's verdict) for maps at the edges of what the game reads."""
    shipped = shipped_rows()

    def with_field(r, k, value, rows=shipped):
        rows = [list(fields) for fields in rows]
        rows[r][k] = value
        return rows

    def with_line(r, fields):
        return shipped[:r] + [fields] + shipped[r + 1:]

    def padded(size):
        """The shipped map with its header padded to exactly size bytes."""
        data = encoded(shipped)
        return data.replace(b"\n", b";" + b"x" * (size - len(data) - 1) + b"\n", 1)

    text_costs = shipped
    for k, t in enumerate(["нет", "x3", "2 км", "1.5", "\u0663", "+3", "\t4", "-0", "- 3",
                           "99999999999", "", " ", "1e3", "0x10", "\u00a05"]):
        text_costs = with_field(1 + k % 13, 1 + (5 * k + k // 13) % 13, t, text_costs)
    latin = encoded(with_field(0, 0, "from"))
    ten_letters = encoded(with_field(0, 0, "Откуда/Куда"))
    spoil = lambda data, after, bad: data.replace(after, after + bad, 1)
    return [
        ("UTF-8, LF", encoded(shipped), "accepted"),
        ("byte-order mark, CR LF", b"\xef\xbb\xbf" + encoded(shipped, eol="\r\n"), "accepted"),
        ("windows-1251, CR LF", encoded(shipped, "cp1251", "\r\n"), "accepted"),
        ("no final line break", encoded(shipped, final=False), "accepted"),
        ("CR CR LF: a CR stays in the last field", encoded(shipped, eol="\r\r\n"), "accepted"),
        ("lines ended by CR alone", encoded(shipped, eol="\r"), "refused"),
        ("spoilt UTF-8 in a label", spoil(encoded(shipped), b"\nTung", b"\xff"), "refused"),
        ("byte-order mark and spoilt UTF-8",
         b"\xef\xbb\xbf" + spoil(encoded(shipped), b"\nInuvik", b"\xd0"), "refused"),
        ("a surrogate in UTF-8", spoil(encoded(shipped), b"\nSkagway", b"\xed\xa0\x80"), "refused"),
        ("an overlong sequence", spoil(encoded(shipped), b"\nSkagway", b"\xe0\x80\x80"), "refused"),
        # Ten Cyrillic letters in the header: five bad bytes still make spoilt
        # UTF-8, six make windows-1251.
        ("as many letters as twice the bad bytes", spoil(ten_letters, b"Taco", b"\xff" * 5),
         "refused"),
        ("fewer letters than twice the bad bytes",
         spoil(ten_letters, b"\nSkagway", b"\xed\xa0\x80\xe0\x80\x80"), "accepted"),
        ("a stray high byte in a Latin file reads as windows-1251", spoil(latin, b"Taco", b"\xff"),
         "accepted"),
        ("a NUL byte in a label", spoil(encoded(shipped), b"\nSkagway", b"\x00"), "accepted"),
        ("exactly at the size limit", padded(1 << 20), "accepted"),
        ("one byte over the size limit", padded((1 << 20) + 1), "refused"),
        ("a short line", encoded(with_line(5, shipped[5][:13])), "refused"),
        ("a short last line", encoded(with_line(13, shipped[13][:-1])), "refused"),
        ("an empty line among the places", encoded(with_line(3, [])), "refused"),
        ("an empty line among the places, CR LF", encoded(with_line(3, []), eol="\r\n"), "refused"),
        ("a line holding only a CR, CR LF", encoded(with_line(3, ["\r"]), eol="\r\n"), "refused"),
        ("a byte-order mark alone", b"\xef\xbb\xbf", "refused"),
        ("a negative cost", encoded(with_field(8, 4, " -2")), "refused"),
        ("a negative cost to the place itself", encoded(with_field(13, 13, "-1")), "refused"),
        ("a negative number in the header and a label",
         encoded(with_field(4, 0, "-5", with_field(0, 3, "-5"))), "accepted"),
        ("costs written as text", encoded(text_costs), "accepted"),
        ("extra fields and lines",
         encoded(with_line(2, shipped[2] + ["7", "-3", "x"]) + [["-1"] * 14, [], ["tail"]]),
         "accepted"),
        ("empty", b"", "refused"),
        ("only line breaks", b"\n\n\n", "refused"),
        ("a header only", encoded(shipped[:1]), "refused"),
        ("the last place missing", encoded(shipped[:13]), "refused"),
    ]


@unittest.skipUnless(os.environ.get("KV_ART_PROBE"),
                     "needs the build's art_probe: run it through ctest")
class SameAsTheGameTest(unittest.TestCase):
    """make_art's copies of the window's layout and of the map reader agree with the game's."""

    def test_the_pictures_lie_under_the_controls(self):
        game = {}
        for line in probe("layout", ASSETS):
            name, element, *place = line.split()
            game[(name, int(element))] = tuple(int(v) for v in place)
        # The picture marks six spots in each row of cubes; cubes beyond them
        # (seven or more of one value) stand on past the last spot.
        game = {k: v for k, v in game.items() if k[0] != "LB_Cub" or (k[1] - 1) % 10 < 6}
        art = art_layout()
        drift = ["%s %d: make_art %s, the game %s" % (k + (art.get(k), game.get(k)))
                 for k in sorted(set(art) | set(game)) if art.get(k) != game.get(k)]
        self.assertEqual(drift, [])

    def test_both_readers_take_the_same_maps(self):
        cases = odd_maps()
        with tempfile.TemporaryDirectory() as folder:
            files = []
            for k, (_, data, _) in enumerate(cases):
                files.append(os.path.join(folder, "map%02d.csv" % k))
                with open(files[-1], "wb") as f:
                    f.write(data)
            lines = iter(probe("map", *files))
            for (what, _, verdict), path in zip(cases, files):
                with self.subTest(map=what):
                    head = next(lines)
                    self.assertTrue(head.startswith(path + " "), head)
                    game_says = head[len(path) + 1:]
                    game_costs = ([[int(c) for c in next(lines).split()] for _ in range(13)]
                                  if game_says == "accepted" else None)
                    try:
                        cost = make_art.read_map_file(path)
                        art_says, art_costs = "accepted", [row[1:] for row in cost[1:]]
                    except make_art.Refused as e:
                        art_says, art_costs = "refused " + str(e), None
                    self.assertEqual(game_says.split()[0], verdict, game_says)
                    self.assertEqual(art_says.split()[0], verdict, art_says)
                    self.assertEqual(art_costs, game_costs)
                    # A refusal names the same line in both, and a short line
                    # the same number of fields.
                    for art_pattern, game_pattern in [(r"line (\d+)", r"строка (\d+)"),
                                                      (r"(\d+) fields", r"а их (\d+)")]:
                        art_n = re.search(art_pattern, art_says)
                        game_n = re.search(game_pattern, game_says)
                        self.assertEqual(art_n and art_n.group(1), game_n and game_n.group(1))


if __name__ == "__main__":
    unittest.main()
