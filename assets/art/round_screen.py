"""The round screen: car interiors, doors, platform, header, counters, signs, police box."""

import math

from kit import (ALL_LINES, BLUE, CREAM, GOLD_DARK, INK, INK_SOFT, LINES, ORANGE, PAPER, RED,
                 SKY, TRAINING, WHITE, caption_pill, button_shape, empty_star, gold_star, label, mix, pill, plate,
                 sparkle, train_front)
from registry import add, picture
from svg import circle, ctext, ellipse, g, line, path, polygon, rect, text

# Layout facts the pictures are sized for (design points, 768 x 1024, y up):
HEADER_W, HEADER_H = 576, 120      # fits a 9:16 phone's 576-point visible width
DOOR_W, DOOR_H = 384, 556          # half the design width; header's lower edge (904) down to 348
PLATFORM_H = 350                   # the platform's top edge meets the doors' lower edge
CAR_H = 700                        # from 5 below the top down under the platform


# ---- car interior -------------------------------------------------------------------

def car_interior(doc, tone):
    w, h = doc.w, CAR_H
    wall = doc.linear([(0, "#fbf6ee"), (1, "#efe6d8")])
    doc.add(rect(0, 0, w, h, fill=wall))
    # ceiling with its light strips and the hanging posters' rail
    doc.add(rect(0, 0, w, 96, fill="#f4efe6"),
            rect(0, 92, w, 6, fill=mix(tone.base, "#ffffff", 0.5)))
    for x in (70, 300, 530):
        doc.add(rect(x, 18, 170, 16, r=8, fill="#ffffff", stroke="#e2d9ca", stroke_width=2))
    for i, x in enumerate((40, 230, 420, 610)):
        col = [mix(tone.light, "#ffffff", 0.3), "#ffe3c2", "#d8ecff", "#ffd6e2"][i % 4]
        doc.add(rect(x, 44, 120, 40, r=4, fill=col, stroke="#d8cdbd", stroke_width=2),
                rect(x + 12, 54, 60, 6, r=3, fill="#ffffff", opacity=0.8),
                rect(x + 12, 66, 90, 6, r=3, fill="#ffffff", opacity=0.6))
    # strap rail and straps
    doc.add(rect(0, 118, w, 8, r=4, fill="#c9ced6", stroke="#aab1bb", stroke_width=1.5))
    for x in range(36, w, 64):
        doc.add(rect(x - 3, 124, 6, 36, fill=mix(tone.base, "#ffffff", 0.25)),
                circle(x, 172, 13, fill="none", stroke="#f2f2f2", stroke_width=6),
                circle(x, 172, 13, fill="none", stroke="#b8bec7", stroke_width=1.5))
    # windows with a calm town outside
    for x in range(24, w, 248):
        doc.add(rect(x, 212, 220, 170, r=18, fill="#dfe6ee", stroke="#c8d0da", stroke_width=4))
        sky = doc.linear([(0, "#cfeeff"), (1, "#eef9ff")])
        doc.add(rect(x + 10, 222, 200, 150, r=12, fill=sky))
        for bx, bw_, bh in ((x + 18, 34, 60), (x + 56, 26, 90), (x + 88, 44, 48), (x + 138, 30, 76),
                            (x + 172, 30, 56)):
            doc.add(rect(bx, 372 - bh, bw_, bh, r=3, fill="#c4d9ea"))
        doc.add(ellipse(x + 60, 250, 26, 9, fill="#ffffff", opacity=0.9),
                ellipse(x + 150, 268, 20, 7, fill="#ffffff", opacity=0.8),
                path(f"M{x + 30},{362} L{x + 90},{232}", stroke="#ffffff", stroke_width=10, opacity=0.35))
    # line-coloured band under the windows
    doc.add(rect(0, 400, w, 14, fill=mix(tone.base, "#ffffff", 0.35)))
    # bench seats
    seat = doc.linear([(0, mix(tone.base, "#ffffff", 0.25)), (1, mix(tone.base, tone.dark, 0.2))])
    for x in range(-30, w, 262):
        doc.add(rect(x, 470, 240, 60, r=20, fill=seat, stroke=mix(tone.dark, INK, 0.3), stroke_width=3),
                rect(x + 6, 530, 228, 34, r=14, fill=mix(tone.base, tone.dark, 0.15),
                     stroke=mix(tone.dark, INK, 0.3), stroke_width=3))
        doc.add(rect(x + 246, 452, 10, 120, r=5, fill="#c9ced6", stroke="#aab1bb", stroke_width=1.5))
    # floor
    floor = doc.linear([(0, "#d8cdbd"), (1, "#c8bba8")])
    doc.add(rect(0, 580, w, h - 580, fill=floor),
            rect(0, 580, w, 6, fill="#b9ab97"))
    for x in range(0, w, 96):
        doc.add(line(x, 586, x - 40, h, stroke="#bfb29e", stroke_width=2))


for line_ in ALL_LINES:
    idx = ALL_LINES.index(line_)
    path_ = "tutorial/puzzule_bg4.jpg" if line_ is TRAINING else f"pzl/puzzule_bg{idx}.jpg"
    add(path_, 768, CAR_H, lambda doc, t=line_.tone: car_interior(doc, t), group="round")


# ---- doors ------------------------------------------------------------------------

def door(doc, tone, left):
    """One door leaf; the meeting edge is the right edge of the left leaf."""
    w, h = DOOR_W, DOOR_H
    parts = []
    steel = doc.linear([(0, "#f4f6f9"), (0.5, "#e3e8ee"), (1, "#cfd6de")], x2=1, y2=0)
    parts.append(rect(0, 0, w, h, fill=steel))
    parts.append(rect(0, 0, w, 10, fill="#aeb6c1"))
    # window
    glass = doc.linear([(0, "#bfe3f5"), (1, "#e6f6ff")])
    parts.append(rect(70, 52, 250, 230, r=26, fill="#d3dae2", stroke=INK_SOFT, stroke_width=4))
    parts.append(rect(84, 66, 222, 202, r=18, fill=glass))
    parts.append(path("M120,256 L210,80 L250,80 L160,256Z", fill="#ffffff", opacity=0.45))
    parts.append(path("M190,256 L262,116 L280,116 L208,256Z", fill="#ffffff", opacity=0.35))
    # the line's band
    parts.append(rect(0, 318, w, 34, fill=tone.base))
    parts.append(rect(0, 318, w, 6, fill=tone.light, opacity=0.8))
    parts.append(rect(0, 346, w, 6, fill=tone.dark, opacity=0.6))
    # kick plate and the rubber seal on the meeting edge
    parts.append(rect(0, h - 40, w, 40, fill="#c3cad3"))
    for y in range(h - 34, h, 8):
        parts.append(line(0, y, w, y, stroke="#b1b9c3", stroke_width=2))
    parts.append(rect(w - 16, 0, 16, h, fill="#3f3a4a"))
    parts.append(rect(w - 12, 0, 4, h, fill="#5d566b"))
    parts.append(rect(0, 0, 4, h, fill="#b9c1cb"))
    body = g(*parts)
    doc.add(body if left else g(body, transform=f"translate({w},0) scale(-1,1)"))
    # caution sticker, a little hand in a pink circle: mirrored in place, its words read right
    sx = 195 if left else w - 195
    doc.add(circle(sx, 420, 36, fill="#fff0f4", stroke="#ef6f9f", stroke_width=5),
            g(path("M178,440 L178,408 Q178,400 184,400 Q190,400 190,408 L190,396 Q190,388 196,388 "
                   "Q202,388 202,396 L202,400 Q202,394 208,394 Q214,394 214,402 L214,440 Q214,452 "
                   "196,452 Q178,452 178,440Z", fill="#ffd2b8", stroke="#c0706a", stroke_width=2.5),
              transform=f"translate({sx - 196},0)"),
            text(sx, 482, "ゆびにちゅうい", 15, fill="#ef6f9f", weight="bold"))


for i, line_ in enumerate(LINES):
    add(f"pzl/door_l{i}.png", DOOR_W, DOOR_H, lambda doc, t=line_.tone: door(doc, t, True), group="round")
    add(f"pzl/door_r{i}.png", DOOR_W, DOOR_H, lambda doc, t=line_.tone: door(doc, t, False), group="round")
add("pzl/door_l.png", DOOR_W, DOOR_H, lambda doc: door(doc, TRAINING.tone, True), group="round")
add("pzl/door_r.png", DOOR_W, DOOR_H, lambda doc: door(doc, TRAINING.tone, False), group="round")


# ---- platform ---------------------------------------------------------------------

def platform_floor(doc, w, h, edge=0):
    """Concrete tiles, the white edge and the yellow tactile strip along the train."""
    doc.add(rect(0, 0, w, h, fill="#e8e1d5"))
    for y in range(edge + 96, h, 64):
        doc.add(line(0, y, w, y, stroke="#dad1c2", stroke_width=2))
    for x in range(0, w, 96):
        doc.add(line(x, edge + 96, x, h, stroke="#dad1c2", stroke_width=2))
    doc.add(rect(0, edge, w, 22, fill="#f7f5f0"), rect(0, edge + 22, w, 4, fill="#cbc2b3"))
    doc.add(rect(0, edge + 40, w, 40, fill="#f6cf3c"))
    dots = doc.pattern(16, 16, circle(8, 8, 3.2, fill="#e0b21c"))
    doc.add(rect(0, edge + 40, w, 40, fill=dots))


@picture("pzl/ph_bg.jpg", 768, PLATFORM_H, group="round")
def platform(doc):
    platform_floor(doc, doc.w, doc.h)
    # the painted pool (245 x 210); the next slot is painted where the round puts it, either side
    cx = doc.w / 2
    pool_top = PLATFORM_H - 330
    doc.add(rect(cx - 122, pool_top, 244, 210, r=26, fill="#ffffff", opacity=0.35,
                 stroke="#ffffff", stroke_width=5, stroke_dasharray="18 12"))


# The next slot (147 x 126) with NEXT under it, as painted on the platform.
@picture("pzl/next_slot.png", 151, 176, group="round")
def next_slot(doc):
    doc.add(rect(2, 2, 147, 126, r=20, fill="#ffffff", opacity=0.25,
                 stroke="#ffffff", stroke_width=4, stroke_dasharray="14 10"))
    doc.add(text(75, 168, "NEXT", 26, fill="#ffffff", stroke="#cfc4b2", sw=3))


@picture("pzl/shadow.png", 768, 36, group="round")
def platform_shadow(doc):
    shade = doc.linear([(0, "#000000", 0), (0.5, "#000000", 0.32), (1, "#000000", 0)])
    doc.add(rect(0, 0, doc.w, doc.h, fill=shade))


@picture("pzl/pzl_guide.png", 240, 60, group="round")
def car_guide(doc):
    doc.add(rect(3, 3, 234, 54, r=27, fill="#ffffff", opacity=0.55, stroke="#ffffff", stroke_width=4,
                 stroke_dasharray="12 8"))
    doc.add(ctext(120, 30, "ここに詰め込もう!", 24, fill=INK_SOFT, weight="bold", opacity=0.75))


# ---- police box (trash box) and the next-car button ----------------------------------

def officer(cx, top, arms_up):
    skin, uniform, dark = "#ffd9b8", "#3f6fc9", "#233f80"
    parts = [
        # body
        rect(cx - 26, top + 58, 52, 52, r=16, fill=uniform, stroke=INK, stroke_width=3),
        rect(cx - 4, top + 60, 8, 48, fill=dark),
        circle(cx, top + 78, 3, fill=GOLD_DARK), circle(cx, top + 94, 3, fill=GOLD_DARK),
    ]
    if arms_up:
        parts += [path(f"M{cx - 22},{top + 66} L{cx - 44},{top + 30}", stroke=INK, stroke_width=14,
                       stroke_linecap="round"),
                  path(f"M{cx - 22},{top + 66} L{cx - 44},{top + 30}", stroke=uniform, stroke_width=9,
                       stroke_linecap="round"),
                  path(f"M{cx + 22},{top + 66} L{cx + 44},{top + 30}", stroke=INK, stroke_width=14,
                       stroke_linecap="round"),
                  path(f"M{cx + 22},{top + 66} L{cx + 44},{top + 30}", stroke=uniform, stroke_width=9,
                       stroke_linecap="round"),
                  circle(cx - 45, top + 27, 7, fill=WHITE, stroke=INK, stroke_width=2.5),
                  circle(cx + 45, top + 27, 7, fill=WHITE, stroke=INK, stroke_width=2.5)]
    else:
        parts += [path(f"M{cx - 24},{top + 68} Q{cx - 36},{top + 86} {cx - 24},{top + 98}", fill="none",
                       stroke=INK, stroke_width=13, stroke_linecap="round"),
                  path(f"M{cx - 24},{top + 68} Q{cx - 36},{top + 86} {cx - 24},{top + 98}", fill="none",
                       stroke=uniform, stroke_width=8, stroke_linecap="round"),
                  path(f"M{cx + 24},{top + 68} L{cx + 38},{top + 40}", stroke=INK, stroke_width=13,
                       stroke_linecap="round"),
                  path(f"M{cx + 24},{top + 68} L{cx + 38},{top + 40}", stroke=uniform, stroke_width=8,
                       stroke_linecap="round"),
                  circle(cx + 39, top + 37, 6.5, fill=WHITE, stroke=INK, stroke_width=2.5)]
    # head with cap
    parts += [
        circle(cx, top + 36, 25, fill=skin, stroke=INK, stroke_width=3),
        path(f"M{cx - 27},{top + 24} Q{cx},{top - 6} {cx + 27},{top + 24}Z", fill=uniform, stroke=INK,
             stroke_width=3, stroke_linejoin="round"),
        rect(cx - 28, top + 20, 56, 9, r=4, fill=dark, stroke=INK, stroke_width=2.5),
        circle(cx, top + 12, 5, fill="#ffd84a", stroke=GOLD_DARK, stroke_width=1.5),
        ellipse(cx - 15, top + 44, 5, 3, fill="#ff9fb0", opacity=0.8),
        ellipse(cx + 15, top + 44, 5, 3, fill="#ff9fb0", opacity=0.8),
    ]
    if arms_up:
        parts += [path(f"M{cx - 13},{top + 33} L{cx - 6},{top + 37} L{cx - 13},{top + 41}", fill="none",
                       stroke=INK, stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round"),
                  path(f"M{cx + 13},{top + 33} L{cx + 6},{top + 37} L{cx + 13},{top + 41}", fill="none",
                       stroke=INK, stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round"),
                  ellipse(cx, top + 50, 7, 6, fill="#c0504a", stroke=INK, stroke_width=2)]
    else:
        parts += [circle(cx - 9, top + 37, 3.2, fill=INK), circle(cx + 9, top + 37, 3.2, fill=INK),
                  path(f"M{cx - 7},{top + 47} Q{cx},{top + 53} {cx + 7},{top + 47}", fill="none", stroke=INK,
                       stroke_width=2.5, stroke_linecap="round")]
    return g(*parts)


def police_box(doc, busy):
    w, h = doc.w, doc.h
    if busy:
        for a in range(0, 360, 30):
            ray = [(75 + 60 * math.cos(math.radians(a) + d), 24 + 60 * math.sin(math.radians(a) + d))
                   for d in (-0.1, 0.1)]
            doc.add(polygon([(75, 24)] + ray, fill="#ff5a4a", opacity=0.35))
    # booth
    doc.add(rect(14, 52, w - 28, h - 58, r=10, fill="#f7f7f2", stroke=INK, stroke_width=4))
    doc.add(rect(22, 60, w - 44, 26, r=6, fill="#2f5fb8"))
    doc.add(ctext(w / 2, 73, "鉄道警備隊", 17, fill=WHITE, weight="bold"))
    doc.add(path(f"M6,56 L{w / 2},30 L{w - 6},56Z", fill="#2f5fb8", stroke=INK, stroke_width=4,
                 stroke_linejoin="round"))
    lamp = "#ff4a3a" if busy else "#d9a7a2"
    doc.add(rect(w / 2 - 11, 12, 22, 22, r=9, fill=lamp, stroke=INK, stroke_width=3),
            rect(w / 2 - 6, 16, 6, 8, r=3, fill="#ffffff", opacity=0.7))
    doc.add(rect(24, 94, w - 48, 36, r=6, fill=SKY, stroke=INK_SOFT, stroke_width=2))
    doc.add(officer(w / 2, 88 if not busy else 92, busy))
    doc.add(rect(14, h - 26, w - 28, 20, r=6, fill="#d9dde3", stroke=INK, stroke_width=4))
    if busy:
        doc.add(label(w - 24, 110, "!", 34, fill="#ffde4a", stroke=RED.dark, sw=5))


@picture("pzl/delete_btn00.png", 150, 170, group="round")
def police_calm(doc):
    police_box(doc, False)


@picture("pzl/delete_btn01.png", 150, 170, group="round")
def police_busy(doc):
    police_box(doc, True)


@picture("pzl/change_btn.png", 190, 72, group="round")
def next_car_button(doc):
    doc.add(button_shape(doc, 0, 0, doc.w, doc.h, ORANGE))
    doc.add(train_front(doc, 36, 12, 34, 40, BLUE))
    doc.add(label(112, 32, "次の車両へ", 25, stroke=ORANGE.dark, sw=5))


# ---- signs ------------------------------------------------------------------------

def banner(doc, caption, tone, size, burst=False):
    w, h = doc.w, doc.h
    if burst:
        pts = []
        for i in range(28):
            r = (h / 2 - 2) if i % 2 == 0 else h / 2 - 20
            a = math.pi * i / 14
            pts.append((w / 2 + r * math.cos(a) * (w / h) * 0.95, h / 2 + r * math.sin(a)))
        doc.add(polygon(pts, fill=mix(tone.light, "#ffffff", 0.4), stroke=tone.dark, stroke_width=4,
                        stroke_linejoin="round"))
    else:
        doc.add(rect(6, 16, w - 12, h - 32, r=(h - 32) / 2, fill=WHITE, stroke=tone.dark, stroke_width=6))
    doc.add(label(w / 2, h / 2, caption, size, fill=tone.base, stroke=WHITE, sw=size * 0.28))
    doc.add(ctext(w / 2, h / 2, caption, size, fill="none", stroke=tone.dark, sw=3))


@picture("pzl/start0.png", 460, 150, group="round")
def start_ready(doc):
    banner(doc, "よーい…", BLUE, 78)


@picture("pzl/start01.png", 480, 190, group="round")
def start_go(doc):
    banner(doc, "スタート!", ORANGE, 86, burst=True)
    doc.add(sparkle(60, 40, 16, fill="#fff6a0"), sparkle(430, 150, 14, fill="#fff6a0"))


@picture("pzl/countdown.png", 440, 130, group="round")
def hurry_up(doc):
    banner(doc, "残りわずか!", RED, 64)


# ---- counters under the header --------------------------------------------------------

def counter_plate(doc, caption, tone):
    doc.add(plate(0, 0, doc.w, doc.h, r=doc.h / 2, fill=mix(tone.light, "#ffffff", 0.55), stroke=tone.dark,
                  sw=3))
    doc.add(pill(5, 5, 62, doc.h - 10, fill=tone.base))
    doc.add(ctext(36, doc.h / 2, caption, 19, fill=WHITE, weight="bold"))


@picture("pzl/combo_bg.png", 124, 42, group="round")
def combo_plate(doc):
    counter_plate(doc, "コンボ", BLUE)


@picture("pzl/full_bg.png", 124, 42, group="round")
def full_plate(doc):
    counter_plate(doc, "満員", RED)


@picture("pzl/star00.png", 48, 46, group="round")
def star_slot(doc):
    doc.add(circle(24, 23, 21, fill="#ffffff", opacity=0.7, stroke="#ffffff", stroke_width=2))
    doc.add(empty_star(24, 24, 19, sw=2.5))


@picture("pzl/star01.png", 48, 46, group="round")
def star_won(doc):
    doc.add(gold_star(doc, 24, 24, 21, sw=2.5))


@picture("pzl/pause.png", 64, 58, group="round")
def pause_button(doc):
    doc.add(button_shape(doc, 0, 0, 64, 58, BLUE, r=20))
    doc.add(rect(20, 14, 8, 24, r=3, fill=WHITE, stroke=BLUE.dark, stroke_width=1.5),
            rect(36, 14, 8, 24, r=3, fill=WHITE, stroke=BLUE.dark, stroke_width=1.5))


# ---- header -----------------------------------------------------------------------

def header(doc, line_):
    w, h = doc.w, doc.h
    t = line_.tone
    top = doc.linear([(0, mix(t.base, t.dark, 0.2)), (1, mix(t.base, t.dark, 0.55))])
    doc.add(rect(0, 0, w, h, fill=top))
    stripes = doc.pattern(24, 24, path("M0,24 L24,0", stroke="#ffffff", stroke_width=6, opacity=0.07))
    doc.add(rect(0, 0, w, h, fill=stripes))
    # line badge on the left half (the station name stands on the right half)
    doc.add(pill(16, 12, 170, 40, fill=WHITE, stroke=mix(t.dark, INK, 0.4), stroke_width=3))
    doc.add(circle(40, 32, 12, fill=t.base, stroke=mix(t.dark, INK, 0.4), stroke_width=3),
            circle(40, 32, 5, fill=WHITE))
    doc.add(ctext(112, 32, line_.name, 24, fill=mix(t.dark, INK, 0.4), weight="bold"))
    # the score / time strip
    doc.add(rect(8, 66, w - 16, 50, r=14, fill=CREAM, stroke=mix(t.dark, INK, 0.5), stroke_width=3))
    doc.add(line(w / 2 + 4, 73, w / 2 + 4, 109, stroke="#e2d5bd", stroke_width=2))
    # groove of the time bar: caption at w/2 + 12 (84 wide), bar from there - 15 to w - 23
    x0 = w / 2 + 12 + 84 - 15
    doc.add(rect(x0 - 2, 85, (w - 23) - x0 + 4, 22, r=11, fill="#d9ccb6"))


for i, line_ in enumerate(LINES):
    add(f"pzl_header/hdr_bg{i:02d}.jpg", HEADER_W, HEADER_H, lambda doc, l_=line_: header(doc, l_),
        group="round")
add("tutorial/hdr_bg04.jpg", HEADER_W, HEADER_H, lambda doc: header(doc, TRAINING), group="round")


@picture("pzl_header/score_txt.png", 96, 28, group="round")
def score_caption(doc):
    caption_pill(doc, "SCORE")


@picture("pzl_header/time_txt.png", 84, 28, group="round")
def time_caption(doc):
    caption_pill(doc, "TIME", covered=15)    # the bar starts 15 points before its end


@picture("pzl_header/time_bar.png", 182, 18, group="round")
def time_bar(doc):
    fill = doc.linear([(0, "#ffe066"), (1, "#ff9d2e")], x2=1, y2=0)
    doc.add(rect(0, 0, 182, 18, r=9, fill=fill, stroke=mix("#ff9d2e", INK, 0.3), stroke_width=2))
    doc.add(rect(8, 3, 166, 5, r=2.5, fill="#ffffff", opacity=0.6))


# ---- number glyphs ------------------------------------------------------------------

@picture("fonts/number.png", 14 * 20, 30, group="round")
def number_glyphs(doc):
    fill = doc.linear([(0, "#ffb545"), (1, "#ff6a00")])
    for i, ch in enumerate(",-./0123456789"):
        cx = i * 20 + 10
        doc.add(text(cx, 26, ch, 29, fill=fill, stroke=INK, sw=3, weight="bold"))


# ---- the window frame ----------------------------------------------------------------

@picture("window_waku.png", 180, 180, group="ui")
def window_frame(doc):
    # corners fit inside the 60-point border; the middle thirds stretch evenly
    doc.add(rect(3, 5, 174, 174, r=40, fill="#000000", opacity=0.12))
    doc.add(rect(3, 3, 174, 172, r=40, fill=PAPER, stroke=INK, stroke_width=5))
    doc.add(rect(13, 13, 154, 152, r=31, fill="none", stroke="#23b14d", stroke_width=4))
    doc.add(rect(19, 19, 142, 140, r=26, fill=PAPER))

