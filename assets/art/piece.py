"""Passenger shapes: reading assets/shapes.md, and drawing on exactly the occupied cells of a
polyomino (everything is clipped to the cells, so the rest of the box stays transparent)."""

import re
from pathlib import Path

from kit import INK, WHITE, sparkle
from svg import g, path, rect

CELL = 70
SHAPES = Path(__file__).resolve().parent.parent / "shapes.md"


def read_shapes(text):
    """{index or 'rare': (frame name, rows top first)} from the shapes file."""
    out = {}
    for m in re.finditer(r"^## (\d+|rare) (\S+\.png)\s*$.*?^```\s*$\n(.*?)^```", text, re.M | re.S):
        key = m.group(1) if m.group(1) == "rare" else int(m.group(1))
        out[key] = (m.group(2), [r.strip() for r in m.group(3).strip().splitlines()])
    return out


class Piece:
    def __init__(self, rows):
        self.rows = rows
        self.H, self.W = len(rows), len(rows[0])
        self.w, self.h = self.W * CELL, self.H * CELL
        # (column, row from the top) of every occupied cell
        self.cells = {(c, r) for r, line in enumerate(rows) for c, ch in enumerate(line) if ch == "X"}

    def rects(self):
        return [rect(c * CELL, r * CELL, CELL, CELL) for c, r in sorted(self.cells)]

    def outline(self, inset=0.0, r_out=14.0, r_in=6.0):
        """The boundary of the occupied cells as one path, moved `inset` points inwards, with
        rounded outer corners (inner corners only slightly, so nothing spills into empty cells)."""
        loops = boundary_loops(self.cells)
        d = []
        for loop in loops:
            n = len(loop)
            pts = []
            for i in range(n):
                prev, cur, nxt = loop[i - 1], loop[i], loop[(i + 1) % n]
                d1 = unit(prev, cur)
                d2 = unit(cur, nxt)
                n1, n2 = (-d1[1], d1[0]), (-d2[1], d2[0])
                v = (cur[0] * CELL + inset * (n1[0] + n2[0]), cur[1] * CELL + inset * (n1[1] + n2[1]))
                convex = d1[0] * d2[1] - d1[1] * d2[0] > 0
                rr = r_out if convex else r_in
                pts.append((v, d1, d2, rr))
            seg = []
            for i, (v, d1, d2, rr) in enumerate(pts):
                a = (v[0] - d1[0] * rr, v[1] - d1[1] * rr)
                b = (v[0] + d2[0] * rr, v[1] + d2[1] * rr)
                seg.append(("M" if i == 0 else "L") + f"{a[0]:.1f},{a[1]:.1f} Q{v[0]:.1f},{v[1]:.1f} {b[0]:.1f},{b[1]:.1f}")
            d.append(" ".join(seg) + "Z")
        return " ".join(d)

    def inner_lines(self):
        """Faint lines between neighbouring cells, so the cells can be counted."""
        out = []
        for c, r in self.cells:
            if (c + 1, r) in self.cells:
                x = (c + 1) * CELL
                out.append(f"M{x},{r * CELL + 10} L{x},{(r + 1) * CELL - 10}")
            if (c, r + 1) in self.cells:
                y = (r + 1) * CELL
                out.append(f"M{c * CELL + 10},{y} L{(c + 1) * CELL - 10},{y}")
        return " ".join(out)


def unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    return (dx and dx // abs(dx), dy and dy // abs(dy))


def boundary_loops(cells):
    """Corner points of each boundary loop, walked clockwise on screen (interior on the right)."""
    edges = {}
    for c, r in cells:
        sides = [((c, r), (c + 1, r), (c, r - 1)), ((c + 1, r), (c + 1, r + 1), (c + 1, r)),
                 ((c + 1, r + 1), (c, r + 1), (c, r + 1)), ((c, r + 1), (c, r), (c - 1, r))]
        for a, b, neighbour in sides:
            if neighbour not in cells:
                edges.setdefault(a, []).append(b)
    loops = []
    while edges:
        start = next(iter(edges))
        loop, cur, came = [start], start, None
        while True:
            outs = edges[cur]
            nxt = pick_turn(cur, came, outs)
            outs.remove(nxt)
            if not outs:
                del edges[cur]
            came = unit(cur, nxt)
            cur = nxt
            if cur == start:
                break
            loop.append(cur)
        loops.append(simplify(loop))
    return loops


def pick_turn(cur, came, outs):
    """At a point where two cells touch only by a corner, keep to the same cell (turn right)."""
    if len(outs) == 1 or came is None:
        return outs[0]
    right = (-came[1], came[0])
    for o in outs:
        if unit(cur, o) == right:
            return o
    return outs[0]


def simplify(loop):
    out = []
    n = len(loop)
    for i in range(n):
        if unit(loop[i - 1], loop[i]) != unit(loop[i], loop[(i + 1) % n]):
            out.append(loop[i])
    return out


# ---- the two frames of a passenger -------------------------------------------------------

def draw_passenger(doc, piece, bg, parts):
    clip = doc.clip(*piece.rects())
    shade = doc.linear([(0, WHITE, 0.0), (1, "#000000", 0.06)])
    doc.add(g(path(piece.outline(0), fill=bg),
              path(piece.outline(0), fill=shade),
              path(piece.inner_lines(), stroke=WHITE, stroke_width=2, opacity=0.55, stroke_linecap="round"),
              *parts,
              path(piece.outline(2.5, 13, 5), fill="none", stroke=INK, stroke_width=5, stroke_linejoin="round"),
              clip_path=clip))


def draw_highlight(doc, piece):
    """The combo highlight: the same cells, tinted warm, with a glowing rim and sparkles."""
    clip = doc.clip(*piece.rects())
    glow = doc.blur(4)
    spark = []
    for i, (c, r) in enumerate(sorted(piece.cells)):
        if i % 2 == 0:
            spark.append(sparkle(c * CELL + 18, r * CELL + 18, 9, fill=WHITE, opacity=0.9))
    doc.add(g(path(piece.outline(0), fill="#fff2a8", opacity=0.38),
              path(piece.outline(7, 10, 4), fill="none", stroke="#fff7c2", stroke_width=12, filter=glow),
              path(piece.outline(3, 13, 5), fill="none", stroke="#ffc928", stroke_width=6, stroke_linejoin="round"),
              path(piece.outline(3, 13, 5), fill="none", stroke=WHITE, stroke_width=2, stroke_linejoin="round"),
              *spark,
              clip_path=clip))
