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

    def label(self, text, x, y, size, fill="#fff", ax=0.5, ay=0.5, stroke=None, sw=0, width=None, lh=None,
              align="left"):
        """A TTF label box of the engine: lines of size * 1.45 (or lh), anchored like a node."""
        lines = text.split("\n")
        line_h = lh or size * 1.448
        box_w = width or max(len(s) for s in lines) * size
        left = x - ax * box_w
        top = y + (1 - ay) * line_h * len(lines)
        out = []
        for i, s in enumerate(lines):
            base = top - i * line_h - (line_h - size * 1.448) / 2 - ASCENT * size
            lx, anchor = (left + box_w / 2, "middle") if align == "center" else (left, "start")
            out.append(f'<text x="{lx - self.ox}" y="{DESIGN_H - base}" font-family="Noto Sans CJK JP" '
                       f'text-anchor="{anchor}" font-size="{size}" fill="{fill}"'
                       + (f' stroke="{stroke}" stroke-width="{sw * 2}" paint-order="stroke" '
                          f'stroke-linejoin="round"' if stroke else "")
                       + f'>{escape(s)}</text>')
        self.parts.append("".join(out))

    def nine(self, name, cx, cy, w, h, border=60):
        """A nine-slice of the picture at the given size, centred on (cx, cy)."""
        pw, ph = self.sizes[name]
        data = self.files(name)
        left, top = cx - w / 2 - self.ox, DESIGN_H - (cy + h / 2)
        xs = [(0, border, 0, border), (border, pw - 2 * border, border, w - 2 * border),
              (pw - border, border, w - border, border)]
        ys = [(0, border, 0, border), (border, ph - 2 * border, border, h - 2 * border),
              (ph - border, border, h - border, border)]
        for sx, sw, dx, dw in xs:
            for sy, sh, dy, dh in ys:
                self.parts.append(
                    f'<svg x="{left + dx}" y="{top + dy}" width="{dw}" height="{dh}" viewBox="{sx} {sy} {sw} {sh}" '
                    f'preserveAspectRatio="none"><image width="{pw}" height="{ph}" xlink:href="{data}"/></svg>')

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


def status_bar(m, coins=12):
    cx, top = m.ox + m.vw / 2, m.oy + m.vh
    pw, ph = m.sizes["header/coin_bg.png"]
    plate = m.put("header/coin_bg.png", cx, top - ph / 2 - 30)
    m.label(str(coins), plate.cx, plate.cy, 42)
    bw = m.sizes["header/back_btn.png"][0]
    m.put("header/back_btn.png", plate.x - 10 - bw / 2, plate.cy)
    mw = m.sizes["header/ad_play.png"][0]
    movie = m.put("header/ad_play.png", plate.x + plate.w - 20, plate.cy)
    tw = m.sizes["header/ad_txt.png"][0]
    m.put("header/ad_txt.png", movie.x + movie.w - 5 + tw / 2, plate.cy)
    return plate


def area_select(m):
    cx = m.ox + m.vw / 2
    m.put("area_select/route_bg.jpg", cx, m.oy + m.vh / 2)
    plate = status_bar(m)
    top = plate.y - 20
    for key, name in (("so", "総武線"), ("ch", "中央線"), ("sa", "埼京線"), ("ya", "山手線")):
        w, h = m.sizes[f"area_select/route_{key}.png"]
        p = m.put(f"area_select/route_{key}.png", cx, top - h / 2)
        m.label(name, p.x + 400, p.y + 140, 26, ax=0, ay=0)
        st = m.put("area_select/r_st.png", p.x + 384, p.y + 137, 0, 1)
        m.label("03 / 23", st.x + st.w + 10, st.cy, 24, ax=0)
        sr = m.put("area_select/r_star.png", st.cx, st.y - 3, 0.5, 1)
        m.label("05 / 69", st.x + st.w + 10, sr.cy, 24, ax=0)
        m.put("area_select/play_s_btn.png", p.x + 445, sr.y - 3, 0.5, 1)
        top = p.y - 15


def line_map(m, key, names, states):
    import maps
    m.put(f"stage_select/map_{key}.jpg" if key != "pr" else "tutorial/turtorial_bg.jpg", DESIGN_W / 2, 0, 0.5, 0)
    button = f"stage_select/{key}_bg.png" if key != "pr" else "tutorial/pr_bg.png"
    bw, bh = m.sizes[button]
    sw = m.sizes["stage_select/st_star00.png"][0]
    for i, (x, y) in enumerate(maps.STATIONS[key]):
        state = states[i] if i < len(states) else 0
        b = m.put(button if state else "stage_select/st_g_bg.png", x, y)
        m.label(names[i].split(" 駅")[0] if i < len(names) else "?", b.cx, b.y + bh / 2 + 7, 16, stroke="#262626",
                sw=2)
        for k in range(3):
            m.put("stage_select/st_star00.png", b.x + bw / 2 - sw + k * sw, b.y + bh / 2 - 17)
            if state == 2 and k < 2:
                m.put("stage_select/st_star01.png", b.x + bw / 2 - sw + k * sw, b.y + bh / 2 - 17)
        if state == 1:
            m.put("stage_select/st_new.png", b.cx, b.y + 16)
    x, y = maps.STATIONS[key][max(0, states.count(2))]
    m.put(f"stage_select/icon_{key}.png" if key != "pr" else "tutorial/icon_pr.png", x, y + 18, 0.5, 0)
    status_bar(m)


def stage_window(m, line_name="山手線", station="高田馬場 駅"):
    m.rect(m.ox, 0, m.vw, m.vh, "#000000", 150 / 255)
    cx = m.ox + m.vw / 2
    ph = m.sizes["header/coin_bg.png"][1]
    ww, wh = m.sizes["stage_select/st_play_bg.png"]
    win = m.put("stage_select/st_play_bg.png", cx, m.oy + m.vh - ph - wh / 2 - 45)
    X, Y = win.x, win.y
    m.label(line_name, X + 125, Y + 670, 32, ax=0)
    m.label(station, X + 125, Y + 670 - 23 - 30 + 10, 42, ax=0)
    t = m.put("stage_select/time_icon.png", X + 105, Y + 549, 0, 0.5)
    m.label("制限時間:60秒", t.x + t.w + 10, Y + 549, 39, fill="#00002d", ax=0)
    m.rect(X, Y + 510, ww, 1, "#00002d")
    s = m.put("stage_select/star_icon.png", X + 90, Y + 467, 0, 0.5)
    m.label("ゲームクリア条件", s.x + s.w + 10, Y + 467, 39, fill="#00002d", ax=0)
    m.label("スコア3,000以上にする", X + ww / 2, Y + 412, 24, fill="#00002d")
    m.rect(X, Y + 382, ww, 1, "#00002d")
    sw, sh = m.sizes["result/star00_l.png"]
    gap = (ww - 100 - 189) / 2
    for k in range(3):
        st = m.put("result/star00_l.png", X + 50 + k * (sw + gap), Y + 329, 0, 0.5)
        if k == 0:
            m.put("result/star01_l.png", st.cx, st.cy)
        m.label("スコア\n5000以上", st.cx, st.y, 20, fill="#00002d", ay=1, lh=23, align="center", width=120)
    m.label("ベストスコア:4,200", X + ww / 2, Y + 195, 30, fill="#00002d", ay=0)
    m.rect(X, Y + 180, ww, 1, "#00002d")
    m.label("購入するアイテムを選んでください", X + 75, Y + 152, 24, fill="#00002d", ax=0)
    iw, ih = m.sizes["stage_select/item_00.png"]
    items = [m.put("stage_select/item_00.png", X + 57, Y + 87, 0, 0.5),
             m.put("stage_select/item_01.png", X + ww / 2, Y + 87),
             m.put("stage_select/item_02.png", X + ww - 75, Y + 87, 1, 0.5)]
    for it, cap in zip(items, ("10コイン\n30秒プラス", "5コイン\nスコア1.5倍", "20コイン\nレア乗客出現")):
        m.label(cap, it.cx, it.y + 3, 20, fill="#00002d", ay=1, lh=20, align="center", width=130)
    m.put("stage_select/check.png", items[1].x + iw, items[1].y + ih - 10)
    m.put("stage_select/cancel_btn.png", cx - 5, win.y - 15, 1, 1)
    m.put("stage_select/play_btn.png", cx + 5, win.y - 15, 0, 1)


def result_window(m, cleared=True):
    m.rect(m.ox, 0, m.vw, m.vh, "#000000", 180 / 255)
    W, H = DESIGN_W, DESIGN_H
    hdr = m.put("result/result_hdr.png", W / 2, H - 15, 0.5, 1)
    bw, bh = m.sizes["result/result_bg.png"]
    bg = m.put("result/result_bg.png", W / 2, hdr.y - 30 - bh / 2)
    stamp = "result/success.png" if cleared else "result/failed.png"
    sw_, sh_ = m.sizes[stamp]
    m.put(stamp, bg.cx, bg.top)
    ly = bh - sh_ / 2
    m.rect(bg.x, bg.y + ly, bw, 2, "#00002d")
    fw, fh = m.sizes["result/star00_l.png"]
    gap = (bw - 100 - 189) / 2
    x = 0
    for i in range(3):
        f = m.put("result/star00_l.png", bg.x + x + 50 + fw / 2, bg.y + ly - fh / 2)
        m.put("result/star01_l.png" if cleared and i != 1 else "result/star_g_l.png", f.cx, f.cy)
        m.label("スコア\n5000以上", f.cx, f.y, 23, fill="#00002d", ay=1, lh=23, align="center", width=140)
        x += gap + fw
    m.rect(bg.x, bg.y + bh - 155, bw, 2, "#00002d")
    m.label("獲得スコア", bg.x + 13, bg.y + 15, 28, fill="#00002d", ax=0, ay=0)
    m.label("12,340", bg.x + bw - 233, bg.y + 15 + 20, 28, fill="#00002d", ax=1)
    x = bg.x + bw - 215
    for name in ("sns/tw.png", "sns/fb.png", "sns/line.png"):
        w, h = m.sizes[name]
        b = m.put(name, x + w / 2, bg.y + 15 + 20)
        x = b.x + b.w + 5
    m.put("result/retry_btn.png", W / 2 - 5, 120, 1, 0)
    m.put("result/ok_btn.png", W / 2 + 5, 120, 0, 0)


def pause_window(m):
    m.rect(m.ox, 0, m.vw, m.vh, "#000000", 0.6)
    cx, top = m.ox + m.vw / 2, m.oy + m.vh
    m.nine("window_waku.png", cx, top - 160 - 675 / 2, 505, 675)
    win = Box(cx - 252.5, top - 160 - 675, 505, 675)
    m.label("停止中", win.cx, win.top - 60, 50, fill="#333333")
    m.rect(win.x + 20, win.top - 60 - 36 - 15, 465, 2, "#23b14d")
    by = win.top - 60 - 36 - 90 - 35
    m.label("BGM", win.x + 50, by, 48, fill="#333333", ax=0)
    m.put("setting/sound_btn00.png", win.x + 50 + 100 + 30, by, 0, 0.5)
    sy = by - 35 - 100 - 35
    m.label("SE", win.x + 50, sy, 48, fill="#333333", ax=0)
    m.put("setting/sound_btn01.png", win.x + 50 + 100 + 30, sy, 0, 0.5)
    m.rect(win.x + 20, sy - 35 - 60, 465, 2, "#23b14d")
    m.nine("window_waku.png", cx, win.top + 10 + 75, 505, 150)
    m.label("クリア条件:スコア10,000以上にする", win.x + 70, win.top + 10 + 75 + 40, 24, fill="#d90000", ax=0)
    for k, t in enumerate(("★1:スコア5000以上", "★2:乗車率80%以上", "★3:満員2両以上")):
        m.label(t, win.x + 70, win.top + 10 + 75 + 12 - 30 * k, 24, fill="#333333", ax=0)
    m.put("setting/map_return_btn.png", DESIGN_W / 2 - 5, 120, 1, 0)
    m.put("setting/resume_btn.png", DESIGN_W / 2 + 5, 120, 0, 0)


def title_screen(m, v=0, opened=True):
    cx, top, bottom = m.ox + m.vw / 2, m.oy + m.vh, m.oy
    m.put("title/title_bg.jpg", cx, top, 0.5, 1)
    plat = m.put("title/t_ph_bg.jpg", cx, bottom, 0.5, 0)
    m.put("pzl/shadow.png", cx, plat.top)
    tc = Box(cx - 384, top - m.sizes[f"title/t_ceiling{v}.png"][1], *m.sizes[f"title/t_ceiling{v}.png"])
    puzzle = m.put(f"title/puzzule_bg{v}.png", cx, top, 0.5, 1)
    nine = m.put("title/t_chara9.png", puzzle.x + 304, puzzle.y + 465)
    m.put("title/t_chara8.png", nine.x + 171, nine.y + 62)
    m.put("title/t_chara10.png", puzzle.x + 612, puzzle.y + 110)
    dw, dh = m.sizes[f"title/door_l{v}.png"]
    shift = puzzle.w / 2 - 110 if opened else 0
    left = m.put(f"title/door_l{v}.png", cx - shift, tc.y - dh / 2, 1, 0.5)
    m.put(f"title/door_r{v}.png", cx + shift, left.cy, 0, 0.5)
    m.put(f"title/t_ceiling{v}.png", cx, top, 0.5, 1)
    roof = m.put("title/ceiling.png", cx, top, 0.5, 1)
    for name, x, y in (("t_chara3", 120, 314), ("t_chara4", 340, 311), ("t_chara5", 487, 290), ("t_chara1", 625, 275),
                       ("t_chara7", 390, 234), ("t_chara2", 197, 183), ("t_chara0", 597, 171)):
        m.put(f"title/{name}.png", plat.x + x, plat.y + y)
    m.put("title/board.png", cx, roof.y + 15, 0.5, 1)
    if opened:
        m.put("title/logo.png", cx, left.cy)
        fb = m.put("title/t_sns01.png", cx, bottom + 120, 0.5, 0)
        m.put("title/t_sns00.png", fb.x - 10, fb.cy, 1, 0.5)
        m.put("title/t_sns02.png", fb.x + fb.w + 10, fb.cy, 0, 0.5)
        cfg = m.put("title/config_btn.png", cx, fb.top + 10, 0.5, 0)
        m.put("title/start_btn.png", cx, cfg.top + 10, 0.5, 0)


def loading_screen(m, area=1, frame="p11_w3_h4.png"):
    cx, top = m.ox + m.vw / 2, m.oy + m.vh
    bg = m.put("loading/loading_bg.jpg", cx, m.oy + m.vh / 2)
    hw, hh = m.sizes[f"pzl_header/hdr_bg{area:02d}.jpg"]
    m.put("loading/board.png", cx, top - 100 - 20, 0.5, 1)
    hdr = m.put(f"pzl_header/hdr_bg{area:02d}.jpg", cx, top - 100, 0.5, 1)
    txt = m.put("loading/loading_txt.png", hdr.x + 20, hdr.y + 32, 0, 0.5)
    m.label("赤羽 駅", hdr.x + hw / 2 + 23, hdr.top - 2, 34, ax=0, ay=1)
    m.label("Akabane", hdr.x + hw / 2 + 23, hdr.top - 2 - 34 * 1.448 + 9, 18, ax=0, ay=1)
    bar = m.put("loading/loading_bar.png", txt.x + txt.w, txt.cy - 6, 0, 0.5, crop=0.6)
    m.label("60", bar.x + 0.6 * bar.w, bar.top, 13, fill="#ffa028", ax=1, ay=0)
    cw, ch = m.sizes["loading/desc_frame.png"]
    card = m.put("loading/desc_frame.png", bg.cx, bg.y + 120 + ch / 2)
    m.label("巨大なリュックこそが本体の、\n昔ながらのオタク。もうひとりの\nスペースキラー。", card.x + 50, card.cy, 24,
            fill="#333333", ax=0)
    m.put(frame, bg.cx, card.top, 0.5, 0)


def tutorial_round(m):
    round_screen(m, 0, 5, 3, pieces=(("p3_w5_h2.png", 0, 0),))
    m.put("tutorial/arrow.png", m.ox + m.vw / 2, m.oy + 225 + 105 - 25, 0.5, 0)
    fw, fh = m.sizes["tutorial/finger.png"]
    m.put("tutorial/finger.png", m.ox + m.vw / 2 - fw * 0.25 - 20, m.oy + 225 - fh * 0.25, s=0.5)
    m.nine("window_waku.png", m.ox + m.vw / 2, m.oy + m.vh / 2, 505, 300)
    m.label("乗客を電車に詰め込む簡単な\nお仕事だよ！でもここの乗客は\n変な人ばかりだから\nちょっと大変かもね！",
            m.ox + m.vw / 2 - 252 + 50, m.oy + m.vh / 2, 28, fill="#333333", ax=0)
    m.put("result/ok_btn.png", m.ox + m.vw / 2, m.oy + m.vh / 2 - 150 - 10, 0.5, 1)


def stage_names(key):
    import plistlib
    from pathlib import Path
    files = {"ya": "yamanote", "sa": "saikyo", "ch": "chuo", "so": "sobu", "pr": "tutorial"}
    data = Path(__file__).resolve().parent.parent / "data" / f"{files[key]}_stage.plist"
    return [e["name"] for e in plistlib.loads(data.read_bytes())]


SCREENS = [
    ("title", lambda m: title_screen(m, 0)),
    ("title closed", lambda m: title_screen(m, 2, opened=False)),
    ("round", lambda m: round_screen(m, 0, 6, 5)),
    ("round small car", lambda m: round_screen(m, 2, 3, 2)),
    ("area select", area_select),
    ("yamanote map", lambda m: line_map(m, "ya", stage_names("ya"), [2, 2, 2, 1])),
    ("saikyo map", lambda m: line_map(m, "sa", stage_names("sa"), [2, 1])),
    ("chuo map", lambda m: line_map(m, "ch", stage_names("ch"), [2] * 10 + [1])),
    ("sobu map", lambda m: line_map(m, "so", stage_names("so"), [1])),
    ("training map", lambda m: line_map(m, "pr", stage_names("pr"), [1])),
    ("stage window", lambda m: (line_map(m, "ya", stage_names("ya"), [2, 2, 1]), stage_window(m))),
    ("result", lambda m: (round_screen(m, 1, 5, 4), result_window(m, True))),
    ("result failed", lambda m: (round_screen(m, 3, 5, 4), result_window(m, False))),
    ("pause", lambda m: (round_screen(m, 0, 5, 4), pause_window(m))),
    ("loading", loading_screen),
    ("tutorial round", tutorial_round),
    ("splash", lambda m: m.put("splash.png", m.ox + m.vw / 2, m.oy + m.vh / 2)),
]


def pages(files, sizes):
    out = []
    for name, build in SCREENS:
        for vw in (768, 576):
            m = Mock(name, vw, files, sizes)
            build(m)
            out.append(m)
    return out
