"""Review pages only: the built pictures put together the way the screens lay them out, on the
768 x 1024 design area (3:4) and on a 9:16 phone's visible area (576 x 1024), so that sizes
and fits can be judged before the scenes exist. Nothing here ships with the game."""

import base64
from xml.sax.saxutils import escape

DESIGN_W, DESIGN_H = 768, 1024
ASCENT = 1.16        # Noto Sans CJK: ascender / em, for placing label boxes like the engine


class Mock:
    def __init__(self, name, vw, files, sizes):
        self.name = f"{name} {vw}x{DESIGN_H}"
        self.vw, self.vh = vw, DESIGN_H
        self.ox, self.oy = (DESIGN_W - vw) / 2, 0
        self.files, self.sizes = files, sizes
        self.parts = []

    # every position is in design points, y up, like the scenes
    def put(self, name, x, y, ax=0.5, ay=0.5, s=1.0, opacity=1.0, flip=False, crop=1.0):
        w, h = self.sizes[name]
        left, top = x - ax * w * s, y + (1 - ay) * h * s
        sx, sy = left - self.ox, DESIGN_H - top
        data = self.files(name)
        img = (f'<image width="{w}" height="{h}" preserveAspectRatio="none" '
               f'xlink:href="{data}" opacity="{opacity}"/>')
        if crop < 1.0:
            img = f'<svg width="{w * crop}" height="{h}" viewBox="0 0 {w * crop} {h}">{img}</svg>'
        flip_t = f" translate({w},0) scale(-1,1)" if flip else ""
        self.parts.append(f'<g transform="translate({sx},{sy}) scale({s}){flip_t}">{img}</g>')
        return Box(left, top - h * s, w * s, h * s)

    def glyphs(self, text, x, y, ax=1.0, ay=0.5):
        """A character-map label of fonts/number.png (20 x 30 cells from ',')."""
        data = self.files("fonts/number.png")
        w = 20 * len(text)
        left, bottom = x - ax * w, y - ay * 30
        for i, ch in enumerate(text):
            k = ord(ch) - ord(",")
            self.parts.append(
                f'<svg x="{left + 20 * i - self.ox}" y="{DESIGN_H - bottom - 30}" width="20" height="30" '
                f'viewBox="{20 * k} 0 20 30"><image width="280" height="30" xlink:href="{data}"/></svg>')

    def label(self, text, x, y, size, fill="#fff", ax=0.5, ay=0.5, stroke=None, sw=0, width=None):
        """A TTF label box of the engine: lines of size * 1.45, anchored like a node."""
        lines = text.split("\n")
        line_h = size * 1.448
        box_w = width or max(len(s) for s in lines) * size
        left = x - ax * box_w
        top = y + (1 - ay) * line_h * len(lines)
        out = []
        for i, s in enumerate(lines):
            base = top - i * line_h - ASCENT * size
            out.append(f'<text x="{left - self.ox}" y="{DESIGN_H - base}" font-family="Noto Sans CJK JP" '
                       f'font-size="{size}" fill="{fill}"'
                       + (f' stroke="{stroke}" stroke-width="{sw * 2}" paint-order="stroke" '
                          f'stroke-linejoin="round"' if stroke else "")
                       + f'>{escape(s)}</text>')
        self.parts.append("".join(out))

    def rect(self, x, y, w, h, fill, opacity=1.0):
        self.parts.append(f'<rect x="{x - self.ox}" y="{DESIGN_H - y - h}" width="{w}" height="{h}" '
                          f'fill="{fill}" opacity="{opacity}"/>')

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.vw}" height="{self.vh}"><rect width="{self.vw}" height="{self.vh}" fill="#222"/>'
                + "".join(self.parts) + "</svg>")


class Box:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h   # lower-left corner, design points

    @property
    def cx(self):
        return self.x + self.w / 2

    @property
    def cy(self):
        return self.y + self.h / 2

    @property
    def top(self):
        return self.y + self.h


def data_uri(path):
    mime = "image/jpeg" if path.suffix == ".jpg" else "image/png"
    return f"data:{mime};base64,{base64.b64encode(path.read_bytes()).decode()}"


# ---- the screens ---------------------------------------------------------------------

def round_screen(m, area=0, cols=6, rows=5, pieces=()):
    cx, top = m.ox + m.vw / 2, m.oy + m.vh
    m.put(f"pzl/puzzule_bg{area}.jpg", DESIGN_W / 2, top - 5, 0.5, 1)
    bw, bh = cols * 70 + 40, rows * 70 + 40
    body_y = DESIGN_H - bh / 2 - 200
    m.rect(DESIGN_W / 2 - bw / 2, body_y - bh / 2, bw, bh, "#3060ff", 0.12)
    m.put("pzl/pzl_guide.png", DESIGN_W / 2, body_y)
    for name, col, row in pieces:
        m.put(name, DESIGN_W / 2 - 35 * cols + 70 * col, body_y - bh / 2 + 20 + 70 * row, 0, 0)
    plat = m.put("pzl/ph_bg.jpg", cx, m.oy, 0.5, 0)
    m.put("pzl/shadow.png", cx, plat.top)
    hdr = m.put(f"pzl_header/hdr_bg{area:02d}.jpg", cx, top, 0.5, 1)
    m.put(f"pzl/door_l{area}.png", cx - bw / 2, hdr.y, 1, 1)
    m.put(f"pzl/door_r{area}.png", cx + bw / 2, hdr.y, 0, 1)
    pool = Box(cx - 122.5, m.oy + 120, 245, 210)
    tw, th = m.sizes["pzl/delete_btn00.png"]
    trash = m.put("pzl/delete_btn00.png", pool.cx + 122.5 + tw / 2 - 30, pool.cy + 105 - th / 2 + 50)
    nw, nh = m.sizes["pzl/change_btn.png"]
    m.put("pzl/change_btn.png", trash.cx + 15, trash.cy - th / 2 - nh / 2 - 5)
    x = hdr.x + 3
    sw, sh = m.sizes["pzl/star00.png"]
    for i in range(3):
        m.put("pzl/star00.png", x, hdr.y - sh / 2 - 10, 0, 0.5)
        if i == 0:
            m.put("pzl/star01.png", x + sw / 2, hdr.y - sh / 2 - 10)
        x += sw + 3
    ch = m.sizes["pzl/combo_bg.png"][1]
    combo = m.put("pzl/combo_bg.png", cx + 27.5, hdr.y - ch / 2 - 1, 1, 0.5)
    full = m.put("pzl/full_bg.png", cx + 32.5, combo.cy, 0, 0.5)
    m.label("3", combo.x + combo.w - 4, combo.cy - ch / 2 - 7, 36, ax=1, ay=0, stroke="#0daeff", sw=3)
    m.label("1", full.x + full.w - 4, full.cy - ch / 2 - 7, 36, ax=1, ay=0, stroke="#ff1a1a", sw=3)
    ph = m.sizes["pzl/pause.png"][1]
    m.put("pzl/pause.png", hdr.x + hdr.w - 20, hdr.y - ph / 2 - 10, 1, 0.5)
    # header contents, in the header's own coordinates
    hx, hy = hdr.x, hdr.y
    m.label("高田馬場 駅", hx + hdr.w / 2 + 23, hy + hdr.h - 2, 34, ax=0, ay=1)
    m.label("Takadanobaba", hx + hdr.w / 2 + 23, hy + hdr.h - 2 - 34 * 1.448 + 9, 18, ax=0, ay=1)
    m.put("pzl_header/score_txt.png", hx + 23, hy + 32, 0, 0.5)
    m.glyphs("12,340", hx + hdr.w / 2, hy + 32)
    tc = m.put("pzl_header/time_txt.png", hx + hdr.w / 2 + 12, hy + 32, 0, 0.5)
    bar_w, bar_h = m.sizes["pzl_header/time_bar.png"]
    bar = m.put("pzl_header/time_bar.png", tc.x + tc.w - 15, tc.cy - 6, 0, 0.5, crop=0.7)
    m.label("42", hx + hdr.w - 23 - 0.3 * bar_w, bar.cy + bar_h / 2 - 2, 13, fill="#ffa028", ax=1, ay=0)
    return m


SCREENS = [
    ("round", lambda m: round_screen(m, 0, 6, 5)),
    ("round small car", lambda m: round_screen(m, 2, 3, 2)),
]


def pages(files, sizes):
    out = []
    for name, build in SCREENS:
        for vw in (768, 576):
            out.append(build(Mock(name, vw, files, sizes)))
    return out
