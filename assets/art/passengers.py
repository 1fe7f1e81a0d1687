"""The 28 passengers of the catalogue and the rare one, each drawn over its cells as
assets/shapes.md describes it. Each drawing states the shape it was drawn for; the builder
stops with a clear message when the shapes file says otherwise."""

import math
import re
from pathlib import Path

from kit import GOLD, GOLD_DARK, INK, WHITE, mix, sparkle, star
from people import (SKIN, SKIN_RED, SKIN_TAN, blob, cap, cat, collar, glasses, hair, hand, head, shoe, sweat,
                    tie, torso, tube, zzz)
from piece import SHAPES, Piece, draw_highlight, draw_passenger, read_shapes
from registry import add
from svg import circle, ctext, ellipse, g, line, path, polygon, rect, text

DRAWINGS = {}
PIECE_SOURCE = Path(__file__).resolve().parent / "piece.py"


def passenger(key, rows, bg):
    def deco(fn):
        DRAWINGS[key] = (rows, bg, fn)
        return fn
    return deco


def legs(x1, x2, top, bottom, colour, shoes="#5b4a43", width=13):
    return g(tube(f"M{x1},{top} L{x1},{bottom - 6}", width, colour), tube(f"M{x2},{top} L{x2},{bottom - 6}", width, colour),
             shoe(x1, bottom, 18, shoes, flip=True), shoe(x2, bottom, 18, shoes))


# ---- 0 to 9 ---------------------------------------------------------------------------

@passenger(0, ["X..X.", "XXXXX"], "#efe7ff")
def sleeping_buddha(doc):
    robe, robe_dark = "#f5b041", "#d98a1e"
    return [
        circle(38, 40, 36, fill="#ffe9a0", opacity=0.8),
        blob("M44,84 Q120,62 220,70 Q300,74 334,92 Q350,112 330,134 L40,134 Q18,120 30,96Z", robe),
        ellipse(165, 104, 78, 28, fill=mix(robe, WHITE, 0.25)),
        path("M70,128 Q150,112 250,124 M230,86 Q270,92 300,108", fill="none", stroke=robe_dark, stroke_width=3,
             stroke_linecap="round"),
        ellipse(334, 100, 12, 16, fill=SKIN, stroke=INK, stroke_width=2.5),
        ellipse(326, 120, 11, 14, fill=SKIN, stroke=INK, stroke_width=2.5),
        tube("M64,124 Q28,122 26,84", 15, robe),
        hand(28, 72, 10),
        ellipse(12, 50, 6, 13, fill=SKIN, stroke=INK, stroke_width=2.5),
        ellipse(66, 50, 6, 13, fill=SKIN, stroke=INK, stroke_width=2.5),
        head(39, 44, 27, eye="sleep", mouth_="smile", ears=False),
        blob("M13,38 Q14,12 39,11 Q64,12 65,38 Q52,28 39,28 Q26,28 13,38Z", "#4b5fa8"),
        g(*[circle(39 + 25 * math.cos(a), 36 - 22 * math.sin(a), 6, fill="#4b5fa8", stroke=INK, stroke_width=2)
            for a in [math.pi * (0.08 + i * 0.14) for i in range(7)]]),
        circle(39, 34, 2.8, fill="#e8503f"),
        cat(242, 50, 1.15),
    ]


@passenger(1, ["X", "X"], "#e3f1ff")
def smug_schoolboy(doc):
    return [
        rect(10, 70, 50, 42, r=9, fill="#d8453b", stroke=INK, stroke_width=3),
        torso(18, 68, 34, 36, WHITE, r=10),
        rect(18, 98, 34, 18, r=6, fill="#2f4a8a", stroke=INK, stroke_width=3),
        tube("M22,72 L22,104 M48,72 L48,104", 4, "#a52a22", ow=1),
        legs(27, 43, 116, 136, SKIN, shoes="#3b3150", width=9),
        head(35, 40, 24, eye="smug", mouth_="smirk", look=(0.5, -0.6)),
        cap(35, 38, 24, "#ffd23a", brim_dir=1),
        polygon([(58, 8), (66, 4), (64, 12)], fill="#ffd23a", stroke=INK, stroke_width=1.5),
    ]


@passenger(2, [".X.", "XXX", ".X."], "#e4f4ff")
def angel(doc):
    wing = "M{x0},{y0} Q{x1},{y1} {x2},{y2} Q{x3},{y3} {x4},{y4} Q{x5},{y5} {x0},{y0}Z"
    left = wing.format(x0=78, y0=96, x1=40, y1=66, x2=8, y2=84, x3=18, y3=118, x4=36, y4=128, x5=64, y5=132)
    right = wing.format(x0=132, y0=96, x1=170, y1=66, x2=202, y2=84, x3=192, y3=118, x4=174, y4=128, x5=146,
                        y5=132)
    feathers = ("M20,96 Q40,100 60,112 M22,112 Q42,114 62,122 M190,96 Q170,100 150,112 M188,112 Q168,114 148,122")
    return [
        blob(left, WHITE), blob(right, WHITE),
        path(feathers, fill="none", stroke="#b8cde0", stroke_width=2.5, stroke_linecap="round"),
        blob("M88,84 Q105,78 122,84 L144,216 L66,216Z", "#fbfcff"),
        path("M82,150 Q105,160 128,150", fill="none", stroke="#b8cde0", stroke_width=2.5),
        hand(96, 112, 7), hand(114, 112, 7),
        hair(105, 46, 24, "bob", "#ffd977"),
        head(105, 48, 22, eye="happy", mouth_="smile", ears=False),
        path("M84,40 Q105,30 126,40", fill="none", stroke="#ffd977", stroke_width=0),
        ellipse(105, 12, 20, 6, fill="none", stroke=GOLD, stroke_width=5),
        ellipse(105, 12, 20, 6, fill="none", stroke="#fff6c0", stroke_width=1.5),
        sparkle(150, 30, 8, fill="#fff6c0"), sparkle(60, 170, 7, fill="#ffffff"),
    ]


@passenger(3, ["X", "X", "X"], "#eef1ea")
def thin_young_man(doc):
    pale = "#f6ece4"
    return [
        g(legs(29, 41, 140, 206, "#8d97a6", width=8),
          torso(23, 60, 24, 84, "#dfe3e8", r=8),
          tube("M21,66 L19,136 M49,66 L51,136", 5, "#dfe3e8"),
          hand(19, 140, 4.5, pale), hand(51, 140, 4.5, pale),
          head(35, 36, 20, skin=pale, eye="dot", mouth_="flat", cheeks=False),
          hair(35, 34, 20, "side", "#a3968e"),
          opacity=0.92),
        sweat(56, 22, 0.9),
        path("M8,80 L8,120 M62,150 L62,190", stroke="#c9cfd6", stroke_width=2, stroke_dasharray="4 5"),
    ]


@passenger(4, ["XX", "XX", "X.", "X."], "#ece4f7")
def glaring_delinquent(doc):
    coat = "#2d2f4a"
    return [
        blob("M14,150 Q8,200 16,268 L36,268 Q38,210 36,170 Q40,210 44,268 L64,268 Q70,200 62,150Z", "#2a2a3a"),
        shoe(24, 276, 20, "#111", flip=True), shoe(54, 276, 20, "#111"),
        blob("M12,160 Q4,110 30,88 Q70,58 118,70 Q132,100 110,128 Q80,150 64,162Z", coat),
        path("M34,96 L58,150", stroke="#caa54a", stroke_width=3),
        circle(46, 118, 3, fill="#caa54a"), circle(52, 134, 3, fill="#caa54a"),
        tube("M30,110 Q20,140 36,152", 12, coat),
        head(94, 54, 27, eye="glare", mouth_="teeth", cheeks=False, look=(0.8, 0)),
        hair(94, 52, 27, "pompadour", "#1c1a24"),
        path("M74,22 Q100,0 128,10 M80,30 Q104,12 124,18", fill="none", stroke="#5d5870", stroke_width=3,
             stroke_linecap="round"),
        path("M126,16 l6,6 m0,-6 l-6,6 M120,10 q6,-6 12,0", fill="none", stroke="#e8503f", stroke_width=3,
             stroke_linecap="round"),
        rect(72, 60, 12, 6, r=2, fill="#ffe3c8", stroke=INK, stroke_width=1.5, transform="rotate(-20 78 63)"),
    ]


@passenger(5, [".X.", "XXX", "XXX"], "#f3ecdc")
def mountain_man(doc):
    jacket = "#7b8b5a"
    return [
        polygon([(105, 4), (140, 70), (70, 70)], fill="#e5ddc7"),
        blob("M8,206 Q6,110 40,86 Q105,62 170,86 Q204,110 202,206Z", jacket),
        path("M105,90 L105,206", stroke=mix(jacket, INK, 0.35), stroke_width=3),
        tube("M38,150 Q105,126 172,150", 30, mix(jacket, WHITE, 0.12)),
        hand(60, 142, 10), hand(150, 142, 10),
        path("M30,130 Q50,140 62,130 M148,130 Q160,140 180,130", fill="none", stroke=mix(jacket, INK, 0.35),
             stroke_width=3),
        rect(92, 62, 26, 20, fill=SKIN_TAN, stroke=INK, stroke_width=3),
        head(105, 44, 23, skin=SKIN_TAN, eye="line", mouth_="flat", cheeks=False),
        hair(105, 42, 23, "buzz", "#3a302c"),
        path("M88,38 L100,40 M110,40 L122,38", stroke=INK, stroke_width=5, stroke_linecap="round"),
    ]


@passenger(6, ["X..", "XXX", "XXX"], "#f6e4ef")
def visual_rock_fan(doc):
    case = "#5a3f7a"
    studs = [circle(x, y, 3.2, fill="#e9e2f5", stroke=INK, stroke_width=1.2)
             for x in range(92, 200, 18) for y in (92, 190)]
    return [
        rect(76, 82, 128, 120, r=16, fill=case, stroke=INK, stroke_width=3),
        rect(84, 90, 112, 104, r=10, fill="none", stroke=mix(case, WHITE, 0.3), stroke_width=3),
        path("M140,82 L140,202", stroke=mix(case, INK, 0.3), stroke_width=3),
        *studs,
        star(140, 142, 14, fill="#ff6fae", stroke=INK, sw=2),
        rect(120, 70, 40, 14, r=6, fill="none", stroke=INK, stroke_width=5),
        legs(24, 46, 156, 206, "#1d1b24", shoes="#111", width=10),
        torso(12, 80, 46, 82, "#23212b", r=10),
        path("M16,112 Q35,124 54,112", fill="none", stroke="#c0c4cc", stroke_width=2.5, stroke_dasharray="3 3"),
        tube("M52,92 Q70,90 112,76", 9, "#23212b"), hand(114, 76, 6, "#f7e6ea"),
        hair(35, 52, 27, "spiky", "#7b4fd1"),
        head(35, 56, 22, skin="#f7e6ea", eye="shades", mouth_="flat", cheeks=False),
        path("M28,70 Q35,74 42,70", fill="none", stroke="#3b2350", stroke_width=3, stroke_linecap="round"),
    ]


@passenger(7, ["XX", "X.", "X."], "#e2f5ee")
def phone_young_man(doc):
    hoodie = "#7aa391"
    return [
        legs(26, 44, 150, 206, "#3d5a8a", width=11),
        blob("M14,156 Q8,104 26,80 Q52,60 78,66 L72,96 Q50,100 54,156Z", hoodie),
        tube("M50,84 Q80,90 112,66", 10, hoodie),
        rect(104, 30, 22, 36, r=4, fill="#2c2f3a", stroke=INK, stroke_width=2.5, transform="rotate(12 115 48)"),
        rect(108, 34, 14, 26, r=2, fill="#a8e3ff", transform="rotate(12 115 48)"),
        hand(112, 62, 7),
        head(84, 40, 24, eye="dot", mouth_="o", look=(1, 0.4)),
        hair(84, 38, 24, "short", "#3a2f2a"),
        glasses(86, 40, 24, thick=True),
        sweat(64, 16, 0.8),
    ]


@passenger(8, ["XX", "XX"], "#fde8dc")
def squatting_delinquent(doc):
    jersey = "#7b3fa0"
    return [
        blob("M30,84 Q70,70 110,84 L116,120 Q70,130 24,120Z", jersey),
        ellipse(30, 104, 22, 18, fill=jersey, stroke=INK, stroke_width=3),
        ellipse(110, 104, 22, 18, fill=jersey, stroke=INK, stroke_width=3),
        path("M14,98 L44,110 M126,98 L96,110", stroke=WHITE, stroke_width=3),
        blob("M18,130 Q30,118 44,130Z", "#f7f7f7"), blob("M96,130 Q110,118 122,130Z", "#f7f7f7"),
        tube("M40,96 Q60,108 64,118", 9, jersey), tube("M100,96 Q80,108 76,118", 9, jersey),
        hand(64, 120, 6.5), hand(76, 120, 6.5),
        head(70, 44, 28, eye="glare", mouth_="frown", cheeks=False, look=(0, -0.8)),
        hair(70, 42, 28, "short", "#f2d16b"),
        path("M48,22 Q70,14 92,22", fill="none", stroke="#8a6a2a", stroke_width=3, stroke_linecap="round"),
        path("M112,14 l5,5 m0,-5 l-5,5", stroke="#e8503f", stroke_width=3, stroke_linecap="round"),
    ]


@passenger(9, ["..X", ".XX", "XX."], "#fff0d8")
def tipsy_salaryman(doc):
    suit = "#5f6673"
    return [
        tube("M98,150 Q70,170 36,190", 12, suit), tube("M120,158 Q110,180 86,196", 12, suit),
        shoe(32, 198, 18, "#3b3150", flip=True), shoe(88, 202, 18, "#3b3150"),
        tube("M164,64 L160,92", 12, SKIN_RED),
        blob("M84,150 Q88,110 130,84 Q160,76 176,92 Q170,130 124,164Z", suit),
        polygon([(150, 86), (162, 106), (140, 100)], fill=WHITE, stroke=INK, stroke_width=2),
        tube("M130,104 Q110,110 100,112", 9, suit),
        rect(78, 98, 22, 26, r=4, fill="#ffd45a", stroke=INK, stroke_width=2.5),
        rect(80, 100, 18, 6, r=2, fill=WHITE),
        hand(100, 112, 7, SKIN_RED),
        head(170, 46, 24, skin=SKIN_RED, eye="dizzy", mouth_="grin"),
        hair(170, 44, 24, "side", "#3a302c"),
        rect(146, 22, 48, 9, r=4, fill="#d8453b", stroke=INK, stroke_width=2.5),
        tube("M196,26 Q206,18 208,6", 7, "#d8453b", ow=2),
        ellipse(156, 60, 6, 4, fill="#ff6f6f", opacity=0.7), ellipse(184, 60, 6, 4, fill="#ff6f6f", opacity=0.7),
        circle(196, 84, 5, fill="none", stroke="#e88a6a", stroke_width=2),
        circle(202, 100, 3.5, fill="none", stroke="#e88a6a", stroke_width=2),
    ]


# ---- 10 to 19 -------------------------------------------------------------------------

@passenger(10, ["XXX", "XXX", "XXX", "X.."], "#e6f3dc")
def backpack_otaku(doc):
    pack = "#6f9b52"
    badges = [circle(x, y, 9, fill=c, stroke=INK, stroke_width=2) for x, y, c in
              ((150, 40, "#ff8fb8"), (172, 58, "#8fd0ff"), (150, 70, "#ffe066"))]
    return [
        rect(4, 28, 28, 160, r=10, fill="#5b8343", stroke=INK, stroke_width=3),
        rect(20, 14, 182, 184, r=34, fill=pack, stroke=INK, stroke_width=3.5),
        rect(44, 108, 134, 78, r=18, fill=mix(pack, WHITE, 0.15), stroke=INK, stroke_width=3),
        path("M52,124 L170,124", stroke=INK, stroke_width=2.5, stroke_dasharray="5 4"),
        rect(40, 4, 14, 60, r=5, fill="#f4efe2", stroke=INK, stroke_width=2.5, transform="rotate(-14 47 34)"),
        rect(60, 0, 12, 52, r=5, fill="#ffd1dc", stroke=INK, stroke_width=2.5, transform="rotate(8 66 26)"),
        *badges,
        path("M60,40 Q100,26 130,40", fill="none", stroke=mix(pack, INK, 0.3), stroke_width=3),
        legs(26, 44, 214, 276, "#3d5a8a", shoes="#eeeeee", width=10),
        rect(14, 188, 44, 32, r=10, fill="#c44d4d", stroke=INK, stroke_width=3),
        path("M14,198 L58,198 M14,208 L58,208 M28,188 L28,220 M44,188 L44,220", stroke="#f3d0d0", stroke_width=2),
        head(36, 166, 22, eye="dot", mouth_="smile", look=(0.3, 0)),
        hair(36, 164, 22, "short", "#2e2a2a"),
        rect(13, 150, 46, 7, r=3, fill="#e8503f", stroke=INK, stroke_width=2),
        glasses(37, 166, 22),
        tube("M20,150 Q24,120 30,96", 6, "#4c6d38", ow=2),
    ]


@passenger(11, [".XX", "XX.", ".X."], "#f7e6fb")
def idol_fan(doc):
    happi = "#ff7eb6"
    return [
        legs(96, 114, 160, 206, "#3b3f6b", width=11),
        torso(80, 84, 50, 80, happi, r=14),
        path("M86,84 L105,120 L124,84", fill="none", stroke=WHITE, stroke_width=4),
        text(105, 150, "推", 22, fill=WHITE, stroke=mix(happi, INK, 0.4), sw=2),
        tube("M84,96 Q50,104 22,100", 10, happi), hand(18, 100, 7),
        rect(2, 80, 9, 38, r=4, fill="#7ef7ff", stroke=INK, stroke_width=2, transform="rotate(-25 6 99)"),
        tube("M128,94 Q150,70 168,36", 10, happi), hand(170, 34, 7),
        rect(166, 0, 10, 38, r=4, fill="#ffef7e", stroke=INK, stroke_width=2, transform="rotate(20 171 20)"),
        circle(178, 6, 14, fill="#fff7a0", opacity=0.5),
        head(105, 46, 24, eye="happy", mouth_="grin"),
        hair(105, 44, 24, "short", "#3a2f2a"),
        rect(76, 20, 58, 10, r=5, fill="none", stroke="#ff4f9a", stroke_width=5),
        circle(80, 48, 10, fill="#ff4f9a", stroke=INK, stroke_width=2.5),
        circle(130, 48, 10, fill="#ff4f9a", stroke=INK, stroke_width=2.5),
        text(34, 136, "♪", 22, fill="#ff4f9a", stroke=WHITE, sw=3),
        text(54, 122, "♪", 16, fill="#7b4fd1", stroke=WHITE, sw=3),
    ]


@passenger(12, ["..X", ".XX", "XXX"], "#fff6d6")
def three_brothers(doc):
    shirts = ["#7ec8ff", "#8fdc7c", "#ffb05a"]
    names = ["サブ", "ジロ", "イチ"]
    people = [(35, 162, 15, 180, 196), (105, 104, 19, 128, 200), (175, 50, 21, 78, 200)]
    parts = [tube("M44,190 Q70,178 92,166", 6, SKIN), tube("M118,170 Q140,150 162,140", 6, SKIN)]
    for (x, hy, r, body_top, foot), shirt, name in zip(people, shirts, names):
        parts += [legs(x - r * 0.35, x + r * 0.35, foot - 16, foot + 6, "#3d5a8a", width=6 + r * 0.12),
                  torso(x - r * 0.85, body_top, r * 1.7, foot - 16 - body_top + 4, shirt, r=r * 0.5),
                  rect(x - 12, body_top + 6, 24, 13, r=3, fill=WHITE, stroke=INK, stroke_width=1.5),
                  ctext(x, body_top + 12.5, name, 9, fill=INK, weight="bold"),
                  head(x, hy, r, eye="dot", mouth_="smile"),
                  hair(x, hy - 2, r, "buzz", "#3a302c")]
    parts += [cap(175, 48, 21, "#2f6fd0", brim_dir=-1),
              rect(186, 120, 18, 22, r=4, fill="#f7e08f", stroke=INK, stroke_width=2)]
    return parts


@passenger(13, ["X.X", "XXX", ".X.", ".X."], "#e7edf5")
def hands_up_chief(doc):
    suit = "#8a93a3"
    return [
        tube("M84,122 Q52,96 36,44", 11, suit), tube("M126,122 Q158,96 174,44", 11, suit),
        blob("M22,40 Q22,18 36,18 Q50,18 50,40 Q44,50 36,50 Q28,50 22,40Z", SKIN),
        blob("M160,40 Q160,18 174,18 Q188,18 188,40 Q182,50 174,50 Q166,50 160,40Z", SKIN),
        path("M30,22 L30,32 M36,20 L36,32 M42,22 L42,32 M168,22 L168,32 M174,20 L174,32 M180,22 L180,32",
             stroke=INK, stroke_width=1.5),
        legs(97, 113, 214, 276, mix(suit, INK, 0.2), width=11),
        torso(78, 118, 54, 100, suit, r=14),
        collar(105, 120, 12), tie(105, 128, 40, "#2f6fd0"),
        head(105, 96, 23, eye="worried", mouth_="wavy"),
        hair(105, 94, 23, "bald"),
        path("M82,92 Q84,80 90,78 M128,92 Q126,80 120,78", fill="none", stroke="#6a5e58", stroke_width=4,
             stroke_linecap="round"),
        glasses(105, 96, 23),
        sweat(136, 80), sweat(70, 112, 0.8),
    ]


@passenger(14, ["XX.", "XXX", "X.."], "#e0f2f1")
def excuse_me_man(doc):
    suit = "#34507a"
    return [
        tube("M60,138 Q44,170 22,196", 12, mix(suit, INK, 0.15)), shoe(18, 200, 18, "#3b3150", flip=True),
        blob("M30,140 Q24,96 50,78 Q80,66 104,80 Q118,110 100,140Z", suit),
        collar(70, 78, 10), tie(70, 86, 30, "#e8503f"),
        tube("M96,98 L184,100", 10, suit),
        blob("M184,88 Q200,88 202,96 L202,104 Q200,112 184,110Z", SKIN, sw=2.5),
        path("M150,86 L166,86 M146,112 L166,112", stroke="#9bb8c9", stroke_width=3, stroke_linecap="round"),
        head(70, 42, 25, eye="happy", mouth_="smile"),
        hair(70, 40, 25, "side", "#2e2a2a"),
        path("M48,34 Q70,46 92,34 L92,44 Q70,52 48,44Z", fill="#3b2350", opacity=0.45),
        sparkle(84, 40, 6, fill="#ffffff"),
        sweat(100, 22, 0.8),
    ]


@passenger(15, ["XXX", ".X.", ".X."], "#fdeef3")
def perfume_lady(doc):
    cloud = [circle(x, y, r, fill="#ffc2dc", stroke=mix("#ffc2dc", INK, 0.25), stroke_width=2.5)
             for x, y, r in ((22, 40, 26), (58, 26, 28), (100, 34, 30), (146, 24, 28), (188, 40, 26),
                             (80, 54, 22), (130, 56, 22))]
    return [
        *cloud,
        sparkle(40, 28, 7), sparkle(118, 20, 8), sparkle(176, 30, 6),
        legs(98, 112, 168, 206, SKIN, shoes="#d8453b", width=8),
        blob("M86,108 Q105,100 124,108 L134,176 L76,176Z", "#b57edc"),
        tube("M86,116 Q70,132 74,150", 7, "#b57edc"), hand(74, 152, 5.5),
        rect(66, 150, 18, 14, r=4, fill="#ffd45a", stroke=INK, stroke_width=2),
        hair(105, 92, 20, "curly", "#6b3f2a"),
        head(105, 94, 19, eye="smug", mouth_="smile"),
        circle(105, 112, 3, fill="#ff6f9f"),
    ]


@passenger(16, ["XX", "X."], "#f1e9f6")
def priority_seat_granny(doc):
    cardigan = "#a27bbf"
    return [
        blob("M8,132 Q2,86 22,64 Q48,44 80,52 L76,80 Q52,84 48,132Z", cardigan),
        path("M20,110 L44,110 M18,94 L46,94", stroke=mix(cardigan, WHITE, 0.3), stroke_width=2.5),
        tube("M40,78 Q58,96 56,104", 7, cardigan), hand(56, 106, 5.5),
        tube("M58,104 L62,136", 5, "#8a5a3a", ow=2),
        head(98, 40, 22, eye="big", mouth_="flat", look=(1, 0)),
        hair(98, 38, 22, "bun", "#d7d4d8"),
        glasses(100, 40, 22),
        text(120, 16, "じー", 12, fill="#8a5aa8", stroke=WHITE, sw=3),
        path("M124,40 L136,36 M124,48 L136,50", stroke="#c9a3e0", stroke_width=2.5, stroke_linecap="round"),
    ]


@passenger(17, [".X.", "XXX", "XXX", "X.X"], "#fff3d1")
def shinjuku_charisma(doc):
    coat = doc.linear([(0, "#ffe27a"), (1, "#e0a21a")])
    return [
        legs(34, 40, 206, 276, "#2b2b33", shoes="#d8453b", width=12),
        g(legs(170, 176, 206, 276, "#2b2b33", shoes="#d8453b", width=12)),
        blob("M6,208 Q4,120 40,90 Q105,66 170,90 Q206,120 204,208 Q150,196 105,206 Q60,196 6,208Z", coat),
        path("M105,90 L105,200", stroke=GOLD_DARK, stroke_width=3),
        *[circle(x, y, 5, fill="#8a5a1a", opacity=0.5) for x, y in ((40, 140), (64, 170), (150, 150), (176, 180),
                                                                     (44, 190), (160, 112))],
        blob("M52,92 Q105,70 158,92 Q150,112 105,104 Q60,112 52,92Z", "#ffffff"),
        sparkle(30, 118, 9), sparkle(186, 150, 8), sparkle(120, 182, 7),
        head(105, 46, 23, eye="happy", mouth_="smirk"),
        hair(105, 44, 23, "pompadour", "#ff6fae"),
        rect(84, 22, 42, 10, r=5, fill=INK),
        text(150, 30, "毒", 16, fill="#7b4fd1", stroke=WHITE, sw=3),
    ]


@passenger(18, ["X..", "XXX"], "#e6f4ff")
def shiba_taro(doc):
    fur, cream = "#e89a4a", "#fff2df"
    return [
        tube("M40,126 L40,134 M66,126 L66,134 M150,126 L150,134 M176,126 L176,134", 11, fur),
        blob("M18,100 Q20,80 50,80 L170,80 Q200,82 198,108 Q196,128 170,128 L44,128 Q18,126 18,100Z", fur),
        blob("M52,116 Q110,132 168,116 Q166,126 150,128 L66,128 Q54,126 52,116Z", cream),
        circle(182, 88, 15, fill="none", stroke=INK, stroke_width=13),
        circle(182, 88, 15, fill="none", stroke=fur, stroke_width=7),
        blob("M14,70 Q8,40 22,18 L30,36 Q38,30 46,36 L56,18 Q68,40 60,70 Q38,86 14,70Z", fur),
        blob("M12,58 Q36,40 58,58 Q56,76 36,78 Q16,76 12,58Z", cream),
        polygon([(22, 22), (27, 34), (21, 36)], fill="#f6c7a8"), polygon([(52, 22), (47, 34), (53, 36)], fill="#f6c7a8"),
        circle(26, 50, 3.2, fill=INK), circle(48, 50, 3.2, fill=INK),
        circle(27, 43, 2, fill=cream), circle(47, 43, 2, fill=cream),
        ellipse(37, 60, 5, 3.5, fill=INK),
        path("M31,66 Q37,70 43,66", fill="none", stroke=INK, stroke_width=2),
        rect(22, 76, 34, 7, r=3, fill="#e8503f", stroke=INK, stroke_width=1.5),
        circle(39, 88, 6, fill=GOLD, stroke=INK, stroke_width=1.5),
        ctext(110, 104, "タロウ", 13, fill=mix(fur, INK, 0.5), weight="bold"),
    ]


@passenger(19, ["X...", "XXXX", "...X"], "#e8e8fb")
def sleeping_salaryman(doc):
    suit = "#6b7280"
    return [
        tube("M210,112 Q240,120 246,184", 12, mix(suit, INK, 0.15)), shoe(250, 196, 18, "#3b3150"),
        blob("M30,86 Q40,76 70,80 L226,84 Q248,96 236,124 L60,128 Q28,124 30,86Z", suit),
        collar(64, 84, 10), tie(68, 92, 24, "#d8453b"),
        tube("M110,96 Q150,104 196,110", 9, suit), hand(200, 110, 6.5),
        head(38, 46, 24, eye="sleep", mouth_="o", ears=True),
        hair(38, 44, 24, "side", "#3a302c"),
        path("M44,62 Q46,72 42,78", fill="none", stroke="#8fd3ff", stroke_width=3, stroke_linecap="round"),
        zzz(56, 20, 0.9),
    ]


# ---- 20 to 27 -------------------------------------------------------------------------

@passenger(20, ["X.", "XX", "X."], "#fdebe6")
def ventriloquist_girl(doc):
    navy = "#2f3f7a"
    bear = "#b5835a"
    return [
        legs(28, 42, 174, 206, SKIN, shoes="#3b3150", width=8),
        blob("M14,176 L20,140 L50,140 L58,176Z", navy),
        torso(16, 74, 40, 70, WHITE, r=12),
        blob("M16,80 L35,100 L54,80 L54,74 L16,74Z", navy),
        polygon([(35, 100), (26, 112), (44, 112)], fill="#e8503f", stroke=INK, stroke_width=2),
        circle(104, 106, 26, fill=bear, stroke=INK, stroke_width=3),
        circle(84, 84, 9, fill=bear, stroke=INK, stroke_width=2.5), circle(124, 84, 9, fill=bear, stroke=INK,
                                                                          stroke_width=2.5),
        ellipse(104, 114, 12, 9, fill="#f2d2b2", stroke=INK, stroke_width=2),
        circle(95, 100, 3, fill=INK), circle(113, 100, 3, fill=INK),
        ellipse(104, 117, 4, 5, fill="#c0504a", stroke=INK, stroke_width=1.5),
        tube("M50,100 Q70,118 84,118", 7, WHITE), hand(84, 120, 6),
        text(120, 84, "やあ!", 11, fill="#c0504a", stroke=WHITE, sw=3),
        hair(35, 38, 24, "long", "#3a2a22"),
        head(35, 40, 22, eye="dot", mouth_="flat", look=(1, 0)),
    ]


@passenger(21, ["X", "X", "X", "X"], "#e2f1fb")
def handsome_student(doc):
    gakuran = "#1f2533"
    return [
        legs(28, 42, 180, 276, gakuran, shoes="#3b3150", width=11),
        torso(14, 66, 42, 122, gakuran, r=12),
        *[circle(35, y, 3, fill=GOLD, stroke=GOLD_DARK, stroke_width=1) for y in (82, 104, 126, 148, 170)],
        rect(27, 62, 16, 10, r=2, fill=gakuran, stroke=INK, stroke_width=2),
        tube("M16,76 L14,160 M54,76 L56,160", 8, gakuran),
        hand(14, 164, 5.5), hand(56, 164, 5.5),
        head(35, 38, 23, eye="sparkle", mouth_="smile"),
        hair(35, 36, 23, "side", "#2a2420"),
        sparkle(10, 12, 8, fill="#fff6a0"), sparkle(62, 58, 6, fill="#fff6a0"), sparkle(8, 110, 5, fill="#ffffff"),
    ]


@passenger(22, ["X"], "#e8f5ff")
def pigeon(doc):
    grey = "#a3adbb"
    return [
        tube("M30,56 L28,64 M42,56 L44,64", 3, "#f08f8f", ow=1.5),
        blob("M14,44 Q14,24 34,22 Q58,20 62,40 Q60,58 36,58 Q16,58 14,44Z", grey),
        path("M22,44 Q36,54 52,42", fill="none", stroke=mix(grey, INK, 0.3), stroke_width=2.5),
        path("M44,30 Q56,30 58,42", fill="none", stroke="#8fd0a8", stroke_width=6, opacity=0.8),
        path("M46,36 Q54,38 56,46", fill="none", stroke="#b58fd0", stroke_width=4, opacity=0.8),
        circle(50, 20, 11, fill=grey, stroke=INK, stroke_width=2.5),
        circle(53, 18, 3.2, fill="#ff9a3c", stroke=INK, stroke_width=1.2),
        circle(53.5, 18, 1.3, fill=INK),
        polygon([(60, 18), (68, 21), (60, 24)], fill="#ffcf7a", stroke=INK, stroke_width=1.5, stroke_linejoin="round"),
        path("M12,40 L4,34 L8,46Z", fill=mix(grey, INK, 0.2)),
    ]


@passenger(23, ["XXXXXX", "..XX..", "..XX.."], "#f5f0e6")
def newspaper_man(doc):
    paper = "#fbf8ef"
    cols = [path(f"M{x},{30} L{x + 50},{30} M{x},{40} L{x + 50},{40} M{x},{50} L{x + 44},{50}", stroke="#b6aea0",
                 stroke_width=3, stroke_linecap="round") for x in (14, 272, 340)]
    return [
        rect(4, 6, 412, 60, r=4, fill=paper, stroke=INK, stroke_width=3),
        path("M210,6 L210,66", stroke="#d8d0c0", stroke_width=2),
        text(110, 34, "大勝利!", 22, fill="#d8453b", weight="bold"),
        *cols,
        rect(230, 16, 34, 40, r=3, fill="#d9d2c4", stroke="#b6aea0", stroke_width=2),
        path("M76,46 L150,46 M76,56 L136,56", stroke="#b6aea0", stroke_width=3, stroke_linecap="round"),
        hand(150, 58, 8), hand(270, 58, 8),
        torso(154, 66, 112, 74, "#6b5a8a", r=16),
        collar(210, 68, 14), tie(210, 76, 40, "#e8b13a"),
        tube("M176,140 Q176,176 170,196", 14, "#3b3f55"), tube("M244,140 Q244,176 250,196", 14, "#3b3f55"),
        shoe(166, 204, 20, "#3b3150", flip=True), shoe(254, 204, 20, "#3b3150"),
    ]


@passenger(24, [".XXX", "XX.."], "#eef7dc")
def diving_boy(doc):
    white = "#f7f7f2"
    return [
        path("M8,94 L40,94 M4,110 L30,110 M14,126 L36,126", stroke="#b7d68f", stroke_width=4, stroke_linecap="round"),
        tube("M96,104 Q60,118 22,122", 12, white), tube("M100,112 Q70,128 30,134", 12, white),
        shoe(18, 128, 18, "#3b3150", flip=True), shoe(26, 138, 16, "#3b3150", flip=True),
        blob("M80,118 Q86,80 140,56 Q180,42 200,56 Q196,80 150,96 Q114,112 102,124Z", white),
        path("M96,112 Q140,70 196,58", fill="none", stroke="#2f6fd0", stroke_width=3),
        text(146, 88, "7", 18, fill="#2f6fd0", weight="bold"),
        tube("M196,52 Q230,40 258,30", 9, white), hand(262, 28, 7),
        head(208, 40, 22, eye="big", mouth_="open", look=(1, 0)),
        cap(208, 38, 22, "#2f6fd0", brim_dir=1),
        path("M80,12 L120,22 M90,30 L128,36", stroke="#b7d68f", stroke_width=3, stroke_linecap="round"),
    ]


@passenger(25, [".X", "XX", "XX", "XX"], "#fff8d9")
def soaked_girl(doc):
    drops = [sweat(x, y, 0.8) for x, y in ((10, 120), (60, 150), (14, 200), (56, 236), (30, 262))]
    return [
        circle(120, 22, 14, fill="#ffd23a", stroke=GOLD_DARK, stroke_width=2.5),
        *[line(120 + 20 * math.cos(a), 22 + 20 * math.sin(a), 120 + 27 * math.cos(a), 22 + 27 * math.sin(a),
               stroke=GOLD_DARK, stroke_width=2.5, stroke_linecap="round") for a in [i * math.pi / 4 for i in range(8)]],
        blob("M98,24 L112,24 L116,222 L94,222Z", "#5aa0e6"),
        path("M102,40 L98,220 M108,40 L112,220", stroke="#3d7fc4", stroke_width=2),
        circle(105, 16, 6, fill="#f7f7f2", stroke=INK, stroke_width=2),
        tube("M105,222 L105,250 Q105,264 92,262", 6, "#8a5a3a", ow=2),
        ellipse(36, 272, 30, 6, fill="#8fd3ff", opacity=0.7),
        legs(28, 44, 222, 270, SKIN, shoes="#3b3150", width=8),
        blob("M14,230 Q12,150 20,140 L52,140 Q60,150 58,230Z", "#7fa6c9"),
        tube("M52,150 Q76,168 94,174", 7, "#7fa6c9"), hand(95, 176, 5.5),
        hair(35, 106, 23, "long", "#2e3c5c"),
        head(35, 108, 21, eye="worried", mouth_="wavy"),
        path("M20,92 L18,110 M30,90 L28,104 M46,92 L48,108", stroke="#2e3c5c", stroke_width=3, stroke_linecap="round"),
        *drops,
    ]


@passenger(26, ["X.X", "XXX", "XXX", "X.X"], "#ffe7dd")
def commute_warrior(doc):
    gi = "#f7f4ea"
    return [
        tube("M60,124 Q36,90 36,44", 16, SKIN_TAN), tube("M150,124 Q174,90 174,44", 16, SKIN_TAN),
        circle(36, 34, 16, fill=SKIN_TAN, stroke=INK, stroke_width=3),
        circle(174, 34, 16, fill=SKIN_TAN, stroke=INK, stroke_width=3),
        path("M26,30 L46,30 M164,30 L184,30", stroke=INK, stroke_width=2),
        tube("M60,200 Q44,230 38,266", 16, gi), tube("M150,200 Q166,230 172,266", 16, gi),
        blob("M30,272 Q38,262 50,270Z", SKIN_TAN), blob("M160,270 Q172,262 180,272Z", SKIN_TAN),
        blob("M24,206 Q18,136 54,118 Q105,104 156,118 Q192,136 186,206Z", gi),
        path("M78,120 L105,170 L132,120", fill="none", stroke="#d8d0c0", stroke_width=4),
        blob("M86,120 L105,160 L124,120Z", SKIN_TAN, sw=2),
        rect(24, 176, 162, 16, r=4, fill="#2b2b33", stroke=INK, stroke_width=2.5),
        head(105, 92, 25, skin=SKIN_TAN, eye="glare", mouth_="grin", cheeks=False),
        hair(105, 90, 25, "buzz", "#2e2a2a"),
        rect(78, 70, 54, 10, r=4, fill="#e8503f", stroke=INK, stroke_width=2.5),
        tube("M132,74 Q146,66 150,54", 6, "#e8503f", ow=2),
    ]


@passenger(27, ["XXXX", "X..X"], "#fdebf0")
def suplex_husband(doc):
    suit = "#4d5d8c"
    return [
        tube("M30,130 Q30,96 40,62", 13, mix(suit, INK, 0.15)), tube("M50,130 Q52,96 56,66", 13, mix(suit, INK, 0.15)),
        shoe(26, 134, 18, "#3b3150", flip=True), shoe(54, 134, 18, "#3b3150"),
        blob("M36,64 Q60,14 140,10 Q220,12 246,54 Q250,72 236,80 Q200,40 140,40 Q80,42 60,76Z", suit),
        tie(150, 40, 30, "#e8503f"),
        tube("M226,72 Q218,96 210,120", 8, suit), hand(208, 124, 6.5),
        tube("M246,70 Q262,96 268,122", 8, suit), hand(268, 126, 6.5),
        g(head(240, 104, 22, eye="happy", mouth_="grin"), hair(240, 102, 22, "side", "#3a302c"),
          transform="rotate(180 240 104)"),
        path("M120,60 q4,-6 8,0 q4,-6 8,0 q0,8 -8,12 q-8,-4 -8,-12Z", fill="#ff6f9f", stroke=INK, stroke_width=1.5),
        path("M160,70 q3,-5 6,0 q3,-5 6,0 q0,6 -6,9 q-6,-3 -6,-9Z", fill="#ff6f9f", stroke=INK, stroke_width=1.5),
    ]


@passenger("rare", ["XXXXXXX"] * 6, "#fff1c4")
def yokozuna(doc):
    rays = doc.radial([(0, "#fff8d8"), (1, "#ffd96a")])
    skin = "#ffd0b0"
    shide = [polygon([(x, 318), (x + 10, 318), (x + 4, 338), (x + 14, 338), (x + 6, 362), (x - 2, 340), (x + 6, 340)],
                     fill=WHITE, stroke=INK, stroke_width=2, stroke_linejoin="round") for x in (176, 232, 288)]
    return [
        rect(0, 0, 490, 420, fill=rays),
        *[polygon([(245, 210), (245 + 400 * math.cos(a - 0.08), 210 + 400 * math.sin(a - 0.08)),
                   (245 + 400 * math.cos(a + 0.08), 210 + 400 * math.sin(a + 0.08))], fill="#ffffff", opacity=0.35)
          for a in [i * math.pi / 8 for i in range(16)]],
        tube("M130,250 Q60,230 40,160", 44, skin), tube("M360,250 Q430,230 450,160", 44, skin),
        circle(38, 150, 26, fill=skin, stroke=INK, stroke_width=3.5), circle(452, 150, 26, fill=skin, stroke=INK,
                                                                             stroke_width=3.5),
        tube("M180,360 Q160,390 150,414", 56, skin), tube("M310,360 Q330,390 340,414", 56, skin),
        ellipse(245, 270, 170, 130, fill=skin, stroke=INK, stroke_width=4),
        ellipse(200, 230, 30, 16, fill="#ffb8a0", opacity=0.6), ellipse(290, 230, 30, 16, fill="#ffb8a0", opacity=0.6),
        circle(245, 300, 6, fill="#d89a80"),
        blob("M84,330 Q245,300 406,330 L400,380 Q245,356 90,380Z", "#3b3150"),
        blob("M96,312 Q245,278 394,312 Q396,328 392,338 Q245,306 98,338 Q94,328 96,312Z", WHITE, sw=3.5),
        path("M110,322 Q150,308 180,318 M200,310 Q240,300 270,308 M290,310 Q330,312 370,322", fill="none",
             stroke="#d8d0c0", stroke_width=4),
        *shide,
        head(245, 110, 64, skin=skin, eye="glare", mouth_="grin"),
        blob("M188,84 Q190,40 245,36 Q300,40 302,84 Q280,66 245,66 Q210,66 188,84Z", "#1f1b22"),
        ellipse(245, 34, 22, 12, fill="#1f1b22", stroke=INK, stroke_width=3),
        ellipse(245, 24, 12, 16, fill="#1f1b22", stroke=INK, stroke_width=3),
        sparkle(60, 60, 18, fill=WHITE), sparkle(430, 70, 16, fill=WHITE), sparkle(440, 380, 14, fill=WHITE),
        sparkle(50, 390, 12, fill=WHITE),
        text(440, 404, "横綱", 30, fill="#c0392b", stroke=WHITE, sw=5),
    ]


# ---- registration ---------------------------------------------------------------------

TEXT = re.compile(r'<text\b[^>]*?\bx="(-?[\d.]+)".*?</text>', re.S)


def mirror_figure(doc):
    """The drawing turned left to right, its writing still reading forwards: each text is
    turned back about its own anchor."""
    body = TEXT.sub(lambda m: g(m.group(0), transform=f"translate({2 * float(m.group(1)):g},0) scale(-1,1)"),
                    "".join(doc.body))
    doc.body = [g(body, transform=f"translate({doc.w},0) scale(-1,1)")]


def register():
    shapes = read_shapes(SHAPES.read_text(encoding="utf-8"))
    missing = set(DRAWINGS) ^ set(shapes)
    if missing:
        raise SystemExit(f"passengers.py: drawings and {SHAPES.name} differ on passengers {sorted(missing, key=str)}")
    for key, (name, rows) in shapes.items():
        drawn_rows, bg, fn = DRAWINGS[key]
        if drawn_rows != rows:
            raise SystemExit(f"passengers.py: passenger {key} ({name}) is drawn for {drawn_rows}, "
                             f"but {SHAPES.name} gives {rows}")
        piece = Piece(rows)
        group = "passengers-rare" if key == "rare" else f"passengers-{key // 10}"

        def picture(doc, p=piece, b=bg, f=fn):
            draw_passenger(doc, p, b, f(doc))

        def mirrored(doc, p=piece, b=bg, f=fn):
            draw_passenger(doc, p, b, f(doc))
            mirror_figure(doc)

        def highlight(doc, p=piece):
            draw_highlight(doc, p)

        deps = [SHAPES, PIECE_SOURCE]
        add(name, piece.w, piece.h, picture, group, deps)
        add(name.replace(".png", "_mir.png"), piece.w, piece.h, mirrored, group, deps)
        add(name.replace(".png", "_lgt.png"), piece.w, piece.h, highlight, group, deps)


register()
