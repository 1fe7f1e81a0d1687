"""The menus outside a round: area select panels, station buttons, train icons, the stage
window with its icons and items, and the particle of the result's star burst."""

import math

from kit import (BLUE, GOLD, GREEN, GREY, INK, INK_SOFT, LINES, NAVY_T, ORANGE, PAPER, RED, TRAINING, WHITE,
                 Tone, button_shape, clock, coin, empty_star, gold_star, label, mix, pill, plate, play_triangle,
                 sparkle, star, tick, train_front, train_side)
from people import head, hair
from registry import add, picture
from svg import circle, ctext, ellipse, g, line, path, polygon, rect

GOLD_TONE = Tone("#fff0a0", GOLD, "#c98a00")
PANEL_W, PANEL_H = 535, 179        # its transparent button is 533 x 177 at (1, 1)
STATION_W, STATION_H = 72, 58     # the map's outer stations stay inside a 576-point visible width


# ---- area select ---------------------------------------------------------------------

@picture("area_select/route_bg.jpg", 768, 1024, group="menus")
def route_background(doc):
    sky = doc.linear([(0, "#bfe6f7"), (0.6, "#e9f6ee"), (1, "#fff3dc")])
    doc.add(rect(0, 0, 768, 1024, fill=sky))
    grid = doc.pattern(48, 48, path("M0,0 L48,0 M0,0 L0,48", stroke="#ffffff", stroke_width=2, opacity=0.6))
    doc.add(rect(0, 0, 768, 1024, fill=grid))
    # faint rail lines of the four lines crossing the map
    for tone, d in zip([l.tone for l in LINES], (
            "M-20,300 C200,180 560,420 800,260", "M-20,520 C240,640 520,380 800,560",
            "M-20,720 C260,600 480,860 800,700", "M-20,900 C300,820 500,980 800,880")):
        doc.add(path(d, fill="none", stroke=tone.base, stroke_width=14, opacity=0.35, stroke_linecap="round"))
        doc.add(path(d, fill="none", stroke=WHITE, stroke_width=4, opacity=0.5, stroke_dasharray="2 22",
                     stroke_linecap="round"))
    for x, y, s in ((90, 140, 1.2), (600, 80, 1.0), (420, 200, 0.8)):
        doc.add(g(ellipse(x, y, 60 * s, 20 * s, fill=WHITE, opacity=0.85),
                  ellipse(x + 30 * s, y - 14 * s, 34 * s, 22 * s, fill=WHITE, opacity=0.85)))
    # the town along the bottom
    for i, x in enumerate(range(-20, 800, 64)):
        h = 60 + (i * 37) % 90
        col = ["#c6dcea", "#d7e6d2", "#ead9c8", "#d9d2ea"][i % 4]
        doc.add(rect(x, 1024 - h, 56, h + 4, r=6, fill=col, stroke="#b9c8d4", stroke_width=2))
        for wy in range(1024 - h + 12, 1014, 22):
            doc.add(rect(x + 10, wy, 12, 10, r=2, fill=WHITE, opacity=0.7),
                     rect(x + 32, wy, 12, 10, r=2, fill=WHITE, opacity=0.7))


def landmark(doc, key, tone):
    """A little scene for each line's panel, behind its train."""
    if key == "ya":     # the loop around the city centre
        return g(circle(316, 64, 40, fill="none", stroke=tone.base, stroke_width=10, opacity=0.55),
                 *[rect(290 + i * 14, 58 - i * 8, 11, 36 + i * 8, r=2, fill="#d8e6f0", stroke=INK_SOFT,
                        stroke_width=1.5) for i in range(4)])
    if key == "sa":     # the river and the houses of the north-west
        return g(path("M0,96 Q120,70 260,100 T520,90 L520,112 L0,112Z", fill="#bfe4f2"),
                 *[g(rect(x, 70, 34, 26, fill="#fff3dc", stroke=INK_SOFT, stroke_width=1.5),
                     polygon([(x - 4, 72), (x + 17, 54), (x + 38, 72)], fill=mix(tone.base, WHITE, 0.2),
                             stroke=INK_SOFT, stroke_width=1.5)) for x in (40, 110, 250)])
    if key == "ch":     # west to the mountains
        return g(polygon([(10, 106), (110, 22), (210, 106)], fill="#b7cfe0"),
                 polygon([(80, 47), (110, 22), (140, 47), (125, 44), (110, 52), (95, 44)], fill=WHITE),
                 polygon([(150, 106), (250, 46), (350, 106)], fill="#c8dccb"))
    if key == "so":     # the bridge over the river to the east
        return g(rect(0, 90, 380, 22, fill="#bfe4f2"),
                 path("M20,90 Q120,40 220,90", fill="none", stroke="#9aa9b8", stroke_width=6),
                 *[line(x, 90, x, 90 - 50 * math.sin(math.pi * (x - 20) / 200), stroke="#9aa9b8", stroke_width=2)
                   for x in range(40, 220, 20)])
    return g()


def route_panel(doc, line_):
    t = line_.tone
    w, h = PANEL_W, PANEL_H
    face = doc.linear([(0, mix(t.light, WHITE, 0.4)), (1, t.light)])
    doc.add(rect(4, 8, w - 6, h - 8, r=24, fill="#000000", opacity=0.15))
    doc.add(plate(0, 0, w - 2, h - 6, r=24, fill=face, sw=4))
    doc.add(landmark(doc, line_.key, t))
    doc.add(train_side(doc, 24, 96, 330, 56, t, cars=3))
    doc.add(rect(10, 158, 360, 6, r=3, fill=INK_SOFT))
    right = doc.linear([(0, mix(t.base, t.dark, 0.35)), (1, mix(t.base, t.dark, 0.7))])
    doc.add(rect(376, 8, w - 388, h - 22, r=18, fill=right))
    doc.add(ctext(190, 32, line_.name_en.upper(), 20, fill=mix(t.dark, INK, 0.3), weight="bold",
                  letter_spacing=3, opacity=0.8))


for line_ in LINES:
    add(f"area_select/route_{line_.key}.png", PANEL_W, PANEL_H, lambda doc, l_=line_: route_panel(doc, l_),
        group="menus")


@picture("area_select/r_st.png", 30, 30, group="menus")
def station_count_icon(doc):
    doc.add(rect(3, 3, 24, 18, r=4, fill=WHITE, stroke=INK, stroke_width=2.5),
            rect(3, 11, 24, 4, fill=GREEN.base), rect(13, 21, 4, 7, fill=INK))


@picture("area_select/r_star.png", 30, 30, group="menus")
def star_count_icon(doc):
    doc.add(gold_star(doc, 15, 16, 13, sw=2))


@picture("area_select/play_s_btn.png", 120, 40, group="menus")
def small_play_button(doc):
    doc.add(button_shape(doc, 0, 0, 120, 40, ORANGE))
    doc.add(play_triangle(28, 17, 10))
    doc.add(label(72, 17, "プレイ", 19, stroke=ORANGE.dark, sw=4))


# ---- line map pieces -------------------------------------------------------------------

def station_button(doc, tone):
    w, h = STATION_W, STATION_H
    face = doc.linear([(0, tone.light), (1, tone.base)])
    doc.add(rect(2, 4, w - 4, h - 4, r=16, fill="#000000", opacity=0.2))
    doc.add(rect(2, 2, w - 4, h - 6, r=16, fill=face, stroke=INK, stroke_width=3))
    doc.add(rect(6, 6, w - 12, 10, r=5, fill=WHITE, opacity=0.35))
    doc.add(rect(7, h - 24, w - 14, 16, r=8, fill=mix(tone.dark, INK, 0.3), opacity=0.55))


for line_ in LINES:
    add(f"stage_select/{line_.key}_bg.png", STATION_W, STATION_H, lambda doc, t=line_.tone: station_button(doc, t),
        group="menus")
add("stage_select/st_g_bg.png", STATION_W, STATION_H, lambda doc: station_button(doc, GREY), group="menus")
add("tutorial/pr_bg.png", STATION_W, STATION_H, lambda doc: station_button(doc, TRAINING.tone), group="menus")


@picture("stage_select/st_star00.png", 18, 18, group="menus")
def small_star_empty(doc):
    doc.add(empty_star(9, 9.5, 8, sw=1.6, fill="#f2ece2"))


@picture("stage_select/st_star01.png", 18, 18, group="menus")
def small_star_won(doc):
    doc.add(gold_star(doc, 9, 9.5, 8.5, sw=1.6, shine=False))


# Over the station's stars (a new station has none yet), under its name, at rest; its
# letters readable on a small phone.
@picture("stage_select/st_new.png", 76, 30, group="menus")
def new_badge(doc):
    doc.add(pill(2, 2, 72, 26, fill=RED.base, stroke=WHITE, stroke_width=3))
    doc.add(ctext(38, 15.5, "NEW", 22, fill=WHITE, weight="bold"))


def train_icon(doc, tone):
    doc.add(ellipse(30, 60, 22, 4, fill="#000000", opacity=0.2))
    doc.add(train_front(doc, 30, 4, 48, 56, tone))


for line_ in LINES:
    add(f"stage_select/icon_{line_.key}.png", 60, 64, lambda doc, t=line_.tone: train_icon(doc, t), group="menus")
add("tutorial/icon_pr.png", 60, 64, lambda doc: train_icon(doc, TRAINING.tone), group="menus")


# ---- stage window ----------------------------------------------------------------------

@picture("stage_select/st_play_bg.png", 540, 720, group="menus")
def stage_window(doc):
    w, h = doc.w, doc.h
    doc.add(rect(4, 5, w - 6, h - 5, r=30, fill="#000000", opacity=0.18))
    doc.add(plate(0, 0, w - 2, h - 3, r=30, fill=PAPER, sw=5))
    band = doc.linear([(0, NAVY_T.light), (1, NAVY_T.base)])
    doc.add(path(f"M7,130 L7,37 Q7,7 37,7 L{w - 39},7 Q{w - 9},7 {w - 9},37 L{w - 9},130Z", fill=band))
    doc.add(rect(7, 124, w - 16, 8, fill=mix(NAVY_T.base, INK, 0.3)))
    doc.add(circle(64, 68, 44, fill=WHITE, opacity=0.18))
    doc.add(train_front(doc, 64, 30, 58, 72, BLUE))
    # soft bands behind the sections
    doc.add(rect(18, 214, w - 38, 124, r=16, fill="#f6f0e4"))
    doc.add(rect(18, 540, w - 38, 164, r=16, fill="#f6f0e4"))


@picture("stage_select/time_icon.png", 44, 44, group="menus")
def time_icon(doc):
    doc.add(clock(doc, 22, 22, 19))


@picture("stage_select/star_icon.png", 44, 44, group="menus")
def stage_star_icon(doc):
    doc.add(gold_star(doc, 22, 23, 20, sw=2.5))


@picture("stage_select/coin.png", 44, 44, group="menus")
def coin_icon(doc):
    doc.add(coin(doc, 22, 21, 19))


@picture("stage_select/check.png", 46, 46, group="menus")
def check_mark(doc):
    doc.add(tick(23, 23, 20))


def item_frame(doc, tone):
    doc.add(rect(3, 6, 104, 58, r=14, fill="#000000", opacity=0.15))
    doc.add(rect(3, 3, 104, 58, r=14, fill=mix(tone.light, WHITE, 0.4), stroke=INK, stroke_width=3.5))
    doc.add(rect(9, 9, 92, 12, r=6, fill=WHITE, opacity=0.5))


# Short enough that the two caption lines under each item stay inside the stage window.
@picture("stage_select/item_00.png", 110, 68, group="menus")
def item_time(doc):
    item_frame(doc, BLUE)
    doc.add(clock(doc, 36, 33, 19))
    doc.add(label(78, 35, "+30", 21, fill=BLUE.base, stroke=WHITE, sw=5))


@picture("stage_select/item_01.png", 110, 68, group="menus")
def item_score(doc):
    item_frame(doc, ORANGE)
    doc.add(gold_star(doc, 32, 33, 18, sw=2.5))
    doc.add(label(76, 35, "×1.5", 21, fill=ORANGE.dark, stroke=WHITE, sw=5))


@picture("stage_select/item_02.png", 110, 68, group="menus")
def item_rare(doc):
    item_frame(doc, GOLD_TONE)
    doc.add(circle(55, 34, 24, fill="#fff3b0", opacity=0.8))
    for a in range(0, 360, 45):
        x, y = 55 + 28 * math.cos(math.radians(a)), 34 + 24 * math.sin(math.radians(a))
        doc.add(line(55, 34, x, y, stroke="#ffd23a", stroke_width=4, opacity=0.6))
    doc.add(head(55, 33, 16, skin="#ffd0b0", eye="glare", mouth_="grin", cheeks=True))
    doc.add(hair(55, 31, 16, "buzz", "#1f1b22"))
    doc.add(ellipse(55, 17, 7, 4, fill="#1f1b22"))
    doc.add(sparkle(20, 18, 7, fill=WHITE), sparkle(90, 50, 6, fill=WHITE))
    doc.add(label(86, 17, "レア", 14, fill=RED.base, stroke=WHITE, sw=4))



# ---- the result's star burst ------------------------------------------------------------

@picture("particle/star.png", 32, 32, group="menus")
def particle_star(doc):
    glow = doc.radial([(0, WHITE, 1), (0.4, "#fff3a0", 0.9), (1, "#ffd23a", 0)])
    doc.add(circle(16, 16, 16, fill=glow))
    doc.add(star(16, 16.5, 11, fill=WHITE, stroke="#fff3a0", sw=1.5, r_in=4.5))

