"""The house style: palette, line colours and the shared pieces (buttons, plates, stars,
coins, clocks, trains) every picture is built from."""

import math
from dataclasses import dataclass

from svg import circle, ctext, ellipse, g, line, path, polygon, rect

INK = "#3b3150"        # soft outline colour of the whole game
INK_SOFT = "#6b5f80"
CREAM = "#fff6e4"
PAPER = "#fffdf8"
SKY = "#bfe6f7"
GOLD = "#ffcf3a"
GOLD_DARK = "#d08c00"
WHITE = "#ffffff"


@dataclass(frozen=True)
class Tone:
    light: str
    base: str
    dark: str


GREEN = Tone("#8fdc7c", "#3fb257", "#23773a")      # go / ok (the rules' green, 35 177 77)
ORANGE = Tone("#ffc46b", "#f58f29", "#b65b0c")
BLUE = Tone("#8fd0ff", "#3d9be0", "#1f5f9c")
RED = Tone("#ff9a8c", "#e8503f", "#9c2a1f")
GREY = Tone("#d5dae0", "#9aa3ae", "#5d6570")
PINK = Tone("#ffb3cf", "#ef6f9f", "#a8386a")
NAVY_T = Tone("#6f7bb8", "#3a4580", "#1d2350")


@dataclass(frozen=True)
class Line:
    key: str          # file name suffix
    name: str
    name_en: str
    tone: Tone


LINES = [
    Line("ya", "山手線", "Yamanote Line", Tone("#c2eb8e", "#80c241", "#4a8a1c")),
    Line("sa", "埼京線", "Saikyo Line", Tone("#9be3cf", "#12a57f", "#0a6b52")),
    Line("ch", "中央線", "Chuo Line", Tone("#ffcf9c", "#f5821f", "#b3520a")),
    Line("so", "総武線", "Sobu Line", Tone("#fff0a0", "#f4c400", "#b08500")),
]
TRAINING = Line("pr", "研修路線", "Training Line", Tone("#f7c6dc", "#e07aa8", "#a8406f"))
ALL_LINES = LINES + [TRAINING]


def mix(a, b, t):
    """Colour a blended toward b by t (0..1)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


# ---- basic shapes ------------------------------------------------------------------

def star_points(cx, cy, r_out, r_in=None, n=5, rot=-90):
    r_in = r_in if r_in is not None else r_out * 0.5
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r, fill=GOLD, stroke=GOLD_DARK, sw=3, r_in=None, **kw):
    return polygon(star_points(cx, cy, r, r_in), fill=fill, stroke=stroke, stroke_width=sw,
                   stroke_linejoin="round", **kw)


def gold_star(doc, cx, cy, r, sw=None, shine=True):
    sw = sw if sw is not None else max(2, r * 0.12)
    fill = doc.linear([(0, "#fff3a0"), (0.5, GOLD), (1, "#f5a800")])
    out = [star(cx, cy, r, fill=fill, stroke=GOLD_DARK, sw=sw)]
    if shine:
        out.append(ellipse(cx - r * 0.2, cy - r * 0.28, r * 0.22, r * 0.12, fill="#fff",
                           opacity=0.7, transform=f"rotate(-30 {cx - r * 0.2} {cy - r * 0.28})"))
    return g(*out)


def empty_star(cx, cy, r, sw=None, fill="#e6dccb", stroke="#a8998a"):
    sw = sw if sw is not None else max(2, r * 0.12)
    return star(cx, cy, r, fill=fill, stroke=stroke, sw=sw)


def pill(x, y, w, h, **kw):
    return rect(x, y, w, h, r=h / 2, **kw)


def label(cx, cy, s, size, fill=WHITE, stroke=INK, sw=None, **kw):
    """Bold centred text with a soft outline: the lettering of every button and sign."""
    sw = sw if sw is not None else max(2, size * 0.16)
    return ctext(cx, cy, s, size, fill=fill, stroke=stroke, sw=sw, **kw)


# ---- buttons and plates ------------------------------------------------------------

def button_shape(doc, x, y, w, h, tone, r=None, sw=4):
    """A raised rounded button: a darker lip under a glossy face."""
    r = min(h / 2, r if r is not None else h / 2)
    lip = max(4, h * 0.09)
    face = doc.linear([(0, tone.light), (0.55, tone.base), (1, tone.base)])
    hi = sw / 2
    return g(
        rect(x + hi, y + hi + lip, w - sw, h - sw - lip, r=r, fill=tone.dark),
        rect(x + hi, y + hi, w - sw, h - sw - lip, r=r, fill=face),
        rect(x + hi + r * 0.5, y + hi + (h - lip) * 0.1, w - sw - r, (h - lip) * 0.28, r=(h - lip) * 0.14,
             fill="#fff", opacity=0.35),
        rect(x + hi, y + hi, w - sw, h - sw, r=r, fill="none", stroke=INK, stroke_width=sw),
    )


def button(doc, w, h, caption, tone, size=None, icon=None, r=None):
    """A whole button picture: shape plus caption, with an optional icon before the caption."""
    lip = max(4, h * 0.09)
    cy = (h - lip) / 2
    doc.add(button_shape(doc, 0, 0, w, h, tone, r=r))
    left, right = h * 0.32, w - h * 0.32
    if icon:
        ri = h * 0.22
        doc.add(icon(left + ri + 4, cy, ri))
        left += 2 * ri + 10
    size = min(size or h * 0.42, (right - left) / max(1, len(caption)) * 1.08)
    doc.add(label((left + right) / 2, cy, caption, size, stroke=tone.dark, sw=size * 0.2))
    return doc


def caption_pill(doc, caption, covered=0):
    """A dark caption tag; `covered` points at its right end lie under the bar that follows it."""
    doc.add(pill(0, 0, doc.w, doc.h, fill=INK))
    doc.add(ctext((doc.w - covered) / 2, doc.h / 2, caption, 16, fill=WHITE, weight="bold"))


def plate(x, y, w, h, r, fill=CREAM, stroke=INK, sw=4, **kw):
    return rect(x + sw / 2, y + sw / 2, w - sw, h - sw, r=r, fill=fill, stroke=stroke, stroke_width=sw, **kw)


# ---- small icons -------------------------------------------------------------------

def coin(doc, cx, cy, r):
    face = doc.radial([(0, "#fff4a8"), (0.6, GOLD), (1, "#f0a400")], cx=0.4, cy=0.35, r=0.7)
    return g(
        circle(cx, cy + r * 0.1, r, fill=GOLD_DARK),
        circle(cx, cy, r, fill=face, stroke=GOLD_DARK, stroke_width=max(2, r * 0.12)),
        circle(cx, cy, r * 0.68, fill="none", stroke="#e9a300", stroke_width=max(1.5, r * 0.08)),
        star(cx, cy + r * 0.04, r * 0.42, fill="#fff6c0", stroke="#e9a300", sw=max(1, r * 0.06)),
    )


def clock(doc, cx, cy, r):
    return g(
        circle(cx, cy, r, fill=WHITE, stroke=INK, stroke_width=max(2, r * 0.14)),
        circle(cx, cy, r * 0.8, fill="none", stroke=BLUE.base, stroke_width=max(1.5, r * 0.1)),
        line(cx, cy, cx, cy - r * 0.55, stroke=INK, stroke_width=max(2, r * 0.12), stroke_linecap="round"),
        line(cx, cy, cx + r * 0.4, cy + r * 0.15, stroke=INK, stroke_width=max(2, r * 0.12),
             stroke_linecap="round"),
        circle(cx, cy, r * 0.1, fill=RED.base),
    )


def tick(cx, cy, r, fill=GREEN.base):
    return g(
        circle(cx, cy, r, fill=fill, stroke=WHITE, stroke_width=r * 0.16),
        path(f"M{cx - r * 0.5},{cy} L{cx - r * 0.12},{cy + r * 0.4} L{cx + r * 0.55},{cy - r * 0.38}",
             fill="none", stroke=WHITE, stroke_width=r * 0.26, stroke_linecap="round", stroke_linejoin="round"),
    )


def play_triangle(cx, cy, r, fill=WHITE):
    return polygon([(cx - r * 0.45, cy - r * 0.6), (cx - r * 0.45, cy + r * 0.6), (cx + r * 0.62, cy)],
                   fill=fill, stroke=fill, stroke_width=r * 0.2, stroke_linejoin="round")


# ---- trains ------------------------------------------------------------------------

def train_side(doc, x, y, w, h, line_tone, cars=1, face=True):
    """A cute side view: a silver body, the line's band, windows, a door, wheels."""
    parts = []
    body_h = h * 0.82
    wheel_r = h * 0.09
    car_w = w / cars
    for c in range(cars):
        cx0 = x + c * car_w
        nose = c == 0
        r = body_h * 0.28
        body = doc.linear([(0, "#ffffff"), (1, "#d9dee6")])
        parts.append(rect(cx0 + 2, y, car_w - 6, body_h, r=r, fill=body, stroke=INK, stroke_width=3))
        parts.append(rect(cx0 + 3.5, y + body_h * 0.58, car_w - 9, body_h * 0.14, fill=line_tone.base))
        win_y, win_h = y + body_h * 0.16, body_h * 0.32
        n = max(2, int(car_w / (h * 0.55)))
        gap = (car_w - 12) / n
        for i in range(n):
            wx = cx0 + 8 + i * gap
            if i == n // 2:
                parts.append(rect(wx, win_y, gap * 0.6, body_h * 0.74, r=3, fill="#eef2f6", stroke=INK,
                                  stroke_width=2))
                parts.append(rect(wx + 3, win_y + 3, gap * 0.6 - 6, win_h * 0.7, r=2, fill=SKY))
            else:
                parts.append(rect(wx, win_y, gap * 0.72, win_h, r=4, fill=SKY, stroke=INK, stroke_width=2))
        if nose and face:
            parts.append(circle(cx0 + car_w * 0.09, y + body_h * 0.78, h * 0.05, fill="#fff3b0", stroke=INK,
                                stroke_width=1.5))
        for wx in (cx0 + car_w * 0.2, cx0 + car_w * 0.78):
            parts.append(circle(wx, y + body_h + wheel_r * 0.6, wheel_r, fill=INK_SOFT, stroke=INK,
                                stroke_width=2))
    return g(*parts)


def train_front(doc, cx, top, w, h, line_tone, smile=True):
    """A chubby front view with a face, used for icons and signs."""
    body = doc.linear([(0, "#ffffff"), (1, "#dfe3ea")])
    x = cx - w / 2
    parts = [
        rect(x + w * 0.12, top + h * 0.86, w * 0.76, h * 0.1, r=h * 0.05, fill=INK_SOFT),
        rect(x, top, w, h * 0.9, r=w * 0.26, fill=body, stroke=INK, stroke_width=max(2, w * 0.05)),
        rect(x + w * 0.14, top + h * 0.12, w * 0.72, h * 0.3, r=w * 0.1, fill=SKY, stroke=INK,
             stroke_width=max(1.5, w * 0.035)),
        rect(x + w * 0.03, top + h * 0.5, w * 0.94, h * 0.12, fill=line_tone.base),
        circle(x + w * 0.2, top + h * 0.72, w * 0.07, fill="#fff3b0", stroke=INK, stroke_width=max(1, w * 0.025)),
        circle(x + w * 0.8, top + h * 0.72, w * 0.07, fill="#fff3b0", stroke=INK, stroke_width=max(1, w * 0.025)),
    ]
    if smile:
        ey = top + h * 0.27
        parts += [
            circle(cx - w * 0.14, ey, w * 0.045, fill=INK),
            circle(cx + w * 0.14, ey, w * 0.045, fill=INK),
            path(f"M{cx - w * 0.1},{top + h * 0.71} Q{cx},{top + h * 0.8} {cx + w * 0.1},{top + h * 0.71}",
                 fill="none", stroke=INK, stroke_width=max(1.5, w * 0.03), stroke_linecap="round"),
            ellipse(cx - w * 0.27, top + h * 0.36, w * 0.06, h * 0.03, fill="#ff9fb0", opacity=0.8),
            ellipse(cx + w * 0.27, top + h * 0.36, w * 0.06, h * 0.03, fill="#ff9fb0", opacity=0.8),
        ]
    return g(*parts)


def sparkle(cx, cy, r, fill=WHITE, **kw):
    d = (f"M{cx},{cy - r} Q{cx + r * 0.15},{cy - r * 0.15} {cx + r},{cy} "
         f"Q{cx + r * 0.15},{cy + r * 0.15} {cx},{cy + r} Q{cx - r * 0.15},{cy + r * 0.15} {cx - r},{cy} "
         f"Q{cx - r * 0.15},{cy - r * 0.15} {cx},{cy - r}Z")
    return path(d, fill=fill, **kw)


