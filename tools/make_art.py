#!/usr/bin/env python3
"""Draws the game's three pictures as SVG: the board, the aeroplane token and the
aeroplane's board of dials and switches.

    python3 tools/make_art.py [MAP_CSV [OUTPUT_FOLDER]]

It reads the legs between the locations from MAP_CSV (assets/map.csv) exactly
as the game reads that file, and writes board.svg, plane.svg and
plane_board.svg into OUTPUT_FOLDER (assets/), removing any board.png,
board@2x.png and so on there, which the game would show instead. A map that
the game refuses is refused here too, and nothing is written. The board shows
every leg of the map: a leg that costs the same both ways as a line with its
cost, a one-way leg with an arrow head, and a leg whose two ways cost
differently with both costs, each near where that way starts.

Every place below is in pixels of the game window, the same numbers as the
window's own layout: the squares, seats, cards, dials and switches drawn here
have to lie exactly under the controls that the window puts over them. If a
control moves in the window, move it here too and run the script again; the
test of this script (ctest make_art) fails until both agree, and it checks the
map reader below against the game's in the same way.

The pictures use only what the game's SVG renderer (SVG Tiny 1.2) draws: plain
shapes, paths, linear and radial gradients and text in "DejaVu Sans".
"""

import argparse
import math
import os
import re
import stat
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
FONT = "DejaVu Sans"

# --------------------------------------------------------------------------
# The window's layout: what lies on the board picture (788 x 800 at 0, 0)
# --------------------------------------------------------------------------

BOARD_W, BOARD_H = 788, 800

# Pier labels: left, top, width, height. Pier 2's label is 4 pixels taller.
PIERS = [(280, 96, 33, 33), (280, 188, 33, 37), (280, 288, 33, 33),
         (280, 388, 33, 33), (280, 496, 33, 33), (280, 592, 33, 33)]

# Cubes of value v stand in the row at top 92 + 100 (v - 1), from left 82 in
# columns 30 apart; a cube is 25 x 25.
CUBE_ROW_TOP0, CUBE_ROW_STEP = 92, 100
CUBE_LEFT0, CUBE_STEP, CUBE_SIZE = 82, 30, 25

# The four seats of the aeroplane card.
SEAT_LEFTS, SEAT_TOP, SEAT_SIZE = (292, 324, 356, 388), 64, 25

# Location captions: name, left, top, width, height. The window writes the
# names; the picture only lays a card under each.
LOCATIONS = [
    ("Whitehorse", 488, 528, 137, 41),
    ("Skagway", 376, 628, 105, 49),
    ("Muncho Lake", 640, 624, 137, 49),
    ("Destruction Bay", 344, 484, 133, 49),
    ("Tungsten", 652, 428, 113, 49),
    ("Whatson Lake", 644, 520, 117, 49),
    ("Cinnamon Strip", 444, 416, 137, 49),
    ("Dawson City", 340, 312, 117, 49),
    ("June Lake", 616, 312, 105, 49),
    ("Taco Bar", 476, 208, 81, 49),
    ("Fort Norman", 620, 208, 125, 49),
    ("Old Crow", 364, 100, 97, 65),
    ("Inuvik", 488, 56, 121, 49),
]

# Four bonus markers (13 x 13) above every location but the first, at the
# caption's left plus these offsets and 10 above its top.
MARKER_DX, MARKER_DY, MARKER_SIZE = (23, 41, 59, 77), -10, 13

# The aeroplane token (64 x 39) stands at a caption's left, 15 below its top.
TOKEN_W, TOKEN_H, TOKEN_DY = 64, 39, 15

# The week marker (25 x 25): six places, one a day.
WEEK = [(408 + 60 * d, 760 - 5 * d) for d in range(6)]
WEEK_SIZE = 25
DAY_NAMES = ("Пн", "Вт", "Ср", "Чт", "Пт", "Сб")

# The three bonus cards: left, top, width, height.
BONUS_SLOTS = [(12, 664, 85, 117), (108, 664, 85, 117), (204, 664, 85, 117)]

# The two small buttons that turn the selected cube lie on the quay.
CUBE_BUTTONS = [(12, 308, 37, 33), (12, 380, 37, 29)]


def town_value(i):
    """What a delivery to location i is worth towards the day's pay."""
    return i if i <= 11 else 2 * i - 10


# --------------------------------------------------------------------------
# The aeroplane's board (525 x 375), shown at 792, 424 in the window
# --------------------------------------------------------------------------

PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 792, 424, 525, 375

# The gauge numbers: left, top, width, height (window), and the dial's name.
GAUGES = [
    (848, 464, 25, 33, "Топливо"),
    (924, 464, 89, 73, "Доп. топливо"),
    (1036, 464, 89, 73, "Топливо за билеты"),
    (812, 576, 93, 69, "Карт в руке"),
    (932, 576, 73, 65, "Карт в день"),
    (1036, 576, 89, 61, "Премия в конце"),
]

# The switches: left, top, width, height (window), and what each one does.
SWITCHES = [
    (812, 660, 41, 25, "Все карты — кандидаты"),
    (1008, 660, 49, 25, "Пирс 4: бесплатный поворот"),
    (812, 688, 41, 25, "+2$ за улучшение"),
    (1008, 688, 49, 25, "Посадка любого цвета"),
    (812, 716, 41, 25, "Бонус за 2 карты вида"),
    (1008, 716, 49, 25, "2 зачёркнутые — на карту"),
    (1008, 744, 49, 25, "Бонус за кубики ×2"),
]

# The notice "upgrade available" appears here over the aeroplane's board.
NOTICE = (844, 424, 253, 25)


# --------------------------------------------------------------------------
# Small helpers
# --------------------------------------------------------------------------

def num(v):
    """A coordinate as short text: at most one decimal."""
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def tag(name, body=None, **attrs):
    """One SVG element; attribute names are written with _ for -, None leaves one out."""
    parts = [name]
    for k, v in attrs.items():
        if v is None:
            continue
        k = k.replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        parts.append('%s="%s"' % (k, v))
    head = "<" + " ".join(parts)
    if body is None:
        return head + "/>"
    return head + ">" + body + "</%s>" % name


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def text(x, y, s, size, fill, weight="normal", anchor="middle", style=None, **kw):
    return tag("text", esc(s), x=float(x), y=float(y), font_family=FONT,
               font_size=float(size), font_weight=weight, font_style=style,
               text_anchor=anchor, fill=fill, **kw)


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


def grad_stops(stops):
    """Gradient stops from (offset, colour) or (offset, colour, opacity)."""
    return "".join(tag("stop", offset=float(s[0]), stop_color=s[1],
                       stop_opacity=float(s[2]) if len(s) > 2 else None) for s in stops)


def lin_grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    return tag("linearGradient", grad_stops(stops), id=gid, x1=float(x1), y1=float(y1),
               x2=float(x2), y2=float(y2))


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    return tag("radialGradient", grad_stops(stops), id=gid, cx=float(cx), cy=float(cy),
               r=float(r))


def smooth_path(points):
    """A smooth curve through the points (Catmull-Rom turned into cubic Beziers)."""
    p = list(points)
    n = len(p)
    get = lambda i: p[max(0, min(n - 1, i))]
    d = ["M%s,%s" % (num(p[0][0]), num(p[0][1]))]
    for i in range(n - 1):
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C%s,%s %s,%s %s,%s" % (num(c1[0]), num(c1[1]), num(c2[0]),
                                          num(c2[1]), num(p2[0]), num(p2[1])))
    return " ".join(d)


def rounded_rect(x, y, w, h, r, **attrs):
    return tag("rect", x=float(x), y=float(y), width=float(w), height=float(h),
               rx=float(r), ry=float(r), **attrs)


class Dice:
    """A small fixed random sequence, so that every run draws the same board."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def u(self):
        self.s = (1664525 * self.s + 1013904223) & 0xFFFFFFFF
        return self.s / 4294967296.0

    def rng(self, a, b):
        return a + (b - a) * self.u()


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    L = dx * dx + dy * dy
    t = 0 if L == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / L))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def poly_dist(px, py, poly):
    return min(seg_dist(px, py, *poly[i], *poly[i + 1]) for i in range(len(poly) - 1))


def inside_poly(px, py, poly):
    inside = False
    n = len(poly)
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 > py) != (y2 > py):
            if px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                inside = not inside
    return inside


def sample_curve(points, per=8):
    """Points along the smooth curve through the given points (for spacing tests)."""
    out = []
    n = len(points)
    for i in range(n - 1):
        p0, p1 = points[max(0, i - 1)], points[i]
        p2, p3 = points[i + 1], points[min(n - 1, i + 2)]
        for k in range(per):
            t = k / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t +
                                    (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3)
                             for j in range(2)))
    out.append(points[-1])
    return out


def svg_doc(w, h, body, defs=""):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" '
            'xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
            'baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs>\n%s\n</defs>\n%s\n</svg>\n' % (w, h, w, h, defs, "\n".join(body)))


# --------------------------------------------------------------------------
# The legs of the map
# --------------------------------------------------------------------------

class Refused(Exception):
    """A map that the game refuses at start; the text names the line."""


MAX_DATA_FILE_BYTES = 1 << 20  # the game refuses a larger data file unread


def utf8_census(data):
    """Well-formed UTF-8 sequences of two bytes or more, bytes that start no
    well-formed sequence, and the offset of the first of those (or None)."""
    multi = bad = 0
    first_bad = None
    i = 0
    while i < len(data):
        b = data[i]
        if b < 0x80:
            i += 1
            continue
        n = 2 if 0xC2 <= b <= 0xDF else 3 if 0xE0 <= b <= 0xEF else 4 if 0xF0 <= b <= 0xF4 else 0
        if n and i + n <= len(data):
            try:
                data[i:i + n].decode("utf-8")
                multi += 1
                i += n
                continue
            except UnicodeDecodeError:
                pass
        if bad == 0:
            first_bad = i
        bad += 1
        i += 1
    return multi, bad, first_bad


def decode(data):
    """The bytes of a data file as text, as the game takes them: UTF-8 when they
    are valid UTF-8 (a byte-order mark dropped); UTF-8 with a few bytes spoilt,
    refused, when its well-formed multi-byte sequences number at least twice its
    bad bytes; otherwise windows-1251, in which every byte means something (the
    game reads its one unassigned byte as U+FFFD too)."""
    multi, bad, first_bad = utf8_census(data)
    if bad == 0:
        text = data.decode("utf-8")
        return text[1:] if text.startswith("\ufeff") else text
    if multi >= 2 * bad:
        raise Refused("line %d: byte 0x%02X is not UTF-8 in a UTF-8 file"
                      % (data.count(b"\n", 0, first_bad) + 1, data[first_bad]))
    return data.decode("cp1251", errors="replace")


def split_rows(text):
    """The lines of a data file as lists of fields: LF or CR LF ends a line, a
    final line break adds no row, an empty line has no fields, every ";"
    separates two fields and nothing is trimmed."""
    # A CR with text after it ends a line in CR alone, which the game refuses.
    lone_cr = re.search(r"\r[^\r\n]", text)
    if lone_cr:
        raise Refused("line %d: a line ends in CR alone; lines must end in LF or CR LF"
                      % (text.count("\n", 0, lone_cr.start()) + 1))
    rows = []
    pos = 0
    while pos < len(text):
        end = text.find("\n", pos)
        if end < 0:
            line, pos = text[pos:], len(text)
        else:
            line, pos = text[pos:end], end + 1
            if line.endswith("\r"):
                line = line[:-1]
        rows.append(line.split(";") if line else [])
    return rows


def leading_number(field):
    """The whole number at the start of a field, 0 when there is none. Blanks
    and tabs may stand before it, and a sign; the value stops growing at a
    billion, as in the game, so that no file can make a cost overflow."""
    i = 0
    while i < len(field) and field[i] in " \t":
        i += 1
    negative = False
    if i < len(field) and field[i] in "+-":
        negative = field[i] == "-"
        i += 1
    v = 0
    while i < len(field) and "0" <= field[i] <= "9":
        v = min(v * 10 + ord(field[i]) - ord("0"), 1000000000)
        i += 1
    return -v if negative else v


def read_map(data):
    """The fuel costs of map.csv, given as bytes: cost[f][t] for f, t = 1 to 13,
    0 where there is no leg from f to t.

    Line 1 is a header, line f + 1 holds the legs from place f: field 0 is a
    label and field t the cost to place t. The game refuses to start when the
    file has fewer than 14 lines, when one of lines 2 to 14 has fewer than 14
    fields or when a cost is negative, so those maps are refused here too,
    in the order in which the game finds the fault."""
    n = len(LOCATIONS)
    rows = split_rows(decode(data))
    if len(rows) < n + 1:
        raise Refused("line %d: the file ends, but the game needs %d lines: "
                      "a header and one per place" % (len(rows) + 1, n + 1))
    cost = [[0] * (n + 1) for _ in range(n + 1)]
    for f in range(1, n + 1):
        fields = rows[f]
        if len(fields) < n + 1:
            raise Refused("line %d: %d fields, but the game needs at least %d "
                          "(a label and a cost for each place)" % (f + 1, len(fields), n + 1))
        for t in range(1, n + 1):
            c = leading_number(fields[t])
            if c < 0:
                raise Refused("line %d: the cost \"%s\" in field %d is negative"
                              % (f + 1, fields[t], t))
            cost[f][t] = c
    return cost


def read_map_file(path):
    """The fuel costs of the map file at path, as read_map gives them; a file
    over the game's size limit is refused unread."""
    size = os.path.getsize(path)
    if size > MAX_DATA_FILE_BYTES:
        raise Refused("%d bytes, over the game's limit of %d" % (size, MAX_DATA_FILE_BYTES))
    with open(path, "rb") as f:
        return read_map(f.read())


def legs_of(cost):
    """The legs to draw, one per pair of places a < b that has a leg either way:
    (a, b, there, back), the costs from a to b and from b to a, 0 for the way
    that has no leg.

    A leg from a place to itself is left out: the game accepts a cost there,
    but it is no line between two cards and there is nothing to draw."""
    n = len(LOCATIONS)
    return [(a, b, cost[a][b], cost[b][a])
            for a in range(1, n + 1) for b in range(a + 1, n + 1)
            if cost[a][b] > 0 or cost[b][a] > 0]


# --------------------------------------------------------------------------
# The board
# --------------------------------------------------------------------------

# The shore of the lake on the left, from the top edge down to the beach
# below the sixth pier, then west along the beach.
COAST = [(343, 0), (343, 10), (343, 20), (341, 45), (346, 100), (356, 160), (366, 212), (358, 256),
         (344, 304), (342, 352), (348, 404), (358, 450), (348, 500), (344, 548),
         (352, 600), (346, 628), (322, 642), (270, 646), (200, 641), (120, 647),
         (40, 645), (20, 645), (0, 645)]
LAKE = COAST + [(0, 0)]

QUAY_X1 = 58                      # the boardwalk along the left edge
QUAY_Y0, QUAY_Y1 = 66, 646
PLANE_CARD = (281, 22, 427, 93)   # x0, y0, x1, y1 of the aeroplane card
TITLE = (8, 8, 264, 60)
BONUS_PANEL = (2, 634, 298, 798)
BUOY_X, BUOY_R = 326, 7.5


def card_box(i):
    """The card under location i: body (x0, y0, x1, y1) and marker tab or None."""
    name, L, T, W, H = LOCATIONS[i - 1]
    x0, y0 = L - 5, T - 5
    x1 = max(L + W, L + MARKER_DX[-1] + MARKER_SIZE) + 5
    y1 = max(T + H, T + TOKEN_DY + TOKEN_H) + 4
    tab = None
    if i >= 2:
        tx0, tx1 = L + MARKER_DX[0] - 4, L + MARKER_DX[-1] + MARKER_SIZE + 4
        ty0 = T + MARKER_DY - 3
        # Old Crow's markers sit just below the aeroplane's seats: no margin there.
        if tx0 < PLANE_CARD[2] and tx1 > PLANE_CARD[0]:
            ty0 = T + MARKER_DY - 1
        tab = (tx0, ty0, tx1, y0)
        x1 = max(x1, tx1 + 8)
    return (x0, y0, x1, y1), tab


def card_centre(i):
    _, L, T, W, H = LOCATIONS[i - 1]
    return (L + W / 2, T + H / 2)


def clip_out(p, q, box):
    """Parameter t at which the segment p->q leaves box (p inside)."""
    x0, y0, x1, y1 = box
    t_best = 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for edge, d, start in ((x0, dx, p[0]), (x1, dx, p[0])):
        if d:
            t = (edge - start) / d
            if 0 < t < t_best and y0 <= p[1] + t * dy <= y1:
                t_best = t
    for edge, d, start in ((y0, dy, p[1]), (y1, dy, p[1])):
        if d:
            t = (edge - start) / d
            if 0 < t < t_best and x0 <= p[0] + t * dx <= x1:
                t_best = t
    return t_best


def visible_part(a, b):
    """The part of leg a-b that is not under its two cards, as two points."""
    pa, pb = card_centre(a), card_centre(b)
    ta = clip_out(pa, pb, card_box(a)[0])
    tb = 1 - clip_out(pb, pa, card_box(b)[0])
    at = lambda t: (pa[0] + t * (pb[0] - pa[0]), pa[1] + t * (pb[1] - pa[1]))
    return at(ta), at(max(ta, tb))


COIN_R, COST_R = 9, 8.5
ARROW_L, ARROW_W = 12, 6.5        # the head of a one-way leg: length, half width
NIB = 7                           # how far a cost's pointer reaches out of its label


def badge_half_width(c):
    """Half the width of a cost's label: a circle for one digit, wider for more."""
    return COST_R if c < 10 else (len(str(c)) * 7 + 8) / 2


def badge_reach(c, ux, uy):
    """How far from its middle a cost's label ends in the direction (ux, uy)."""
    hw = badge_half_width(c)
    if hw == COST_R:
        return COST_R
    return min(hw / abs(ux) if ux else hw, COST_R / abs(uy) if uy else hw)


def cost_badge(x, y, c, ring):
    """A leg's fuel cost at x, y, ringed in its colour."""
    if c < 10:
        shape = tag("circle", cx=x, cy=y, r=COST_R, fill="#FFFDF4", stroke=ring,
                    stroke_width=2.2)
    else:
        hw = badge_half_width(c)
        shape = rounded_rect(x - hw, y - COST_R, 2 * hw, 2 * COST_R, COST_R, fill="#FFFDF4",
                             stroke=ring, stroke_width=2.2)
    return [shape, text(x, y + 4, str(c), 11, "#2A1E10", "bold")]


def cost_labels(legs):
    """The cost labels of the legs: (from, to, cost, lo, hi, pointed).

    A leg that costs the same both ways has one plain label anywhere on its
    visible part. Otherwise each way that has a leg gets its own label, which
    points towards where that way goes: both ways' labels lie each in the half
    nearer its departure; a one-way leg's label keeps clear of the arrow head
    at its arrival. lo and hi bound the label's place, as a distance along the
    visible part from a's end; a stretch too short for them shrinks to one
    place, beyond the visible part if need be, as close to the cards do."""
    out = []
    for a, b, there, back in legs:
        pa, pb = visible_part(a, b)
        L = math.hypot(pb[0] - pa[0], pb[1] - pa[1])
        ux, uy = leg_direction(a, b)
        # how far a label reaches along the leg, its pointer included, plus a pixel
        there_keep = badge_reach(there, ux, uy) + NIB + 1
        back_keep = badge_reach(back, ux, uy) + NIB + 1
        if there == back:
            out.append((a, b, there, 0, L, False))
        elif there and back:
            out.append((a, b, there, min(0, L / 2 - there_keep), L / 2 - there_keep, True))
            out.append((b, a, back, L / 2 + back_keep, max(L, L / 2 + back_keep), True))
        elif there:
            end = L - ARROW_L - there_keep
            out.append((a, b, there, min(0, end), end, True))
        else:
            start = ARROW_L + back_keep
            out.append((b, a, back, start, max(L, start), True))
    return out


def leg_direction(a, b):
    """The unit vector from card a to card b."""
    (ax, ay), (bx, by) = card_centre(a), card_centre(b)
    d = math.hypot(bx - ax, by - ay)
    return ((bx - ax) / d, (by - ay) / d)


def place_coins_and_costs(legs):
    """Where each town's value coin and each cost label go.

    A coin sits on the bottom edge of its card, as far right as it can without
    touching a leg; a cost label sits in its stretch of the leg, as far from the
    coins and the other labels as it can; a coin that still touches a label
    moves left along its edge. The labels are keyed by (from, to)."""
    parts = {(a, b): visible_part(a, b) for a, b, *_ in legs}
    coins = {}
    for i in range(1, len(LOCATIONS) + 1):
        (x0, y0, x1, y1), _ = card_box(i)
        _, L, T, W, H = LOCATIONS[i - 1]
        coins[i] = [(x, y1) for x in range(int(x1 - 12), int(L + TOKEN_W + 12), -4)]

    def clear_of_legs(p):
        return all(seg_dist(p[0], p[1], *pa, *pb) > COIN_R + 3 for pa, pb in parts.values())

    choice = {i: next((c for c in cands if clear_of_legs(c)), cands[0])
              for i, cands in coins.items()}
    costs = {}
    for f, t, _, lo, hi, pointed in cost_labels(legs):
        a, b = min(f, t), max(f, t)
        pa, pb = parts[(a, b)]
        if pointed:
            ux, uy = leg_direction(a, b)
            span = max(math.hypot(pb[0] - pa[0], pb[1] - pa[1]), 1)
            spots = []
            for k in range(21):
                s = lo + (hi - lo) * k / 20
                spots.append(((pa[0] + ux * s, pa[1] + uy * s), abs(s - (lo + hi) / 2) / span))
        else:
            spots = [((pa[0] + k / 20 * (pb[0] - pa[0]), pa[1] + k / 20 * (pb[1] - pa[1])),
                      abs(k / 20 - 0.5)) for k in range(21)]
        best, best_score = None, None
        for p, off_middle in spots:
            clear = min([math.hypot(p[0] - c[0], p[1] - c[1]) - COIN_R - COST_R
                         for c in choice.values()] +
                        [math.hypot(p[0] - q[0], p[1] - q[1]) - 2 * COST_R
                         for q in costs.values()] + [30])
            score = min(clear, 12) - off_middle * 4
            if best_score is None or score > best_score:
                best, best_score = p, score
        costs[(f, t)] = best
    for i, cands in coins.items():
        for c in cands:
            if clear_of_legs(c) and all(math.hypot(c[0] - q[0], c[1] - q[1]) > COIN_R + COST_R + 2
                                        for q in costs.values()):
                choice[i] = c
                break
    return choice, costs


def card_path(body, tab, r=6, rt=4):
    x0, y0, x1, y1 = body
    d = ["M%s,%s" % (num(x0 + r), num(y0))]
    if tab:
        tx0, ty0, tx1, _ = tab
        d += ["L%s,%s" % (num(tx0), num(y0)),
              "L%s,%s" % (num(tx0), num(ty0 + rt)),
              "Q%s,%s %s,%s" % (num(tx0), num(ty0), num(tx0 + rt), num(ty0)),
              "L%s,%s" % (num(tx1 - rt), num(ty0)),
              "Q%s,%s %s,%s" % (num(tx1), num(ty0), num(tx1), num(ty0 + rt)),
              "L%s,%s" % (num(tx1), num(y0))]
    d += ["L%s,%s" % (num(x1 - r), num(y0)),
          "Q%s,%s %s,%s" % (num(x1), num(y0), num(x1), num(y0 + r)),
          "L%s,%s" % (num(x1), num(y1 - r)),
          "Q%s,%s %s,%s" % (num(x1), num(y1), num(x1 - r), num(y1)),
          "L%s,%s" % (num(x0 + r), num(y1)),
          "Q%s,%s %s,%s" % (num(x0), num(y1), num(x0), num(y1 - r)),
          "L%s,%s" % (num(x0), num(y0 + r)),
          "Q%s,%s %s,%s Z" % (num(x0), num(y0), num(x0 + r), num(y0))]
    return " ".join(d)


def week_track_poly():
    """The strip of the week track: along the marker's six places, a little
    beyond the first and the last."""
    (ax, ay), (bx, by) = WEEK[0], WEEK[-1]
    h = WEEK_SIZE / 2
    ax, ay, bx, by = ax + h, ay + h, bx + h, by + h
    dx, dy = bx - ax, by - ay
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = uy, -ux                     # towards the top of the board
    s0, s1 = -70, 34                     # before the first, after the last place
    up, down = 34, 17
    return [(ax + ux * s0 + nx * up, ay + uy * s0 + ny * up),
            (bx + ux * s1 + nx * up, by + uy * s1 + ny * up),
            (bx + ux * s1 - nx * down, by + uy * s1 - ny * down),
            (ax + ux * s0 - nx * down, ay + uy * s0 - ny * down)]


RIVERS = [
    # from the northern hills west into the lake, between the far north and the middle
    [(BOARD_W - 2, 176), (742, 168), (700, 178), (652, 176), (610, 160), (560, 176),
     (510, 180), (470, 182), (432, 204), (402, 246), (376, 266), (350, 276)],
    # the great river: from the east, between the middle towns and the south, into the lake
    [(BOARD_W - 2, 394), (744, 398), (700, 392), (650, 396), (604, 390), (560, 386),
     (506, 390), (452, 394), (404, 388), (372, 396), (350, 404)],
    # a creek from the small southern lake into the big one
    [(550, 694), (510, 704), (470, 708), (420, 700), (380, 688), (350, 662), (330, 646)],
]

SMALL_LAKES = [
    # centre x, y, radius x, y: beside June Lake and by the creek
    (752, 322, 22, 14),
    (580, 690, 32, 15),
]

COMPASS = (742, 86, 26)
LEGEND = (616, 689, 134, 18)       # left, top, width, height


def board_defs():
    """The gradients that the board picture uses."""
    return [
        lin_grad("land", [(0, "#EEF2EF"), (0.16, "#DCE6D2"), (0.34, "#C5D6A2"),
                          (0.65, "#AFC786"), (1, "#9AB673")]),
        lin_grad("lake", [(0, "#2F6E9E"), (0.75, "#4B8DBF"), (1, "#62A3CF")],
                 0, 0, 1, 0),
        lin_grad("wood", [(0, "#C8925A"), (0.5, "#B07A45"), (1, "#8E5C2E")]),
        lin_grad("woodh", [(0, "#B98149"), (0.5, "#C99560"), (1, "#A36F3B")], 0, 0, 1, 0),
        lin_grad("deck", [(0, "#7B4B22"), (1, "#5C3614")]),
        lin_grad("parch", [(0, "#FFF9E8"), (1, "#F1E2BA")]),
        lin_grad("sky", [(0, "#EAF4FB"), (1, "#C6DDEE")]),
        lin_grad("walnut", [(0, "#5E3B1E"), (1, "#3E2612")]),
        lin_grad("ribbon", [(0, "#FBF3DA"), (1, "#EAD9AE")]),
        lin_grad("sign", [(0, "#9C6535"), (1, "#6E421D")]),
        rad_grad("coin", [(0, "#FFE792"), (0.7, "#F2C230"), (1, "#C99712")], 0.4, 0.35, 0.65),
    ]


def land_and_water(dice):
    """The land with its hills and snow, the rivers, the small lakes and the big
    lake with its beach."""
    out = []
    # Land, with a pale snowy north and greener south.
    out.append(tag("rect", x=0, y=0, width=BOARD_W, height=BOARD_H, fill="url(#land)"))

    # Soft hills: darker and lighter patches on the land.
    for _ in range(70):
        x, y = dice.rng(330, 800), dice.rng(150, 800)
        rx, ry = dice.rng(18, 50), dice.rng(8, 20)
        rx, ry = min(rx, BOARD_W - x), min(ry, BOARD_H - y)
        if rx < 8 or ry < 4:
            continue
        shade = "#6E8F4A" if dice.u() < 0.6 else "#F4F7E6"
        out.append(tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=shade,
                       fill_opacity=round(dice.rng(0.07, 0.16), 2)))
    # Snow drifts in the far north.
    for _ in range(26):
        x, y = dice.rng(340, 800), dice.rng(0, 150)
        rx, ry = min(dice.rng(16, 44), BOARD_W - x), min(dice.rng(5, 12), y)
        if rx < 8 or ry < 3:
            continue
        out.append(tag("ellipse", cx=x, cy=y, rx=rx, ry=ry,
                       fill="#FFFFFF", fill_opacity=round(dice.rng(0.3, 0.6), 2)))

    # Rivers and small lakes (under everything that stands on the land).
    for r in RIVERS:
        d = smooth_path(r)
        out.append(tag("path", d=d, fill="none", stroke="#D9E9F2", stroke_width=6.5,
                       stroke_linejoin="round"))
        out.append(tag("path", d=d, fill="none", stroke="#4E90C2", stroke_width=3.4,
                       stroke_linejoin="round"))
    for cx, cy, rx, ry in SMALL_LAKES:
        out.append(tag("ellipse", cx=cx, cy=cy, rx=rx + 3, ry=ry + 3, fill="#E2D6A4"))
        out.append(tag("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#4E90C2"))
        out.append(tag("ellipse", cx=cx - rx * 0.2, cy=cy - ry * 0.3, rx=rx * 0.55,
                       ry=ry * 0.35, fill="#8CC0E3", fill_opacity=0.6))

    # The lake on the left, with a sandy beach along its shore.
    shore_d = smooth_path(COAST)
    out.append(tag("path", d=shore_d, fill="none", stroke="#E4D39C", stroke_width=18,
                   stroke_linejoin="round"))
    out.append(tag("path", d=shore_d + " L0,0 Z", fill="url(#lake)"))
    out.append(tag("path", d=shore_d, fill="none", stroke="#A9D2EC", stroke_width=2.5,
                   stroke_linejoin="round"))
    return out


def scenery_clearance(legs):
    """A test of whether scenery of a given reach may stand at a point: clear of
    the lake, the cards, the legs, the rivers, the week track and every panel."""
    cards = {i: card_box(i) for i in range(1, len(LOCATIONS) + 1)}
    leg_segments = [(card_centre(a), card_centre(b)) for a, b, *_ in legs]
    river_pts = [sample_curve(r) for r in RIVERS]
    track = week_track_poly()

    def clear_of_map(x, y, pad):
        if x < 6 or x > BOARD_W - 6 or y < 6 or y > BOARD_H - 6:
            return False
        if inside_poly(x, y, LAKE) or poly_dist(x, y, COAST) < 12 + pad * 0.3:
            return False
        for body, tab in cards.values():
            x0, y0, x1, y1 = body
            if x0 - pad <= x <= x1 + pad and y0 - pad - 14 <= y <= y1 + pad:
                return False
        for (ax, ay), (bx, by) in leg_segments:
            if seg_dist(x, y, ax, ay, bx, by) < 7 + pad * 0.5:
                return False
        for rp in river_pts:
            if poly_dist(x, y, rp) < 5 + pad * 0.4:
                return False
        for cx, cy, rx, ry in SMALL_LAKES:
            if ((x - cx) / (rx + 6 + pad)) ** 2 + ((y - cy) / (ry + 6 + pad)) ** 2 < 1:
                return False
        if inside_poly(x, y, track) or poly_dist(x, y, track + track[:1]) < 4 + pad:
            return False
        bx0, by0, bx1, by1 = BONUS_PANEL
        if x < bx1 + pad and y > by0 - pad:
            return False
        px0, py0, px1, py1 = PLANE_CARD
        if px0 - pad < x < px1 + pad and y < py1 + pad:
            return False
        cx, cy, cr = COMPASS
        if math.hypot(x - cx, y - cy) < cr + 8 + pad:
            return False
        lx, ly, lw, lh = LEGEND
        if lx - pad - 4 < x < lx + lw + pad + 4 and ly - pad - 2 < y < ly + lh + pad + 14:
            return False
        return True

    return clear_of_map


def mountains(dice, clear_of_map):
    """Mountains in the north and east, and where they stand."""
    out = []
    peaks = []
    for _ in range(400):
        if len(peaks) >= 30:
            break
        x, y = dice.rng(360, 785), dice.rng(16, 420)
        if y > 200 and x < 720:
            continue
        s = dice.rng(13, 22)
        if y - s * 1.05 < 4 or x + s > BOARD_W - 3 or not clear_of_map(x, y - s * 0.3, s * 0.8):
            continue
        if any(math.hypot(x - px, y - py) < (s + ps) * 0.75 for px, py, ps in peaks):
            continue
        peaks.append((x, y, s))
    for x, y, s in sorted(peaks, key=lambda p: p[1]):
        h = s * 1.05
        out.append(tag("polygon", points=pts([(x - s, y), (x, y - h), (x + s, y)]),
                       fill="#8A8F96"))
        out.append(tag("polygon", points=pts([(x, y - h), (x + s, y), (x + s * 0.15, y)]),
                       fill="#6C7178"))
        out.append(tag("polygon", points=pts([(x - s * 0.38, y - h * 0.62), (x, y - h),
                                              (x + s * 0.38, y - h * 0.62),
                                              (x + s * 0.12, y - h * 0.52),
                                              (x - s * 0.1, y - h * 0.66)]),
                       fill="#FFFFFF"))
    return out, peaks


def forests(dice, clear_of_map, peaks):
    """Spruce forests on the southern and middle land, clear of the mountains."""
    out = []
    trees = []
    for _ in range(3000):
        if len(trees) >= 170:
            break
        x, y = dice.rng(340, 786), dice.rng(120, 796)
        s = dice.rng(5, 8.5)
        if x + s > BOARD_W - 4 or not clear_of_map(x, y - s, s * 0.6):
            continue
        if any(abs(x - tx) < 7 and abs(y - ty) < 9 for tx, ty, _ in trees):
            continue
        if any(abs(x - px) < ps + 6 and py - ps * 1.1 - 4 < y < py + 10 for px, py, ps in peaks):
            continue
        trees.append((x, y, s))
    for x, y, s in sorted(trees, key=lambda t: t[1]):
        dark = "#2E6B3A" if dice.u() < 0.6 else "#3B7D46"
        out.append(tag("ellipse", cx=x + 1.5, cy=y + 1, rx=s * 0.6, ry=s * 0.22,
                       fill="#000000", fill_opacity=0.18))
        out.append(tag("polygon", points=pts([
            (x, y - s * 2.1), (x + s * 0.55, y - s * 1.2), (x + s * 0.32, y - s * 1.2),
            (x + s * 0.85, y - s * 0.35), (x + s * 0.12, y - s * 0.35), (x + s * 0.12, y),
            (x - s * 0.12, y), (x - s * 0.12, y - s * 0.35), (x - s * 0.85, y - s * 0.35),
            (x - s * 0.32, y - s * 1.2), (x - s * 0.55, y - s * 1.2)]), fill=dark))
    return out


def lake_waves(dice):
    """Waves on the lake, where no jetty lies."""
    out = []
    jetty_rows = [(CUBE_ROW_TOP0 + CUBE_ROW_STEP * k - 10, CUBE_ROW_TOP0 + CUBE_ROW_STEP * k + 40)
                  for k in range(6)]
    waves = []
    for _ in range(2000):
        if len(waves) >= 60:
            break
        x, y = dice.rng(QUAY_X1 + 10, 330), dice.rng(68, 626)
        if not inside_poly(x + 12, y, LAKE) or poly_dist(x, y, COAST) < 16:
            continue
        if any(a <= y <= b for a, b in jetty_rows) or x > 262:
            continue
        if any(abs(x - wx) < 30 and abs(y - wy) < 10 for wx, wy in waves):
            continue
        waves.append((x, y))
    for x, y in waves:
        out.append(tag("path", d="M%s,%s q4,-4 8,0 t8,0" % (num(x), num(y)), fill="none",
                       stroke="#CFE6F5", stroke_width=1.3, stroke_opacity=0.7,
                       stroke_linecap="round"))
    return out


def plane_card():
    """The aeroplane card with its four seats."""
    out = []
    px0, py0, px1, py1 = PLANE_CARD
    out.append(rounded_rect(px0 + 2, py0 + 3, px1 - px0, py1 - py0, 7, fill="#000000",
                            fill_opacity=0.25))
    out.append(rounded_rect(px0, py0, px1 - px0, py1 - py0, 7, fill="url(#sky)",
                            stroke="#2C4A6E", stroke_width=1.5))
    out.append(rounded_rect(px0 + 3, py0 + 3, px1 - px0 - 6, py1 - py0 - 6, 5, fill="none",
                            stroke="#8FB0CF", stroke_width=0.8))
    out.append(top_view_plane((px0 + px1) / 2, py0 + 20, 0.9, "#2C4A6E"))
    out.append(tag("line", x1=px0 + 10, y1=py0 + 20, x2=px0 + 42, y2=py0 + 20,
                   stroke="#8FB0CF", stroke_width=1.2, stroke_dasharray="4,3"))
    out.append(tag("line", x1=px1 - 42, y1=py0 + 20, x2=px1 - 10, y2=py0 + 20,
                   stroke="#8FB0CF", stroke_width=1.2, stroke_dasharray="4,3"))
    for s, sl in enumerate(SEAT_LEFTS):
        cx, cy = sl + SEAT_SIZE / 2, SEAT_TOP + SEAT_SIZE / 2
        out.append(rounded_rect(cx - 13.5, cy - 13.5, 27, 27, 4, fill="#FFFFFF",
                                stroke="#2C4A6E", stroke_width=1.4))
        out.append(text(cx, cy + 4.5, str(s + 1), 12, "#9DB6CF", "bold"))
    return out


def quay_and_piers():
    """The quay, the jetties where the cubes wait and the squares under the piers."""
    out = []
    out.append(tag("rect", x=1, y=QUAY_Y0, width=QUAY_X1 - 1, height=QUAY_Y1 - QUAY_Y0,
                   fill="url(#woodh)", stroke="#5C3614", stroke_width=1.5))
    for y in range(QUAY_Y0 + 9, QUAY_Y1, 9):
        out.append(tag("line", x1=0, y1=y, x2=QUAY_X1, y2=y, stroke="#7A4C22",
                       stroke_width=0.8, stroke_opacity=0.6))
    # The buttons that turn a cube stand on a plain plate of the quay.
    bx0 = min(b[0] for b in CUBE_BUTTONS) - 6
    by0 = min(b[1] for b in CUBE_BUTTONS) - 8
    bx1 = max(b[0] + b[2] for b in CUBE_BUTTONS) + 6
    by1 = max(b[1] + b[3] for b in CUBE_BUTTONS) + 8
    out.append(rounded_rect(bx0, by0, bx1 - bx0, by1 - by0, 5, fill="#6B4522",
                            stroke="#3F2610", stroke_width=1.2))

    for k, (pl, pt, pw, ph) in enumerate(PIERS):
        row = CUBE_ROW_TOP0 + CUBE_ROW_STEP * k
        jy0, jy1 = row - 4, row + CUBE_SIZE + 4
        jx1 = pl
        # the boardwalk, where the passengers of this value wait
        out.append(tag("rect", x=QUAY_X1 - 2, y=jy0 + 2, width=jx1 - QUAY_X1 + 2,
                       height=jy1 - jy0, fill="#000000", fill_opacity=0.2))
        out.append(tag("rect", x=QUAY_X1 - 2, y=jy0, width=jx1 - QUAY_X1 + 2,
                       height=jy1 - jy0, fill="url(#wood)", stroke="#5C3614",
                       stroke_width=1.2))
        for x in range(QUAY_X1 + 6, jx1, 7):
            out.append(tag("line", x1=x, y1=jy0 + 1, x2=x, y2=jy1 - 1, stroke="#7A4C22",
                           stroke_width=0.7, stroke_opacity=0.55))
        for x in range(QUAY_X1 + 20, jx1 - 10, 56):
            for y in (jy0 - 1, jy1 + 1):
                out.append(tag("circle", cx=x, cy=y, r=2.6, fill="#4A2C12"))
        # the spots where the cubes stand
        for c in range(6):
            cx = CUBE_LEFT0 + CUBE_STEP * c
            out.append(rounded_rect(cx - 0.5, row - 0.5, CUBE_SIZE + 1, CUBE_SIZE + 1, 3,
                                    fill="#F3DDB0", fill_opacity=0.35, stroke="#5C3614",
                                    stroke_width=0.8, stroke_opacity=0.6))
        # the landing square under the pier label
        sx0, sy0, sx1, sy1 = pl - 5, pt - 5, pl + pw + 5, pt + ph + 5
        out.append(rounded_rect(sx0 + 2, sy0 + 3, sx1 - sx0, sy1 - sy0, 3,
                                fill="#000000", fill_opacity=0.25))
        out.append(rounded_rect(sx0, sy0, sx1 - sx0, sy1 - sy0, 3, fill="url(#deck)",
                                stroke="#F2D58C", stroke_width=1.6))
        for cx, cy in ((sx0 + 2.5, sy0 + 2.5), (sx1 - 2.5, sy0 + 2.5),
                       (sx0 + 2.5, sy1 - 2.5), (sx1 - 2.5, sy1 - 2.5)):
            out.append(tag("circle", cx=cx, cy=cy, r=1.6, fill="#F2D58C"))
        # the pier's number on a buoy beside it
        by = pt + ph / 2
        out.append(tag("circle", cx=BUOY_X, cy=by, r=BUOY_R, fill="#FFFFFF",
                       stroke="#B3261E", stroke_width=2.2))
        out.append(text(BUOY_X, by + 3.8, str(k + 1), 10.5, "#1F2F4F", "bold"))
    return out


def leg_lines(legs):
    """The legs, drawn under the cards."""
    lines = [(card_centre(a), card_centre(b)) for a, b, *_ in legs]
    out = []
    for (ax, ay), (bx, by) in lines:
        out.append(tag("line", x1=ax, y1=ay, x2=bx, y2=by, stroke="#FFFFFF",
                       stroke_width=5.5, stroke_opacity=0.55, stroke_linecap="round"))
        out.append(tag("line", x1=ax, y1=ay, x2=bx, y2=by, stroke="#6B3F1F",
                       stroke_width=2.4, stroke_dasharray="7,4", stroke_linecap="butt"))
    return out


def location_cards():
    """The cards under the location captions, with their marker tabs."""
    out = []
    for i in range(1, len(LOCATIONS) + 1):
        body, tab = card_box(i)
        _, L, T, W, H = LOCATIONS[i - 1]
        d = card_path(body, tab)
        out.append(tag("path", d=d, fill="#000000", fill_opacity=0.25,
                       transform="translate(2,3)"))
        out.append(tag("path", d=d, fill="url(#parch)", stroke="#7E5F35", stroke_width=1.4))
        x0, y0, x1, y1 = body
        out.append(rounded_rect(x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, 4, fill="none",
                                stroke="#C9AE7C", stroke_width=0.8))
        if tab:
            tx0, ty0, tx1, _ = tab
            out.append(rounded_rect(tx0 + 1.5, ty0 + 1.5, tx1 - tx0 - 3, T + 5 - ty0 - 1.5, 3,
                                    fill="#FFFEF7", stroke="#D8C59B", stroke_width=0.7))
            for dx in MARKER_DX:
                out.append(rounded_rect(L + dx - 1, T + MARKER_DY - 1, MARKER_SIZE + 2,
                                        MARKER_SIZE + 2, 2.5, fill="#EEE3C8",
                                        stroke="#A98E5E", stroke_width=0.9))
    return out


def arrow_heads(legs):
    """The arrow heads of the one-way legs, at the card they lead to."""
    out = []
    for a, b, there, back in legs:
        if there and back:
            continue
        f, t = (a, b) if there else (b, a)
        pa, pb = visible_part(a, b)
        tx, ty = pb if there else pa
        ux, uy = leg_direction(f, t)
        out.append(tag("polygon", id="arrow-%d-%d" % (f, t), points=pts([
            (tx, ty),
            (tx - ux * ARROW_L - uy * ARROW_W, ty - uy * ARROW_L + ux * ARROW_W),
            (tx - ux * (ARROW_L - 3.5), ty - uy * (ARROW_L - 3.5)),
            (tx - ux * ARROW_L + uy * ARROW_W, ty - uy * ARROW_L - ux * ARROW_W)]),
            fill="#6B3F1F", stroke="#FFFFFF", stroke_width=1.2, stroke_opacity=0.7,
            stroke_linejoin="round"))
    return out


def fuel_costs(legs, costs):
    """The fuel cost of every leg, at its place from costs."""
    out = []
    # A cost that differs by the way flown points the way it is paid.
    cost_colour = {1: "#2F7D32", 2: "#C47A10", 3: "#B3261E"}
    for f, t, c, _, _, pointed in cost_labels(legs):
        x, y = costs[(f, t)]
        ring = cost_colour.get(c, "#333333")
        badge = cost_badge(x, y, c, ring)
        if pointed:
            ux, uy = leg_direction(f, t)
            reach = badge_reach(c, ux, uy) + NIB
            nib = tag("polygon", points=pts([(x + ux * reach, y + uy * reach),
                                             (x - uy * 8, y + ux * 8), (x + uy * 8, y - ux * 8)]),
                      fill=ring)
            out.append(tag("g", "".join([nib] + badge), id="leg-%d-%d" % (f, t)))
        else:
            out += badge
    return out


def town_coins(coins):
    """What a delivery to each town is worth, on a coin on its card."""
    out = []
    for i in range(1, len(LOCATIONS) + 1):
        cx, cy = coins[i]
        v = town_value(i)
        out.append(tag("circle", cx=cx, cy=cy, r=COIN_R, fill="url(#coin)", stroke="#8A6410",
                       stroke_width=1.2))
        out.append(text(cx, cy + 3.6, str(v), 10 if v < 10 else 9, "#4A3205", "bold"))
    return out


def title_sign():
    """The game's name on a wooden sign."""
    out = []
    tx0, ty0, tx1, ty1 = TITLE
    for px in (tx0 + 30, tx1 - 30):
        out.append(tag("rect", x=px - 3, y=ty1 - 4, width=6, height=10, fill="#4A2C12"))
    out.append(rounded_rect(tx0 + 2, ty0 + 3, tx1 - tx0, ty1 - ty0, 8, fill="#000000",
                            fill_opacity=0.3))
    out.append(rounded_rect(tx0, ty0, tx1 - tx0, ty1 - ty0, 8, fill="url(#sign)",
                            stroke="#3E2410", stroke_width=1.6))
    out.append(rounded_rect(tx0 + 4, ty0 + 4, tx1 - tx0 - 8, ty1 - ty0 - 8, 5, fill="none",
                            stroke="#E7C07A", stroke_width=1))
    out.append(text((tx0 + tx1) / 2 + 1.5, ty0 + 33.5, "КВЕЛБИТ", 28, "#3E2410", "bold"))
    out.append(text((tx0 + tx1) / 2, ty0 + 32, "КВЕЛБИТ", 28, "#FFF1CF", "bold"))
    out.append(text((tx0 + tx1) / 2, ty0 + 46, "северные авиалинии", 10.5, "#F4D89C",
                    style="italic"))
    return out


def bonus_panel():
    """The panel of the three bonus cards."""
    out = []
    x0, y0, x1, y1 = BONUS_PANEL
    out.append(rounded_rect(x0 + 2, y0 + 2, x1 - x0, y1 - y0, 8, fill="#000000",
                            fill_opacity=0.3))
    out.append(rounded_rect(x0, y0, x1 - x0, y1 - y0, 8, fill="url(#walnut)",
                            stroke="#23150A", stroke_width=1.5))
    out.append(text((x0 + x1) / 2, y0 + 17, "Бонусные карты", 12, "#F2D58C", "bold"))
    for sl, st, sw, sh in BONUS_SLOTS:
        out.append(rounded_rect(sl - 4, st - 4, sw + 8, sh + 8, 5, fill="#2A1A0C",
                                stroke="#E0B96A", stroke_width=1.6))
        out.append(text(sl + sw / 2, st + sh / 2 + 8, "★", 22, "#E0B96A",
                        fill_opacity=0.5))
    return out


def week_track():
    """The week track: six places for the week marker, one a day."""
    out = []
    track_pts = week_track_poly()
    out.append(tag("polygon", points=pts([(x + 2, y + 3) for x, y in track_pts]),
                   fill="#000000", fill_opacity=0.25))
    out.append(tag("polygon", points=pts(track_pts), fill="url(#ribbon)", stroke="#7E5F35",
                   stroke_width=1.4, stroke_linejoin="round"))
    (ax, ay), (bx, by) = WEEK[0], WEEK[-1]
    angle = math.degrees(math.atan2(by - ay, bx - ax))
    for d, (wl, wt) in enumerate(WEEK):
        cx, cy = wl + WEEK_SIZE / 2, wt + WEEK_SIZE / 2
        out.append(rounded_rect(cx - 14.5, cy - 14.5, 29, 29, 4, fill="#FFFFFF",
                                stroke="#5A4326", stroke_width=1.4))
        out.append(text(cx, cy + 4.5, str(d + 1), 12, "#C8B48A", "bold"))
        out.append(tag("g", text(0, 0, DAY_NAMES[d], 10.5, "#5A4326", "bold"),
                       transform="translate(%s,%s) rotate(%s)" % (num(cx), num(cy - 19),
                                                                  num(angle))))
    sx, sy = WEEK[0][0] - 30, WEEK[0][1] + WEEK_SIZE / 2 + 2.5
    out.append(tag("g", text(0, 0, "Неделя", 11, "#5A4326", "bold", style="italic"),
                   transform="translate(%s,%s) rotate(%s)" % (num(sx), num(sy), num(angle))))
    fx, fy = WEEK[-1][0] + WEEK_SIZE + 16, WEEK[-1][1] + 4
    out.append(tag("line", x1=fx, y1=fy + 20, x2=fx, y2=fy - 6, stroke="#4A2C12",
                   stroke_width=1.6))
    for r in range(3):
        for c in range(3):
            out.append(tag("rect", x=fx + c * 4, y=fy - 6 + r * 4, width=4, height=4,
                           fill="#222222" if (r + c) % 2 == 0 else "#FFFFFF"))
    return out


def legend():
    """A legend for the cost circles and the coins."""
    out = []
    lx, ly, lw, lh = LEGEND
    out.append(rounded_rect(lx + 1.5, ly + 2, lw, lh, 5, fill="#000000", fill_opacity=0.2))
    out.append(rounded_rect(lx, ly, lw, lh, 5, fill="#FBF3DA", stroke="#7E5F35",
                            stroke_width=1))
    my = ly + lh / 2
    out.append(tag("circle", cx=lx + 11, cy=my, r=6.5, fill="#FFFDF4", stroke="#C47A10",
                   stroke_width=1.8))
    out.append(text(lx + 11, my + 3.2, "2", 9, "#2A1E10", "bold"))
    out.append(text(lx + 21, my + 3.2, "топливо", 9.5, "#5A4326", "bold", anchor="start"))
    out.append(tag("circle", cx=lx + 77, cy=my, r=6.5, fill="url(#coin)", stroke="#8A6410",
                   stroke_width=1))
    out.append(text(lx + 77, my + 3.2, "5", 9, "#4A3205", "bold"))
    out.append(text(lx + 87, my + 3.2, "доход $", 9.5, "#5A4326", "bold", anchor="start"))
    return out


def compass():
    """The compass rose in the north-east corner."""
    out = []
    cx, cy, cr = COMPASS
    out.append(tag("circle", cx=cx, cy=cy, r=cr, fill="#FBF3DA", fill_opacity=0.85,
                   stroke="#7E5F35", stroke_width=1.2))
    out.append(tag("circle", cx=cx, cy=cy, r=cr - 5, fill="none", stroke="#C9AE7C",
                   stroke_width=0.8))
    for k in range(4):
        a = math.radians(90 * k)
        tip = (cx + math.sin(a) * (cr - 6), cy - math.cos(a) * (cr - 6))
        left = (cx + math.sin(a - math.pi / 2) * 4.5, cy - math.cos(a - math.pi / 2) * 4.5)
        right = (cx + math.sin(a + math.pi / 2) * 4.5, cy - math.cos(a + math.pi / 2) * 4.5)
        out.append(tag("polygon", points=pts([tip, left, (cx, cy)]),
                       fill="#B3261E" if k == 0 else "#5A4326"))
        out.append(tag("polygon", points=pts([tip, right, (cx, cy)]),
                       fill="#7A1A14" if k == 0 else "#2F2212"))
    out.append(text(cx, cy - cr + 0.5 - 2, "С", 9, "#5A4326", "bold"))
    return out


def board_svg(legs):
    dice = Dice(2718)
    clear_of_map = scenery_clearance(legs)
    out = land_and_water(dice)
    peaks_svg, peaks = mountains(dice, clear_of_map)
    out += peaks_svg
    out += forests(dice, clear_of_map, peaks)
    out += lake_waves(dice)
    out += plane_card()
    out += quay_and_piers()
    out += leg_lines(legs)
    out += location_cards()
    coins, costs = place_coins_and_costs(legs)
    out += arrow_heads(legs)
    out += fuel_costs(legs, costs)
    out += town_coins(coins)
    out += title_sign()
    out += bonus_panel()
    out += week_track()
    out += legend()
    out += compass()
    # A thin frame round the board.
    out.append(tag("rect", x=1, y=1, width=BOARD_W - 2, height=BOARD_H - 2,
                   fill="none", stroke="#3E2A16", stroke_width=2))
    return svg_doc(BOARD_W, BOARD_H, out, "\n".join(board_defs()))


def top_view_plane(cx, cy, s, colour):
    """A small aeroplane seen from above, nose to the right."""
    p = [(30, 0), (26, -3), (6, -3.5), (4, -18), (-2, -18), (-3, -3.5), (-20, -2.5),
         (-24, -9), (-28, -9), (-27, 0), (-28, 9), (-24, 9), (-20, 2.5), (-3, 3.5),
         (-2, 18), (4, 18), (6, 3.5), (26, 3)]
    return tag("polygon", points=pts([(cx + x * s, cy + y * s) for x, y in p]), fill=colour)


# --------------------------------------------------------------------------
# The aeroplane token: a bush seaplane from the side, facing right
# --------------------------------------------------------------------------

def plane_svg():
    defs = [
        lin_grad("body", [(0, "#F0574A"), (0.5, "#C8302A"), (1, "#8E1C17")]),
        lin_grad("float", [(0, "#F4F4F0"), (1, "#B9BDC2")]),
        lin_grad("glass", [(0, "#DDF1FF"), (1, "#7FB6DE")]),
        lin_grad("wing", [(0, "#FFE070"), (1, "#E0A91C")]),
    ]
    ink = "#2A1A12"
    o = []
    # floats and their struts
    for x0, x1 in ((62, 74), (126, 138)):
        o.append(tag("polygon", points=pts([(x0, 62), (x0 + 4, 62), (x1, 82), (x1 - 4, 82)]),
                     fill="#555A60", stroke=ink, stroke_width=1.5))
    o.append(tag("path", d="M36,82 L160,82 Q182,82 188,88 Q180,94 160,94 L112,94 L106,90 "
                         "L48,90 Q38,90 36,86 Z", fill="url(#float)", stroke=ink,
                 stroke_width=3, stroke_linejoin="round"))
    o.append(tag("line", x1=60, y1=86, x2=176, y2=86, stroke="#8A9096", stroke_width=1.2))
    # tail: fin and tailplane
    o.append(tag("path", d="M14,48 L8,14 Q8,8 14,9 L24,12 L44,44 Z", fill="url(#body)",
                 stroke=ink, stroke_width=3, stroke_linejoin="round"))
    o.append(tag("path", d="M11,24 L26,20 L31,27 L12,31 Z", fill="#FFF1CF", opacity=0.95))
    # fuselage
    o.append(tag("path", d="M10,46 Q12,40 26,40 L96,30 Q104,24 122,24 L150,26 Q160,28 166,36 "
                         "L170,40 Q174,44 172,54 L168,62 Q160,66 146,66 L112,68 Q70,66 26,56 "
                         "Q12,52 10,46 Z", fill="url(#body)", stroke=ink, stroke_width=3,
                 stroke_linejoin="round"))
    # cream cheat-line along the side
    o.append(tag("path", d="M20,48 Q60,54 110,56 L168,52 L168,57 L110,61 Q60,60 18,52 Z",
                 fill="#FFF1CF", opacity=0.95))
    # cabin windows
    o.append(tag("path", d="M130,30 L150,30 Q158,32 162,42 L132,42 Z", fill="url(#glass)",
                 stroke=ink, stroke_width=2))
    o.append(rounded_rect(106, 31, 20, 11, 2.5, fill="url(#glass)", stroke=ink,
                          stroke_width=2))
    o.append(rounded_rect(84, 34, 17, 9, 2.5, fill="url(#glass)", stroke=ink,
                          stroke_width=2))
    # tailplane seen from the side
    o.append(tag("path", d="M4,38 L30,36 L34,41 L6,43 Z", fill="#8E1C17", stroke=ink,
                 stroke_width=2, stroke_linejoin="round"))
    # high wing on the cabin roof
    o.append(tag("path", d="M96,17 L160,14 Q167,15 167,20 L162,25 L100,27 Q92,24 96,17 Z",
                 fill="url(#wing)", stroke=ink, stroke_width=3, stroke_linejoin="round"))
    # engine cowling, spinner and the spinning propeller
    o.append(tag("path", d="M166,34 L180,36 Q186,46 180,58 L168,62 Z", fill="#3A3F46",
                 stroke=ink, stroke_width=2.5, stroke_linejoin="round"))
    o.append(tag("ellipse", cx=190, cy=47, rx=6, ry=38, fill="#C9D3DC", fill_opacity=0.45,
                 stroke="#7E8891", stroke_width=1.2, stroke_opacity=0.7))
    o.append(tag("path", d="M181,40 Q192,42 194,47 Q192,52 181,54 Z", fill="#E8C33A",
                 stroke=ink, stroke_width=2))
    o.append(tag("rect", x=187, y=12, width=4, height=70, rx=2, fill="#2A2F36",
                 fill_opacity=0.85))
    return svg_doc(200, 99, o, "\n".join(defs))


# --------------------------------------------------------------------------
# The aeroplane's board: dials, switches and a small map
# --------------------------------------------------------------------------

def plane_board_defs():
    """The gradients that the aeroplane's board uses."""
    return [
        lin_grad("metal", [(0, "#9AA3AA"), (0.45, "#7D868D"), (1, "#5E666C")]),
        lin_grad("bezel", [(0, "#D9DEE2"), (0.5, "#7C858C"), (1, "#3E454B")]),
        rad_grad("face", [(0, "#2E353B"), (0.85, "#161A1E"), (1, "#0B0D10")], 0.5, 0.4, 0.6),
        lin_grad("plate", [(0, "#E9E4D4"), (1, "#C9C2AC")]),
        lin_grad("slot", [(0, "#2A2F34"), (1, "#4A5258")]),
        lin_grad("screen", [(0, "#123322"), (1, "#0A2016")]),
        lin_grad("brass", [(0, "#F1D58A"), (1, "#B58B32")]),
    ]


def metal_plate():
    """The brushed metal plate and its rivets, clear of the upgrade notice."""
    W, H = PANEL_W, PANEL_H
    o = []
    o.append(rounded_rect(0, 0, W, H, 12, fill="url(#metal)"))
    o.append(rounded_rect(4, 4, W - 8, H - 8, 9, fill="none", stroke="#C5CCD1",
                          stroke_width=1, stroke_opacity=0.7))
    # brushed lines
    dice = Dice(31337)
    for _ in range(60):
        y = dice.rng(8, H - 8)
        x = dice.rng(8, W - 120)
        o.append(tag("line", x1=x, y1=y, x2=x + dice.rng(40, 140), y2=y, stroke="#FFFFFF",
                     stroke_width=0.6, stroke_opacity=round(dice.rng(0.06, 0.16), 2)))
    nx0, ny0 = NOTICE[0] - PANEL_X, NOTICE[1] - PANEL_Y
    nx1, ny1 = nx0 + NOTICE[2], ny0 + NOTICE[3]

    def rivet(x, y):
        o.append(tag("circle", cx=x, cy=y, r=3.2, fill="#4B5258"))
        o.append(tag("circle", cx=x - 0.6, cy=y - 0.6, r=2.3, fill="#C3CACF"))

    for x, y in ((12, 12), (W - 12, 12), (12, H - 12), (W - 12, H - 12),
                 (W / 2, H - 12), (12, H / 2), (W - 12, H / 2)):
        if not (nx0 - 4 <= x <= nx1 + 4 and y <= ny1 + 4):
            rivet(x, y)
    return o


def dial(k, gauge):
    """Dial k (from 0) under the gauge number at `gauge`, with its name plate."""
    gl, gt, gw, gh, name = gauge
    o = []
    cx = gl - PANEL_X + gw / 2
    if k == 0:
        cy, rb = gt - PANEL_Y + gh / 2, 30
    elif k < 3:
        cy, rb = gt - PANEL_Y + gh / 2, 44
    else:
        cy, rb = 184, 42
    rf = rb - 6
    o.append(tag("circle", cx=cx + 1.5, cy=cy + 2.5, r=rb, fill="#000000",
                 fill_opacity=0.3))
    o.append(tag("circle", cx=cx, cy=cy, r=rb, fill="url(#bezel)", stroke="#2C3136",
                 stroke_width=1))
    o.append(tag("circle", cx=cx, cy=cy, r=rf, fill="url(#face)", stroke="#0A0C0E",
                 stroke_width=1.2))
    # tick ring over three quarters of the face, and a coloured band
    sweep0, sweep1 = 225, -45
    n = 20 if rb > 30 else 12
    for t in range(n + 1):
        a = math.radians(sweep0 + (sweep1 - sweep0) * t / n)
        major = t % (n // 4) == 0
        r0 = rf - (7 if major else 4)
        o.append(tag("line", x1=cx + math.cos(a) * r0, y1=cy - math.sin(a) * r0,
                     x2=cx + math.cos(a) * (rf - 1.5), y2=cy - math.sin(a) * (rf - 1.5),
                     stroke="#F4F4F4", stroke_width=1.6 if major else 0.9))
    band_r = rf - 9 if rb > 30 else rf - 6
    for (f0, f1, col) in ((0.0, 0.55, "#3FAE4F"), (0.55, 0.8, "#E6B422"),
                          (0.8, 1.0, "#D2402F")):
        a0 = math.radians(sweep0 + (sweep1 - sweep0) * f0)
        a1 = math.radians(sweep0 + (sweep1 - sweep0) * f1)
        large = 1 if abs(a1 - a0) > math.pi else 0
        o.append(tag("path", d="M%s,%s A%s,%s 0 %d 1 %s,%s" % (
            num(cx + math.cos(a0) * band_r), num(cy - math.sin(a0) * band_r),
            num(band_r), num(band_r), large,
            num(cx + math.cos(a1) * band_r), num(cy - math.sin(a1) * band_r)),
            fill="none", stroke=col, stroke_width=2.2, stroke_opacity=0.85))
    # glass reflection
    o.append(tag("path", d="M%s,%s A%s,%s 0 0 1 %s,%s Q%s,%s %s,%s Z" % (
        num(cx - rf * 0.8), num(cy - rf * 0.25), num(rf * 0.85), num(rf * 0.85),
        num(cx + rf * 0.45), num(cy - rf * 0.72), num(cx - rf * 0.2), num(cy - rf * 0.55),
        num(cx - rf * 0.8), num(cy - rf * 0.25)),
        fill="#FFFFFF", fill_opacity=0.07))
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        o.append(tag("circle", cx=cx + math.cos(r) * (rb - 3), cy=cy - math.sin(r) * (rb - 3),
                     r=1.6, fill="#3A4046"))
    # the dial's name plate, across the bottom of the bezel
    size = 9 if len(name) > 12 else 9.5
    pw = max(46, len(name) * (size * 0.6) + 12)
    py = cy + rb - 8
    o.append(rounded_rect(cx - pw / 2, py, pw, 14, 3, fill="url(#plate)", stroke="#3C3A33",
                          stroke_width=1))
    o.append(text(cx, py + 10.5, name, size, "#1E1E1E", "bold"))
    return o


def switches():
    """The seven switches, each with its number and what it does."""
    o = []
    for k, (sl, st, sw, sh, words) in enumerate(SWITCHES):
        x, y = sl - PANEL_X, st - PANEL_Y
        o.append(rounded_rect(x - 4 + 1, y - 4 + 2, sw + 8, sh + 8, 5, fill="#000000",
                              fill_opacity=0.3))
        o.append(rounded_rect(x - 4, y - 4, sw + 8, sh + 8, 5, fill="url(#brass)",
                              stroke="#5A4216", stroke_width=1.2))
        o.append(rounded_rect(x - 1, y - 1, sw + 2, sh + 2, 4, fill="url(#slot)",
                              stroke="#1B1F22", stroke_width=1))
        # the switch's number at the right end of its plate
        o.append(tag("circle", cx=x + sw - 8, cy=y + sh / 2, r=6.5, fill="#E9E4D4",
                     stroke="#1B1F22", stroke_width=1))
        o.append(text(x + sw - 8, y + sh / 2 + 3.4, str(k + 1), 9, "#1E1E1E", "bold"))
        # what the switch does, on a strip of embossed label tape
        tw = len(words) * 5.9 + 10
        o.append(rounded_rect(x + sw + 6, y + sh / 2 - 8, tw, 16, 2, fill="#1C2227",
                              stroke="#0B0E10", stroke_width=0.8))
        o.append(text(x + sw + 11, y + sh / 2 + 3.3, words, 9, "#F2F2F2", "bold",
                      anchor="start"))
    return o


def navigation_screen(legs):
    """The small map: a navigation screen with the locations and legs."""
    o = []
    mx0, my0, mx1, my1 = 346, 34, 514, 224
    o.append(tag("text", esc("НАВИГАЦИЯ"), x=float((mx0 + mx1) / 2), y=float(my0 - 8),
                 font_family=FONT, font_size=10.0, font_weight="bold", text_anchor="middle",
                 fill="#20262B"))
    o.append(rounded_rect(mx0 - 6, my0 - 4, mx1 - mx0 + 12, my1 - my0 + 8, 8,
                          fill="url(#bezel)", stroke="#2C3136", stroke_width=1))
    o.append(rounded_rect(mx0, my0, mx1 - mx0, my1 - my0, 5, fill="url(#screen)",
                          stroke="#05100A", stroke_width=1))
    for gx in range(int(mx0) + 14, int(mx1), 16):
        o.append(tag("line", x1=gx, y1=my0 + 2, x2=gx, y2=my1 - 2, stroke="#2E7A4E",
                     stroke_width=0.5, stroke_opacity=0.5))
    for gy in range(int(my0) + 14, int(my1), 16):
        o.append(tag("line", x1=mx0 + 2, y1=gy, x2=mx1 - 2, y2=gy, stroke="#2E7A4E",
                     stroke_width=0.5, stroke_opacity=0.5))
    cs = [card_centre(i) for i in range(1, len(LOCATIONS) + 1)]
    lx0, lx1 = min(c[0] for c in cs), max(c[0] for c in cs)
    ly0, ly1 = min(c[1] for c in cs), max(c[1] for c in cs)
    sc = min((mx1 - mx0 - 24) / (lx1 - lx0), (my1 - my0 - 24) / (ly1 - ly0))
    ox = (mx0 + mx1) / 2 - sc * (lx0 + lx1) / 2
    oy = (my0 + my1) / 2 - sc * (ly0 + ly1) / 2
    mp = lambda p: (ox + sc * p[0], oy + sc * p[1])
    for a, b, there, back in legs:
        (ax, ay), (bx, by) = mp(cs[a - 1]), mp(cs[b - 1])
        o.append(tag("line", x1=ax, y1=ay, x2=bx, y2=by, stroke="#6FE39A",
                     stroke_width=1.1, stroke_opacity=0.75))
        if not (there and back):
            # a one-way leg ends in a small arrow head just short of its arrival
            f, t = (a, b) if there else (b, a)
            ux, uy = leg_direction(f, t)
            (tx, ty) = mp(cs[t - 1])
            gap = 7 if t == 1 else 4.5
            tx, ty = tx - ux * gap, ty - uy * gap
            o.append(tag("polygon", points=pts([
                (tx, ty), (tx - ux * 5 - uy * 2.8, ty - uy * 5 + ux * 2.8),
                (tx - ux * 5 + uy * 2.8, ty - uy * 5 - ux * 2.8)]), fill="#6FE39A"))
    for i, c in enumerate(cs, 1):
        x, y = mp(c)
        if i == 1:
            o.append(tag("circle", cx=x, cy=y, r=5.5, fill="none", stroke="#C8FFD9",
                         stroke_width=1.2))
        o.append(tag("circle", cx=x, cy=y, r=3 if i < 12 else 3.6,
                     fill="#FFD45A" if i >= 12 else "#B8FFD0"))
    o.append(rounded_rect(mx0 + 2, my0 + 2, (mx1 - mx0) - 4, (my1 - my0) * 0.35, 4,
                          fill="#FFFFFF", fill_opacity=0.05))
    return o


def grille_and_maker_plate():
    """A vent grille in the free corner and the maker's plate in the lower left."""
    o = []
    for k in range(7):
        o.append(rounded_rect(452, 258 + k * 11, 52, 5, 2.5, fill="#2A3035",
                              stroke="#B8C0C6", stroke_width=0.6, stroke_opacity=0.6))

    # maker's plate in the lower left
    o.append(rounded_rect(20, 328, 176, 30, 4, fill="url(#plate)", stroke="#3C3A33",
                          stroke_width=1))
    o.append(top_view_plane(44, 343, 0.55, "#3C3A33"))
    o.append(text(118, 340, "БОРТ К-1", 10, "#1E1E1E", "bold"))
    o.append(text(118, 352, "гидроплан-вездеход", 8.5, "#3C3A33", style="italic"))
    return o


def plane_board_svg(legs):
    o = metal_plate()
    for k, gauge in enumerate(GAUGES):
        o += dial(k, gauge)
    o += switches()
    o += navigation_screen(legs)
    o += grille_and_maker_plate()
    return svg_doc(PANEL_W, PANEL_H, o, "\n".join(plane_board_defs()))


PICTURES = ("board.svg", "plane.svg", "plane_board.svg")


def what_is(path):
    """What stands at path: "nothing", "a file", "a folder", "a FIFO", "a device",
    "a socket" or "a broken link" (a link counts as what it leads to)."""
    try:
        mode = os.stat(path).st_mode
    except FileNotFoundError:
        return "a broken link" if os.path.islink(path) else "nothing"
    except NotADirectoryError:
        return "nothing"
    if stat.S_ISREG(mode):
        return "a file"
    if stat.S_ISDIR(mode):
        return "a folder"
    if stat.S_ISFIFO(mode):
        return "a FIFO"
    if stat.S_ISCHR(mode) or stat.S_ISBLK(mode):
        return "a device"
    if stat.S_ISSOCK(mode):
        return "a socket"
    return "neither a file nor a folder"


class Unwritten(Exception):
    """The pictures could not be written; the text says which and why."""


def check_out_dir(out_dir):
    """Refuses, before anything is drawn, a folder the pictures cannot go into."""
    for name in PICTURES:
        path = os.path.join(out_dir, name)
        kind = what_is(path)
        if kind not in ("nothing", "a file"):
            raise Unwritten("%s is %s, where the picture %s should go" % (path, kind, name))
    if not os.access(out_dir, os.W_OK | os.X_OK):
        raise Unwritten("no permission to write into %s" % out_dir)


def write_pictures(out_dir, pictures):
    """Writes each picture, (name, bytes), under a temporary name beside it and
    renames them into place only once all are written, so that a failure (a
    full disk, a file size limit) leaves the old pictures as they were."""
    done, temps, path = [], [], out_dir
    try:
        for name, content in pictures:
            path = os.path.join(out_dir, name)
            temp = os.path.join(out_dir, ".%s.%d.tmp" % (name, os.getpid()))
            temps.append(temp)
            with open(temp, "xb") as f:
                f.write(content)
        for temp, (name, _) in zip(temps, pictures):
            path = os.path.join(out_dir, name)
            os.replace(temp, path)
            done.append(path)
    except OSError as e:
        for temp in temps:
            try:
                os.remove(temp)
            except OSError:
                pass
        kept = ("only %s replaced" % ", ".join(done)) if done else "the old pictures are kept"
        raise Unwritten("cannot write %s: %s; %s" % (path, e.strerror or e, kept))


def remove_stale_pngs(out_dir):
    """The game shows a picture rendered beforehand in place of the SVG when
    there is one beside it, which would hide the new drawing."""
    for name in PICTURES:
        stem = name[:-len(".svg")]
        for stale in (stem + ".png", stem + "@2x.png"):
            path = os.path.join(out_dir, stale)
            if what_is(path) != "a file":
                continue
            try:
                os.remove(path)
            except OSError as e:
                raise Unwritten("wrote the pictures, but cannot remove %s, which the game "
                                "would show in their place: %s" % (path, e.strerror))
            print("removed %s" % path)


def main(argv=None):
    parser = argparse.ArgumentParser(
        prog="make_art.py",
        description="Draws the board, the aeroplane token and the aeroplane's board as "
                    "SVG, with the legs of a map.csv as the game reads it.")
    parser.add_argument("map_csv", metavar="MAP_CSV", nargs="?",
                        default=os.path.join(ASSETS, "map.csv"),
                        help="the map to draw (default: assets/map.csv)")
    parser.add_argument("out_dir", metavar="OUTPUT_FOLDER", nargs="?", default=ASSETS,
                        help="the folder to write the pictures into (default: assets/)")
    args = parser.parse_args(argv)
    kind = what_is(args.map_csv)
    if kind == "nothing":
        parser.error("no map file %s" % args.map_csv)
    if kind != "a file":
        parser.error("%s is %s, not a map file" % (args.map_csv, kind))
    kind = what_is(args.out_dir)
    if kind == "nothing":
        parser.error("no folder %s" % args.out_dir)
    if kind != "a folder":
        parser.error("%s is %s, not a folder" % (args.out_dir, kind))
    try:
        legs = legs_of(read_map_file(args.map_csv))
    except OSError as e:
        parser.error("cannot read %s: %s" % (args.map_csv, e.strerror))
    except Refused as e:
        print("%s, %s. The game does not start with this map; nothing was drawn."
              % (args.map_csv, e), file=sys.stderr)
        return 1
    try:
        check_out_dir(args.out_dir)
        drawings = (board_svg(legs), plane_svg(), plane_board_svg(legs))
        pictures = [(name, d.encode("utf-8")) for name, d in zip(PICTURES, drawings)]
        write_pictures(args.out_dir, pictures)
        for name, content in pictures:
            print("wrote %s (%d bytes)" % (os.path.join(args.out_dir, name), len(content)))
        remove_stale_pngs(args.out_dir)
    except Unwritten as e:
        print("make_art.py: %s." % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
