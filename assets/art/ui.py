"""Buttons, windows and the pieces of the result, pause, settings and status-bar screens."""

from kit import (BLUE, GOLD, GREEN, GREY, INK, NAVY_T, ORANGE, PAPER, PINK, RED, WHITE, button,
                 button_shape, coin, empty_star, gold_star, label, mix, pill, plate, play_triangle, sparkle,
                 star)
from registry import add, picture
from svg import circle, ctext, ellipse, g, path, rect, text

BTN_W, BTN_H = 230, 70     # two side by side fit 576 points; 120 above the bottom they clear the pause window


def gear(cx, cy, r):
    teeth = [rect(cx - r * 0.22, cy - r * 1.05, r * 0.44, r * 0.5, r=r * 0.1, fill=WHITE,
                  transform=f"rotate({a} {cx} {cy})") for a in range(0, 360, 45)]
    return g(*teeth, circle(cx, cy, r * 0.78, fill=WHITE), circle(cx, cy, r * 0.32, fill=BLUE.base))


def star_icon(cx, cy, r):
    return star(cx, cy, r, fill="#fff3a0", stroke=WHITE, sw=r * 0.15)


def play_icon(cx, cy, r):
    return g(circle(cx, cy, r, fill=WHITE), play_triangle(cx + r * 0.08, cy, r * 0.75, fill=ORANGE.base))


def arrow_left(cx, cy, r):
    return path(f"M{cx + r * 0.5},{cy - r * 0.8} L{cx - r * 0.5},{cy} L{cx + r * 0.5},{cy + r * 0.8}", fill="none",
                stroke=WHITE, stroke_width=r * 0.45, stroke_linecap="round", stroke_linejoin="round")


BUTTONS = [
    ("result/retry_btn.png", "もう一度", ORANGE, None),
    ("result/ok_btn.png", "OK", GREEN, None),
    ("setting/map_return_btn.png", "マップへ", BLUE, None),
    ("setting/resume_btn.png", "再開する", GREEN, None),
    ("stage_select/cancel_btn.png", "やめる", GREY, None),
    ("stage_select/play_btn.png", "出発!", GREEN, None),
    ("stage_select/close_btn.png", "閉じる", GREY, None),
    ("stage_select/ad_cancel_btn.png", "やめる", GREY, None),
    ("stage_select/ad_play_btn.png", "動画を見る", ORANGE, play_icon),
    ("title/close_btn.png", "閉じる", GREY, None),
    ("title/desc_btn.png", "詳しく見る", BLUE, None),
    ("title/review_btn.png", "レビュー", ORANGE, star_icon),
]
for path_, caption, tone, icon in BUTTONS:
    add(path_, BTN_W, BTN_H, lambda doc, c=caption, t=tone, i=icon: button(doc, doc.w, doc.h, c, t, icon=i,
                                                                            size=31), group="ui")


# The title's buttons stand over its platform people: kept small so they hide few of them.
@picture("title/start_btn.png", 250, 82, group="ui")
def start_button(doc):
    button(doc, doc.w, doc.h, "スタート", GREEN, size=40)


@picture("title/config_btn.png", 180, 58, group="ui")
def config_button(doc):
    button(doc, doc.w, doc.h, "設定", BLUE, size=27, icon=gear)


# ---- share buttons --------------------------------------------------------------------

def bird(cx, cy, r, fill=WHITE):
    """A round little bird of our own for the tweet button."""
    return g(
        ellipse(cx, cy + r * 0.1, r * 0.62, r * 0.5, fill=fill),
        circle(cx + r * 0.35, cy - r * 0.3, r * 0.32, fill=fill),
        path(f"M{cx + r * 0.6},{cy - r * 0.38} L{cx + r * 0.92},{cy - r * 0.3} L{cx + r * 0.6},{cy - r * 0.16}Z",
             fill="#ffd24a"),
        path(f"M{cx - r * 0.5},{cy} Q{cx - r * 0.95},{cy - r * 0.2} {cx - r * 0.9},{cy - r * 0.55} "
             f"Q{cx - r * 0.5},{cy - r * 0.35} {cx - r * 0.2},{cy - r * 0.05}Z", fill=fill),
        circle(cx + r * 0.42, cy - r * 0.36, r * 0.07, fill="#1d6fa5"),
    )


def bubble(cx, cy, r, fill=WHITE):
    return g(ellipse(cx, cy - r * 0.05, r * 0.95, r * 0.72, fill=fill),
             path(f"M{cx - r * 0.3},{cy + r * 0.5} L{cx - r * 0.45},{cy + r * 0.95} L{cx + r * 0.1},{cy + r * 0.6}Z",
                  fill=fill))


SNS = [
    ("tw", BLUE, lambda cx, cy, r: bird(cx, cy, r)),
    ("fb", NAVY_T, lambda cx, cy, r: text(cx + r * 0.08, cy + r * 0.62, "f", r * 1.8, fill=WHITE,
                                          family="DejaVu Sans", weight="bold")),
    ("line", GREEN, lambda cx, cy, r: g(bubble(cx, cy, r),
                                        ctext(cx, cy - r * 0.05, "LINE", r * 0.52, fill=GREEN.dark,
                                              weight="bold"))),
]


def sns_button(doc, tone, mark):
    w, h = doc.w, doc.h
    doc.add(button_shape(doc, 0, 0, w, h, tone, r=h * 0.3))
    doc.add(mark(w / 2, (h - max(4, h * 0.09)) / 2, min(w, h) * 0.34))


for i, (key, tone, mark) in enumerate(SNS):
    add(f"title/t_sns0{i}.png", 64, 64, lambda doc, t=tone, m=mark: sns_button(doc, t, m), group="ui")
    add(f"sns/{key}.png", 66, 50, lambda doc, t=tone, m=mark: sns_button(doc, t, m), group="ui")


# ---- result window ---------------------------------------------------------------------

@picture("result/result_hdr.png", 540, 100, group="ui")
def result_header(doc):
    w, h = doc.w, doc.h
    for sx in (0, 1):
        x0 = 6 if sx == 0 else w - 6
        d = 1 if sx == 0 else -1
        doc.add(path(f"M{x0},{30} L{x0 + d * 70},{30} L{x0 + d * 70},{h - 14} L{x0},{h - 14} L{x0 + d * 22},{(h + 16) / 2}Z",
                     fill=ORANGE.dark, stroke=INK, stroke_width=4, stroke_linejoin="round"))
    face = doc.linear([(0, ORANGE.light), (1, ORANGE.base)])
    doc.add(rect(50, 8, w - 100, h - 30, r=16, fill=face, stroke=INK, stroke_width=4))
    doc.add(rect(66, 16, w - 132, 14, r=7, fill=WHITE, opacity=0.35))
    doc.add(label(w / 2, (h - 22) / 2 + 4, "リザルト", 46, stroke=ORANGE.dark, sw=8))
    doc.add(sparkle(96, 40, 10), sparkle(w - 96, 40, 10))


@picture("result/result_bg.png", 540, 230, group="ui")
def result_background(doc):
    doc.add(rect(4, 8, 532, 220, r=28, fill="#000000", opacity=0.15))
    doc.add(plate(0, 0, 540, 226, r=28, fill=PAPER, sw=5))
    doc.add(rect(12, 12, 516, 202, r=20, fill="none", stroke=mix(GOLD, WHITE, 0.3), stroke_width=3))


def stamp(doc, caption, tone, size):
    w, h = doc.w, doc.h
    doc.add(rect(8, 6, w - 16, h - 12, r=(h - 12) / 2, fill=WHITE, stroke=tone.dark, stroke_width=6))
    doc.add(rect(16, 14, w - 32, h - 28, r=(h - 28) / 2, fill="none", stroke=tone.base, stroke_width=3,
                 stroke_dasharray="10 6"))
    doc.add(label(w / 2, h / 2, caption, size, fill=tone.base, stroke=WHITE, sw=size * 0.2))


@picture("result/success.png", 320, 92, group="ui")
def success_stamp(doc):
    stamp(doc, "大成功!", RED, 58)
    doc.add(sparkle(40, 24, 11, fill=GOLD), sparkle(286, 70, 9, fill=GOLD))


@picture("result/failed.png", 320, 92, group="ui")
def failed_stamp(doc):
    stamp(doc, "ざんねん…", BLUE, 52)


@picture("result/star00_l.png", 63, 60, group="ui")
def big_star_frame(doc):
    doc.add(empty_star(31.5, 32, 29, sw=3.5))


@picture("result/star01_l.png", 63, 60, group="ui")
def big_star(doc):
    doc.add(gold_star(doc, 31.5, 32, 29, sw=3.5))


@picture("result/star_g_l.png", 63, 60, group="ui")
def big_star_grey(doc):
    doc.add(star(31.5, 32, 29, fill="#8d939b", stroke="#5d6570", sw=3.5))


# ---- pause and settings ---------------------------------------------------------------

def switch(doc, on):
    w, h = doc.w, doc.h
    tone = GREEN if on else GREY
    doc.add(pill(3, 5, w - 6, h - 8, fill=tone.dark))
    doc.add(pill(3, 3, w - 6, h - 10, fill=tone.base, stroke=INK, stroke_width=4))
    knob_x = w - h / 2 - 2 if on else h / 2 + 2
    doc.add(circle(knob_x, h / 2 - 2, h / 2 - 9, fill=WHITE, stroke=INK, stroke_width=3))
    doc.add(label(w / 2 - 16 if on else w / 2 + 16, h / 2 - 2, "ON" if on else "OFF", 26, stroke=tone.dark,
                  sw=5))


@picture("setting/sound_btn00.png", 160, 70, group="ui")
def switch_on(doc):
    switch(doc, True)


@picture("setting/sound_btn01.png", 160, 70, group="ui")
def switch_off(doc):
    switch(doc, False)


# ---- status bar of the menus ----------------------------------------------------------

@picture("header/coin_bg.png", 250, 70, group="ui")
def coin_plate(doc):
    doc.add(pill(2, 6, 246, 62, fill="#000000", opacity=0.2))
    doc.add(pill(2, 2, 246, 62, fill=mix(NAVY_T.base, INK, 0.3), stroke=INK, stroke_width=4))
    doc.add(pill(10, 9, 230, 14, fill=WHITE, opacity=0.12))
    doc.add(coin(doc, 36, 33, 22))


@picture("header/back_btn.png", 84, 64, group="ui")
def back_button(doc):
    doc.add(button_shape(doc, 0, 0, 84, 64, PINK, r=22))
    doc.add(arrow_left(42, 29, 18))


@picture("header/ad_play.png", 66, 66, group="ui")
def movie_button(doc):
    doc.add(button_shape(doc, 0, 0, 66, 66, ORANGE, r=33))
    doc.add(play_triangle(35, 29, 20))


@picture("header/ad_txt.png", 134, 44, group="ui")
def movie_caption(doc):
    doc.add(pill(2, 2, 130, 40, fill=WHITE, stroke=ORANGE.dark, stroke_width=3))
    doc.add(ctext(67, 22, "動画でコイン", 19, fill=ORANGE.dark, weight="bold"))

