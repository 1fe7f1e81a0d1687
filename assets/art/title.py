"""The title screen: a platform and a train whose doors open on the logo, with the people who
wait there. Sizes follow the title's layout on 768 x 1024 (y up): the station roof on top, the
hanging board 15 points into it, the train's upper body, the doors down to the platform."""

from kit import GOLD, INK, INK_SOFT, LINES, ORANGE, WHITE, label, mix, sparkle, star
from people import SKIN, blob, cap, cat, glasses, hair, hand, head, shoe, torso, tube, zzz
from registry import add, picture
from round_screen import door, platform_floor
from svg import circle, ctext, ellipse, g, path, rect, text

CEILING_H = 60          # station roof
BOARD_W, BOARD_H = 560, 110
TRAIN_TOP_H = 150       # the train's upper body; the doors hang from its lower edge (874)
DOOR_H = 494            # 874 down under the platform's top edge (400)
PUZZLE_W, PUZZLE_H = 768, 650
PLATFORM_H = 400


@picture("title/title_bg.jpg", 768, 1024, group="title")
def title_background(doc):
    sky = doc.linear([(0, "#8fd3f5"), (0.7, "#d9f1fb"), (1, "#fff6e0")])
    doc.add(rect(0, 0, 768, 1024, fill=sky))
    doc.add(circle(620, 260, 60, fill="#fff3b0", opacity=0.9), circle(620, 260, 90, fill="#fff3b0", opacity=0.3))
    for i, x in enumerate(range(-10, 800, 52)):
        h = 90 + (i * 53) % 160
        doc.add(rect(x, 560 - h, 46, h + 300, r=4, fill=["#b7d3e6", "#c6dcea", "#aac8de"][i % 3]))
        for wy in range(560 - h + 14, 560, 24):
            doc.add(rect(x + 8, wy, 10, 12, r=2, fill=WHITE, opacity=0.6),
                     rect(x + 28, wy, 10, 12, r=2, fill=WHITE, opacity=0.6))
    for x, y in ((150, 170), (420, 120)):
        doc.add(ellipse(x, y, 70, 22, fill=WHITE, opacity=0.9), ellipse(x + 34, y - 16, 40, 24, fill=WHITE,
                                                                         opacity=0.9))


def seated_person(x, seat_y, colour, hair_c, face="dot", mouth="smile", look=0):
    """A passenger sitting on the far bench, seen past the logo's sides."""
    return g(tube(f"M{x - 9},{seat_y} L{x - 9},{seat_y + 52} M{x + 9},{seat_y} L{x + 9},{seat_y + 52}", 11, "#4b4f66"),
             torso(x - 24, seat_y - 62, 48, 70, colour, r=16),
             head(x, seat_y - 84, 22, eye=face, mouth_=mouth, look=(look, 0)),
             hair(x, seat_y - 86, 22, "short", hair_c))


def interior(doc, tone, v):
    w, h = PUZZLE_W, PUZZLE_H
    wall = doc.linear([(0, "#fbf6ee"), (1, "#efe5d6")])
    parts = []
    # the far wall with its windows cut out: the city of title_bg.jpg shows through them
    holes = [f"M{x},{236} h190 a18,18 0 0 1 18,18 v120 a18,18 0 0 1 -18,18 h-190 a18,18 0 0 1 -18,-18 v-120 "
             f"a18,18 0 0 1 18,-18Z" for x in (40, 290, 540)]
    parts.append(path(f"M0,0 H{w} V{h} H0Z " + " ".join(holes), fill=wall, fill_rule="evenodd"))
    for x in (40, 290, 540):
        parts.append(rect(x - 18, 236, 226, 156, r=18, fill="none", stroke="#cfd5dd", stroke_width=6))
    parts.append(rect(0, 0, w, 150, fill="#f2ece2"))
    # luggage rack with the sleeper's place, then the strap rail
    parts.append(rect(0, 196, w, 10, r=5, fill="#c9ced6", stroke="#aab1bb", stroke_width=2))
    for x in range(20, w, 24):
        parts.append(rect(x, 206, 3, 14, fill="#c9ced6"))
    parts.append(rect(0, 222, w, 6, r=3, fill="#c9ced6"))
    for x in range(60, w, 90):
        parts += [rect(x - 2, 228, 4, 26, fill=mix(tone.base, WHITE, 0.2)),
                  circle(x, 262, 10, fill="none", stroke="#f4f4f4", stroke_width=5),
                  circle(x, 262, 10, fill="none", stroke="#b8bec7", stroke_width=1.5)]
    parts.append(rect(0, 404, w, 12, fill=mix(tone.base, WHITE, 0.3)))
    seat = doc.linear([(0, mix(tone.base, WHITE, 0.2)), (1, mix(tone.base, tone.dark, 0.25))])
    for x in range(-20, w, 262):
        parts += [rect(x, 440, 240, 56, r=18, fill=seat, stroke=mix(tone.dark, INK, 0.3), stroke_width=3),
                  rect(x + 6, 492, 228, 32, r=12, fill=mix(tone.base, tone.dark, 0.2),
                       stroke=mix(tone.dark, INK, 0.3), stroke_width=3)]
    parts.append(rect(0, 540, w, h - 540, fill="#d4c8b6"))
    parts.append(rect(0, 540, w, 6, fill="#bfb29e"))
    # passengers on the far bench, a different pair on each variant
    palette = ["#ff9f7a", "#8fd0ff", "#b58fe0", "#8fdc7c", "#ffd45a", "#ff8fb8"]
    hairs = ["#3a302c", "#5a4030", "#2e2a2a", "#8a6a4a"]
    faces = [("sleep", "o"), ("happy", "smile"), ("dot", "smile"), ("smug", "smirk")]
    for k, x in enumerate((150, 205, 565)):
        face, mouth = faces[(k + v) % 4]
        parts.append(seated_person(x, 488, palette[(k * 2 + v) % 6], hairs[(k + v) % 4], face, mouth,
                                   0.6 if x < 384 else -0.6))
    doc.add(g(*parts))


for v, line_ in enumerate(LINES):
    add(f"title/puzzule_bg{v}.png", PUZZLE_W, PUZZLE_H, lambda doc, t=line_.tone, v_=v: interior(doc, t, v_),
        group="title")
    add(f"title/door_l{v}.png", 384, DOOR_H, lambda doc, t=line_.tone: door(doc, t, True), group="title")
    add(f"title/door_r{v}.png", 384, DOOR_H, lambda doc, t=line_.tone: door(doc, t, False), group="title")


def train_top(doc, tone):
    w, h = doc.w, doc.h
    body = doc.linear([(0, "#f4f6f9"), (1, "#d9dfe7")])
    doc.add(rect(0, 0, w, h, fill=body))
    doc.add(rect(0, 0, w, 70, fill="#aeb6c1"))
    doc.add(rect(0, 70, w, 10, fill="#8e97a3"))
    doc.add(rect(0, 96, w, 26, fill=tone.base), rect(0, 96, w, 5, fill=tone.light, opacity=0.8))
    doc.add(rect(0, h - 8, w, 8, fill="#8e97a3"))
    for x in (30, 650):
        doc.add(rect(x, 84, 88, 44, r=8, fill="#2b2b33", stroke=INK, stroke_width=3))
        doc.add(ctext(x + 44, 106, "ツメコミ", 16, fill="#ffa028", weight="bold"))


for v, line_ in enumerate(LINES):
    add(f"title/t_ceiling{v}.png", 768, TRAIN_TOP_H, lambda doc, t=line_.tone: train_top(doc, t), group="title")


@picture("title/ceiling.png", 768, CEILING_H, group="title")
def station_roof(doc):
    steel = doc.linear([(0, "#6b7280"), (1, "#4b5260")])
    doc.add(rect(0, 0, 768, CEILING_H, fill=steel))
    doc.add(rect(0, CEILING_H - 8, 768, 8, fill="#3b4150"))
    for x in range(40, 768, 120):
        doc.add(rect(x, 14, 70, 12, r=6, fill="#fffbe6"), rect(x - 6, 30, 82, 4, fill="#3b4150"))


@picture("title/board.png", BOARD_W, BOARD_H, group="title")
def station_sign(doc):
    """The hanging station sign; a house ad covers its middle when there is one."""
    w, h = BOARD_W, BOARD_H
    doc.add(rect(60, 0, 6, 20, fill="#5d6570"), rect(w - 66, 0, 6, 20, fill="#5d6570"))
    doc.add(rect(4, 16, w - 8, h - 20, r=12, fill=WHITE, stroke=INK, stroke_width=4))
    doc.add(rect(8, h - 36, w - 16, 14, fill=ORANGE.base))
    for i, l_ in enumerate(LINES):
        doc.add(rect(8 + i * (w - 16) / 4, h - 22, (w - 16) / 4, 10, fill=l_.tone.base))
    doc.add(ctext(w / 2, 46, "つめこみ", 36, fill=INK, weight="bold", letter_spacing=8))
    doc.add(ctext(w / 2, 70, "TSUMEKOMI", 13, fill=INK_SOFT, weight="bold", letter_spacing=4))
    doc.add(ctext(70, 82, "← すしづめ", 14, fill=INK_SOFT, weight="bold"),
            ctext(w - 70, 82, "ぎゅうぎゅう →", 14, fill=INK_SOFT, weight="bold"))


@picture("title/logo.png", 540, 250, group="title")
def logo(doc):
    w = doc.w
    doc.add(ellipse(w / 2, 150, 250, 88, fill=WHITE, stroke=INK, stroke_width=6))
    doc.add(ellipse(w / 2, 150, 236, 74, fill="none", stroke=ORANGE.base, stroke_width=5, stroke_dasharray="16 10"))
    doc.add(label(w / 2, 48, "電車パズル", 34, fill=WHITE, stroke=INK, sw=8))
    face = doc.linear([(0, "#ffd45a"), (1, "#ff8a1f")])
    for i, ch in enumerate("ツメコミ"):
        x = w / 2 + (i - 1.5) * 104
        y = 154 + (8 if i % 2 else -6)
        doc.add(g(text(x, y + 40, ch, 118, fill=face, stroke=INK, sw=16, weight="bold"),
                  transform=f"rotate({-6 if i % 2 == 0 else 5} {x} {y})"))
    doc.add(sparkle(60, 70, 18, fill=GOLD), sparkle(w - 50, 210, 16, fill=GOLD), sparkle(w - 80, 60, 10, fill=WHITE))
    doc.add(star(40, 200, 14, fill="#ff8fb8", stroke=INK, sw=3))


@picture("title/t_ph_bg.jpg", 768, PLATFORM_H, group="title")
def title_platform(doc):
    platform_floor(doc, 768, PLATFORM_H)
    doc.add(rect(300, 70, 168, 14, r=4, fill="#ffffff", opacity=0.5))


# ---- the people of the title --------------------------------------------------------------

def figure(doc, parts):
    doc.add(ellipse(doc.w / 2, doc.h - 6, doc.w * 0.32, 6, fill="#000000", opacity=0.18), *parts)


@picture("title/t_chara0.png", 150, 120, group="title")
def children(doc):
    parts = [tube("M42,90 L66,84", 5, SKIN), tube("M86,84 L110,76", 5, SKIN)]
    for x, hy, r, top, shirt in ((30, 62, 15, 76, "#7ec8ff"), (76, 52, 17, 68, "#8fdc7c"), (122, 40, 19, 58,
                                                                                            "#ffb05a")):
        parts += [tube(f"M{x - 5},{top + 30} L{x - 5},{112}", 6, "#3d5a8a"),
                  tube(f"M{x + 5},{top + 30} L{x + 5},{112}", 6, "#3d5a8a"),
                  torso(x - r * 0.85, top, r * 1.7, 36, shirt, r=8),
                  head(x, hy, r, eye="happy", mouth_="grin"), hair(x, hy - 2, r, "buzz", "#3a302c")]
    figure(doc, parts)


@picture("title/t_chara1.png", 100, 130, group="title")
def granny(doc):
    figure(doc, [
        blob("M18,124 Q10,80 28,56 Q50,40 74,50 L70,76 Q52,82 50,124Z", "#a27bbf"),
        tube("M44,76 Q62,92 62,100", 7, "#a27bbf"), hand(62, 102, 5.5),
        tube("M64,102 L70,126", 5, "#8a5a3a", ow=2),
        head(74, 38, 22, eye="big", mouth_="flat", look=(1, 0)), hair(74, 36, 22, "bun", "#d7d4d8"),
        glasses(76, 38, 22)])


@picture("title/t_chara2.png", 130, 140, group="title")
def pelican(doc):
    white, beak = "#fbfbf7", "#ffb23a"
    figure(doc, [
        tube("M56,108 L52,132 M74,108 L78,132", 5, "#ff9f4a", ow=2),
        blob("M24,88 Q20,56 50,50 Q84,46 96,76 Q100,108 64,114 Q30,114 24,88Z", white),
        path("M34,80 Q50,96 78,84", fill="none", stroke="#d5d8de", stroke_width=3),
        tube("M78,58 Q84,34 80,22", 12, white),
        circle(80, 18, 14, fill=white, stroke=INK, stroke_width=3),
        blob("M88,14 L128,26 Q122,44 92,36Z", beak),
        path("M92,30 Q110,40 126,28", fill="none", stroke="#e08a1a", stroke_width=2),
        circle(82, 14, 3, fill=INK),
        path("M20,80 L6,72 L10,90Z", fill="#d5d8de", stroke=INK, stroke_width=2)])


@picture("title/t_chara3.png", 130, 160, group="title")
def visual_fan(doc):
    figure(doc, [
        rect(62, 70, 60, 78, r=10, fill="#5a3f7a", stroke=INK, stroke_width=3),
        *[circle(x, y, 2.5, fill="#e9e2f5") for x in (72, 92, 112) for y in (78, 140)],
        star(92, 110, 10, fill="#ff6fae", stroke=INK, sw=2),
        tube("M30,110 L30,150 M44,110 L44,150", 8, "#1d1b24"),
        torso(18, 56, 40, 62, "#23212b", r=10),
        tube("M52,66 Q64,66 80,68", 7, "#23212b"), hand(80, 68, 5, "#f7e6ea"),
        hair(37, 36, 24, "spiky", "#7b4fd1"),
        head(37, 40, 20, skin="#f7e6ea", eye="shades", mouth_="flat", cheeks=False)])


@picture("title/t_chara4.png", 140, 180, group="title")
def backpack_fan(doc):
    figure(doc, [
        rect(30, 10, 100, 120, r=24, fill="#6f9b52", stroke=INK, stroke_width=3),
        rect(44, 70, 74, 50, r=12, fill="#80aa63", stroke=INK, stroke_width=2.5),
        rect(44, 0, 10, 40, r=4, fill="#f4efe2", stroke=INK, stroke_width=2, transform="rotate(-12 49 20)"),
        circle(104, 34, 8, fill="#ff8fb8", stroke=INK, stroke_width=2),
        tube("M40,140 L40,172 M56,140 L56,172", 8, "#3d5a8a"),
        rect(24, 100, 48, 46, r=10, fill="#c44d4d", stroke=INK, stroke_width=3),
        path("M24,116 L72,116 M24,130 L72,130 M40,100 L40,146 M56,100 L56,146", stroke="#f3d0d0", stroke_width=2),
        head(48, 80, 22, eye="dot", mouth_="smile"), hair(48, 78, 22, "short", "#2e2a2a"),
        rect(25, 64, 46, 7, r=3, fill="#e8503f", stroke=INK, stroke_width=2), glasses(49, 80, 22)])


@picture("title/t_chara5.png", 120, 160, group="title")
def shaka_fan(doc):
    happi = "#ff7eb6"
    figure(doc, [
        tube("M52,112 L50,150 M68,112 L70,150", 8, "#3b3f6b"),
        torso(36, 62, 48, 58, happi, r=12), text(60, 104, "推", 18, fill=WHITE, stroke=mix(happi, INK, 0.4), sw=2),
        tube("M40,72 Q22,56 16,34", 8, happi), tube("M80,72 Q98,56 104,34", 8, happi),
        rect(8, 6, 8, 30, r=3, fill="#7ef7ff", stroke=INK, stroke_width=2, transform="rotate(-15 12 20)"),
        rect(100, 6, 8, 30, r=3, fill="#ffef7e", stroke=INK, stroke_width=2, transform="rotate(15 104 20)"),
        hand(16, 34, 6), hand(104, 34, 6),
        head(60, 40, 22, eye="happy", mouth_="grin"), hair(60, 38, 22, "short", "#3a2f2a"),
        rect(34, 16, 52, 9, r=4, fill="none", stroke="#ff4f9a", stroke_width=5),
        circle(37, 42, 9, fill="#ff4f9a", stroke=INK, stroke_width=2.5),
        circle(83, 42, 9, fill="#ff4f9a", stroke=INK, stroke_width=2.5),
        text(104, 70, "♪", 18, fill="#ff4f9a", stroke=WHITE, sw=3)])


@picture("title/t_chara7.png", 320, 90, group="title")
def platform_sleeper(doc):
    """A salaryman fast asleep on the platform floor, briefcase and all."""
    suit = "#6b7280"
    figure(doc, [
        rect(250, 46, 46, 32, r=4, fill="#4a3b35", stroke=INK, stroke_width=2.5),
        tube("M200,62 Q250,60 288,70", 12, mix(suit, INK, 0.15)), shoe(296, 76, 18, "#3b3150"),
        tube("M200,70 Q240,74 270,82", 12, mix(suit, INK, 0.15)),
        blob("M56,50 Q70,38 110,42 L210,50 Q226,62 210,80 L70,80 Q48,74 56,50Z", suit),
        tube("M120,56 Q150,70 182,74", 9, suit), hand(186, 75, 6),
        head(40, 58, 22, eye="sleep", mouth_="o"), hair(40, 56, 22, "side", "#3a302c"),
        rect(58, 44, 40, 7, r=3, fill="#d8453b", stroke=INK, stroke_width=2, transform="rotate(-8 78 48)"),
        zzz(58, 24, 1.0)])


@picture("title/t_chara8.png", 56, 40, group="title")
def rack_cat(doc):
    doc.add(cat(26, 22, 1.0))


@picture("title/t_chara9.png", 300, 70, group="title")
def rack_sleeper(doc):
    """The sleeping Buddha stretched out on the luggage rack; his cat sits at (171, 62)."""
    robe = "#f5b041"
    doc.add(blob("M40,34 Q120,20 220,24 Q280,28 292,44 Q296,60 280,66 L46,66 Q26,56 40,34Z", robe),
            ellipse(150, 48, 70, 16, fill=mix(robe, WHITE, 0.25)),
            ellipse(290, 50, 8, 12, fill=SKIN, stroke=INK, stroke_width=2.5),
            head(28, 38, 22, eye="sleep", mouth_="smile", ears=False),
            blob("M8,32 Q10,12 28,12 Q46,12 48,32 Q38,26 28,26 Q18,26 8,32Z", "#4b5fa8"),
            circle(28, 32, 2.4, fill="#e8503f"),
            zzz(52, 20, 0.9))


@picture("title/t_chara10.png", 80, 130, group="title")
def schoolgirl(doc):
    figure(doc, [
        tube("M34,96 L34,124 M46,96 L46,124", 6, SKIN),
        shoe(32, 126, 14, "#3b3150", flip=True), shoe(48, 126, 14, "#3b3150"),
        rect(14, 56, 52, 40, r=8, fill="#d8453b", stroke=INK, stroke_width=3),
        blob("M26,90 L30,62 L50,62 L54,90Z", "#ff9fb8"),
        tube("M30,66 Q18,76 16,86", 5, "#ff9fb8"), tube("M50,66 Q62,76 64,86", 5, "#ff9fb8"),
        hair(40, 38, 20, "bob", "#3a2a22"),
        head(40, 40, 18, eye="happy", mouth_="grin"),
        cap(40, 38, 18, "#ffd23a", brim_dir=1)])

