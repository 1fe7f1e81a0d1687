"""The line maps: each line's track drawn through its stations, at exactly the positions the
line layers put the station buttons on (picture coordinates, origin at the lower left)."""

import math
import random

from kit import INK, LINES, TRAINING, WHITE, label, mix, pill
from registry import add
from svg import circle, ellipse, g, line, path, polygon, rect

MAP_W, MAP_H = 768, 1024

STATIONS = {
    "ya": [(258, 204), (336, 165), (419, 158), (496, 192), (551, 251), (598, 310), (626, 381), (636, 457),
           (634, 541), (623, 620), (602, 694), (558, 763), (495, 818), (420, 848), (328, 844), (252, 802),
           (203, 735), (164, 666), (141, 578), (137, 497), (143, 417), (162, 336), (200, 267)],
    "sa": [(194, 189), (316, 200), (441, 224), (565, 249), (632, 352), (526, 389), (409, 395), (294, 404),
           (179, 433), (141, 530), (208, 607), (321, 636), (451, 654), (561, 698), (469, 783), (341, 808),
           (209, 824)],
    "ch": [(150, 150), (250, 156), (350, 164), (440, 172), (530, 182), (605, 262), (565, 352), (465, 356),
           (380, 360), (295, 362), (210, 364), (155, 462), (225, 540), (345, 546), (465, 552), (570, 558),
           (615, 650), (575, 740), (485, 744), (395, 748), (305, 752), (195, 756), (215, 850)],
    "so": [(170, 150), (260, 156), (350, 163), (440, 171), (530, 181), (605, 262), (570, 352), (480, 356),
           (400, 359), (310, 362), (205, 365), (160, 462), (220, 542), (305, 546), (395, 550), (495, 554),
           (595, 558), (600, 650), (515, 742), (420, 746), (330, 750)],
    "pr": [(180, 512), (587, 512)],
}
LOOPS = {"ya"}


def to_svg(p):
    return p[0], MAP_H - p[1]


def spline(points, closed):
    """A Catmull-Rom curve through the points, as cubic Bezier segments."""
    pts = [to_svg(p) for p in points]
    n = len(pts)
    if closed:
        get = lambda i: pts[i % n]  # noqa: E731
        segs = range(n)
    else:
        ext0 = (2 * pts[0][0] - pts[1][0], 2 * pts[0][1] - pts[1][1])
        ext1 = (2 * pts[-1][0] - pts[-2][0], 2 * pts[-1][1] - pts[-2][1])
        full = [ext0] + pts + [ext1]
        get = lambda i: full[i + 1]  # noqa: E731
        segs = range(n - 1)
    d = f"M{get(0)[0]:.1f},{get(0)[1]:.1f}"
    for i in segs:
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}"
    return d + ("Z" if closed else "")


def stub(points, at_start):
    """A short run of track leaving the line's end station, so the line visibly goes on."""
    a, b = (points[0], points[1]) if at_start else (points[-1], points[-2])
    ax, ay = to_svg(a)
    bx, by = to_svg(b)
    dx, dy = ax - bx, ay - by
    k = 60 / max(1e-6, math.hypot(dx, dy))
    return f"M{ax:.1f},{ay:.1f} L{ax + dx * k:.1f},{ay + dy * k:.1f}"


def town(doc, rng, avoid, land):
    """Soft blocks, roads and trees, kept away from the track and the stations."""
    parts = [rect(0, 0, MAP_W, MAP_H, fill=land)]
    roads = doc.pattern(128, 128, path("M0,64 L128,64 M64,0 L64,128", stroke=WHITE, stroke_width=10, opacity=0.6))
    parts.append(rect(0, 0, MAP_W, MAP_H, fill=roads))
    colours = ["#f3e3cf", "#e2ecf4", "#f4e0e6", "#e5f0dc", "#efe7f6"]
    for bx in range(0, MAP_W, 64):
        for by in range(0, MAP_H, 64):
            if (bx // 64 + by // 64) % 2:
                continue
            cx, cy = bx + 32, by + 32
            if any(math.hypot(cx - x, cy - y) < 70 for x, y in avoid):
                continue
            kind = rng.random()
            if kind < 0.55:
                parts.append(rect(bx + 8, by + 8, 48, 48, r=8, fill=rng.choice(colours), stroke="#d9cfc0",
                                  stroke_width=2))
            elif kind < 0.8:
                for _ in range(3):
                    tx, ty = bx + rng.uniform(14, 50), by + rng.uniform(14, 50)
                    parts.append(circle(tx, ty, rng.uniform(8, 12), fill="#a8d48f", stroke="#86b870",
                                        stroke_width=2))
    return g(*parts)


def scenery(key):
    """Per-line landmarks in open space."""
    if key == "ya":     # the big park inside the loop, with its pond
        return g(ellipse(390, 520, 150, 200, fill="#bfe3a8", stroke="#9ccc86", stroke_width=4),
                 ellipse(360, 560, 60, 40, fill="#a9dcf2", stroke="#86c4e0", stroke_width=3),
                 *[circle(330 + 40 * math.cos(a), 440 + 60 * math.sin(a), 14, fill="#8fca78", stroke="#6fae5c",
                          stroke_width=2) for a in [i * 0.9 for i in range(7)]])
    if key == "sa":     # a wide river across the middle
        return g(path("M-10,700 C200,660 420,760 800,690 L800,740 C420,810 200,710 -10,750Z", fill="#a9dcf2",
                      stroke="#86c4e0", stroke_width=3))
    if key == "ch":     # mountains to the west, a river in the middle
        return g(polygon([(20, 120), (130, 20), (240, 120)], fill="#c3d6e6", stroke="#a7bfd3", stroke_width=3),
                 polygon([(100, 70), (130, 20), (160, 70), (145, 64), (130, 74), (115, 64)], fill=WHITE),
                 polygon([(640, 130), (720, 50), (800, 130)], fill="#cfe0cc", stroke="#b0c8ac", stroke_width=3),
                 path("M-10,635 C240,623 520,575 800,584 L800,544 C520,535 240,587 -10,607Z", fill="#a9dcf2",
                      stroke="#86c4e0", stroke_width=3))
    if key == "so":     # the river and the bay to the east
        return g(path("M-10,636 C220,620 500,590 800,576 L800,536 C500,548 220,584 -10,608Z", fill="#a9dcf2",
                      stroke="#86c4e0", stroke_width=3),
                 path("M690,1030 C660,900 720,820 800,800 L800,1030Z", fill="#9fd3ee", stroke="#86c4e0",
                      stroke_width=3))
    if key == "pr":     # the training ground: the depot's yard above the line, a park below
        return g(training_yard(), training_park())
    return g()


def siding(x1, x2, y):
    """A plain track: sleepers under two rails."""
    sleepers = [rect(x, y - 10, 6, 20, fill="#b9a58c") for x in range(int(x1), int(x2), 18)]
    return g(*sleepers, line(x1, y - 6, x2, y - 6, stroke="#8a8296", stroke_width=3),
             line(x1, y + 6, x2, y + 6, stroke="#8a8296", stroke_width=3))


def parked_car(x, y, tone):
    return g(rect(x, y - 18, 110, 36, r=10, fill=WHITE, stroke=INK, stroke_width=3),
             rect(x + 4, y + 4, 102, 7, fill=tone.base),
             *[rect(x + 12 + i * 32, y - 11, 22, 13, r=3, fill="#bfe6f7", stroke=INK, stroke_width=2)
               for i in range(3)])


def training_yard():
    """Sidings leaving the line into the depot's shed, a car parked on one."""
    tone = TRAINING.tone
    yard = rect(110, 210, 548, 230, r=24, fill="#ece7de", stroke="#d3cabb", stroke_width=3)
    tracks = [siding(150, 520, y) for y in (265, 325, 385)]
    spur = path("M250,512 C300,470 330,420 360,385", fill="none", stroke="#8a8296", stroke_width=4)
    shed = g(rect(470, 230, 170, 190, r=6, fill="#fffaf0", stroke=INK, stroke_width=4),
             polygon([(458, 236), (555, 196), (652, 236)], fill=tone.dark, stroke=INK, stroke_width=4),
             *[rect(492 + i * 52, 300, 40, 110, r=4, fill="#d8cfc2", stroke=INK, stroke_width=2) for i in range(3)])
    return g(yard, spur, *tracks, parked_car(190, 325, tone), shed)


def training_park():
    """Lawn, a pond and trees between the line and the sign."""
    trees = [circle(x, y, r, fill="#8fca78", stroke="#6fae5c", stroke_width=2)
             for x, y, r in [(170, 640, 16), (215, 690, 13), (590, 620, 15), (630, 700, 17), (540, 760, 13),
                             (250, 780, 14), (470, 640, 12)]]
    return g(rect(120, 590, 528, 230, r=40, fill="#dcefcf", stroke="#bcdaa8", stroke_width=3),
             ellipse(390, 700, 120, 60, fill="#a9dcf2", stroke="#86c4e0", stroke_width=3),
             path("M120,660 C250,620 300,760 390,760", fill="none", stroke="#f3ead8", stroke_width=14,
                  stroke_linecap="round"),
             *trees)


def line_map(doc, line_):
    key, tone = line_.key, line_.tone
    pts = STATIONS[key]
    rng = random.Random(key)
    avoid = [to_svg(p) for p in pts]
    doc.add(town(doc, rng, avoid, mix(tone.light, "#fbf7ee", 0.8)))
    doc.add(scenery(key))
    closed = key in LOOPS
    track = spline(pts, closed)
    ends = "" if closed else stub(pts, True) + " " + stub(pts, False)
    for d in (track, ends):
        if d:
            doc.add(path(d, fill="none", stroke=INK, stroke_width=24, stroke_linecap="round", stroke_linejoin="round"),
                    path(d, fill="none", stroke=tone.base, stroke_width=16, stroke_linecap="round",
                         stroke_linejoin="round"),
                    path(d, fill="none", stroke=WHITE, stroke_width=3, stroke_dasharray="10 12", opacity=0.8))
    for x, y in avoid:
        doc.add(circle(x, y, 12, fill=WHITE, stroke=INK, stroke_width=4))
    # the line's name on a sign at the bottom
    sx = MAP_W / 2
    doc.add(pill(sx - 130, MAP_H - 84, 260, 60, fill=WHITE, stroke=INK, stroke_width=4))
    doc.add(circle(sx - 96, MAP_H - 54, 18, fill=tone.base, stroke=INK, stroke_width=3),
            circle(sx - 96, MAP_H - 54, 7, fill=WHITE))
    doc.add(label(sx + 18, MAP_H - 54, line_.name, 32, fill=mix(tone.dark, INK, 0.3), stroke=WHITE, sw=2))


for line_ in LINES:
    add(f"stage_select/map_{line_.key}.jpg", MAP_W, MAP_H, lambda doc, l_=line_: line_map(doc, l_), group="maps")
add("tutorial/turtorial_bg.jpg", MAP_W, MAP_H, lambda doc: line_map(doc, TRAINING), group="maps")
