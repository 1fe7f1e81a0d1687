"""The splash, the loading screen, the tutorial's finger and arrow, and the share picture."""

import math

from kit import (BLUE, GOLD, INK, INK_SOFT, LINES, ORANGE, PAPER, RED, WHITE, caption_pill, label, mix, pill,
                 plate, sparkle, train_front, train_side)
from people import hair, head
from registry import picture
from svg import circle, ctext, ellipse, path, polygon, rect


@picture("splash.png", 768, 1024, group="misc")
def splash(doc):
    doc.add(rect(0, 0, 768, 1024, fill=WHITE))
    doc.add(circle(384, 440, 150, fill=mix(ORANGE.light, WHITE, 0.5)))
    doc.add(train_front(doc, 384, 330, 190, 220, ORANGE))
    doc.add(ctext(384, 660, "Tsumekomi Train", 52, fill=INK, weight="bold"))
    doc.add(ctext(384, 716, "ツメコミ トレイン", 28, fill=INK_SOFT, weight="bold", letter_spacing=6))
    for i, l_ in enumerate(LINES):
        doc.add(rect(234 + i * 75, 760, 75, 10, fill=l_.tone.base))


# ---- loading --------------------------------------------------------------------------

@picture("loading/loading_bg.jpg", 768, 1024, group="misc")
def loading_background(doc):
    bg = doc.linear([(0, "#fff3dc"), (1, "#ffe2c2")])
    doc.add(rect(0, 0, 768, 1024, fill=bg))
    dots = doc.pattern(40, 40, circle(20, 20, 4, fill="#ffffff", opacity=0.6))
    doc.add(rect(0, 0, 768, 1024, fill=dots))
    doc.add(ellipse(384, 640, 300, 220, fill="#ffffff", opacity=0.55))
    for i in range(16):
        a = math.pi * 2 * i / 16
        doc.add(polygon([(384, 640), (384 + 600 * math.cos(a - 0.09), 640 + 600 * math.sin(a - 0.09)),
                         (384 + 600 * math.cos(a + 0.09), 640 + 600 * math.sin(a + 0.09))], fill="#ffffff",
                        opacity=0.18))
    doc.add(rect(0, 880, 768, 144, fill="#f3c9a0", opacity=0.5))
    for x in range(0, 768, 96):
        doc.add(rect(x, 880, 4, 144, fill="#e8b88a", opacity=0.6))


@picture("loading/board.png", 610, 150, group="misc")
def loading_board(doc):
    """The sign frame the header hangs in; below it a departure board's running text."""
    w, h = doc.w, doc.h
    doc.add(rect(0, 0, w, h, r=14, fill="#4b5260", stroke=INK, stroke_width=4))
    doc.add(rect(10, h - 44, w - 20, 34, r=6, fill="#1f2230"))
    dots = doc.pattern(4, 4, circle(2, 2, 0.9, fill="#3a3f52"))
    doc.add(rect(10, h - 44, w - 20, 34, r=6, fill=dots))
    doc.add(ctext(w / 2, h - 27, "まもなく 電車が まいります", 20, fill="#ffa028", weight="bold", letter_spacing=4))


@picture("loading/loading_txt.png", 110, 28, group="misc")
def loading_caption(doc):
    caption_pill(doc, "LOADING")


@picture("loading/loading_bar.png", 420, 18, group="misc")
def loading_bar(doc):
    fill = doc.linear([(0, "#8fdc7c"), (1, "#3fb257")], x2=1, y2=0)
    doc.add(rect(0, 0, 420, 18, r=9, fill=fill, stroke=mix("#3fb257", INK, 0.3), stroke_width=2))
    doc.add(rect(8, 3, 404, 5, r=2.5, fill="#ffffff", opacity=0.6))


@picture("loading/desc_frame.png", 540, 220, group="misc")
def description_card(doc):
    doc.add(rect(4, 8, 534, 210, r=24, fill="#000000", opacity=0.15))
    doc.add(plate(0, 0, 538, 214, r=24, fill=PAPER, sw=5))
    doc.add(rect(14, 14, 510, 186, r=16, fill="none", stroke="#f1dcc0", stroke_width=3, stroke_dasharray="10 8"))
    doc.add(pill(196, -1, 148, 28, fill=ORANGE.base, stroke=INK, stroke_width=3))
    doc.add(ctext(270, 13, "乗客ファイル", 16, fill=WHITE, weight="bold"))


# ---- tutorial -------------------------------------------------------------------------

@picture("tutorial/finger.png", 120, 150, group="misc")
def finger(doc):
    """A pointing hand whose fingertip is the picture's top-right corner (where it is placed)."""
    doc.add(path("M30,150 L30,96 Q30,78 46,74 L74,70 L96,10 Q104,-4 116,4 Q124,12 118,26 L100,80 Q118,84 118,104 "
                 "L116,150Z", fill=WHITE, stroke=INK, stroke_width=5, stroke_linejoin="round"),
            path("M60,76 Q64,96 56,104 M78,80 Q82,100 74,108 M96,84 Q100,104 92,112", fill="none", stroke="#c9ced6",
                 stroke_width=4, stroke_linecap="round"),
            rect(26, 126, 94, 24, r=6, fill=BLUE.base, stroke=INK, stroke_width=5))


@picture("tutorial/arrow.png", 64, 80, group="misc")
def arrow(doc):
    """Points down; its tip is the middle of the bottom edge (the arrow's anchor)."""
    face = doc.linear([(0, "#ff9a7a"), (1, RED.base)])
    doc.add(path("M20,4 L44,4 Q48,4 48,8 L48,40 L60,40 Q64,42 61,46 L34,77 Q32,79 30,77 L3,46 Q0,42 4,40 L16,40 "
                 "L16,8 Q16,4 20,4Z", fill=face, stroke=INK, stroke_width=4, stroke_linejoin="round"))
    doc.add(rect(22, 10, 8, 26, r=4, fill=WHITE, opacity=0.5))


# ---- the share picture ---------------------------------------------------------------------

@picture("sns/sns.png", 600, 315, group="misc")
def share_picture(doc):
    w, h = doc.w, doc.h
    bg = doc.linear([(0, "#ffe8a8"), (1, "#ffc46b")])
    doc.add(rect(0, 0, w, h, fill=bg))
    for i in range(18):
        a = math.pi * 2 * i / 18
        doc.add(polygon([(w / 2, 150), (w / 2 + 500 * math.cos(a - 0.08), 150 + 500 * math.sin(a - 0.08)),
                         (w / 2 + 500 * math.cos(a + 0.08), 150 + 500 * math.sin(a + 0.08))], fill=WHITE,
                        opacity=0.25))
    doc.add(train_side(doc, 40, 150, 520, 130, LINES[0].tone, cars=2, face=False))
    faces = [("happy", "grin", "#3a302c", "short"), ("glare", "teeth", "#1c1a24", "pompadour"),
             ("sleep", "smile", "#4b5fa8", "buzz"), ("sparkle", "smile", "#2a2420", "side"),
             ("smug", "smirk", "#3a2a22", "bob"), ("dizzy", "grin", "#3a302c", "side")]
    for i, (eye, mouth, hc, style) in enumerate(faces):
        x = 90 + i * 84
        doc.add(head(x, 190, 24, eye=eye, mouth_=mouth), hair(x, 188, 24, style, hc))
    doc.add(label(w / 2, 70, "ツメコミ", 78, fill="#ff8a1f", stroke=INK, sw=12))
    doc.add(label(w / 2, 126, "乗客をピタッとスッキリ詰め込もう!", 26, fill=WHITE, stroke=INK, sw=6))
    doc.add(sparkle(70, 40, 14, fill=WHITE), sparkle(540, 110, 12, fill=WHITE), sparkle(520, 30, 8, fill=GOLD))

