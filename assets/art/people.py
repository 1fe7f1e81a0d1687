"""The character kit: faces, hair, bodies, limbs and props shared by the passengers and the
people of the title screen. All positions are SVG points (y down)."""

import math

from kit import INK, WHITE, mix
from svg import circle, ellipse, g, path, polygon, rect

SKIN = "#ffdcc0"
SKIN_TAN = "#f4c39a"
SKIN_RED = "#ffb4a0"
CHEEK = "#ff9fb0"
OUT = 3.0          # outline width of every character part


def tube(d, width, colour, outline=INK, ow=OUT):
    """A limb or strap: a round-capped stroke with an outline."""
    return g(path(d, fill="none", stroke=outline, stroke_width=width + 2 * ow, stroke_linecap="round",
                  stroke_linejoin="round"),
             path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                  stroke_linejoin="round"))


def blob(d, fill, sw=OUT, **kw):
    return path(d, fill=fill, stroke=INK, stroke_width=sw, stroke_linejoin="round", **kw)


def hand(x, y, r=7, skin=SKIN):
    return circle(x, y, r, fill=skin, stroke=INK, stroke_width=2.5)


def shoe(x, y, w=18, colour="#5b4a43", flip=False):
    d = -1 if flip else 1
    return blob(f"M{x - d * w * 0.4},{y - 7} Q{x + d * w * 0.7},{y - 9} {x + d * w * 0.7},{y} "
                f"L{x - d * w * 0.45},{y} Z", colour, sw=2.5)


# ---- faces -----------------------------------------------------------------------------

def eyes(cx, cy, r, kind="dot", look=(0, 0)):
    """Two eyes for a head of radius r centred at (cx, cy)."""
    ex, ey = r * 0.36, cy + r * 0.05
    lx, ly = look[0] * r * 0.08, look[1] * r * 0.08
    out = []
    for s in (-1, 1):
        x = cx + s * ex + lx
        y = ey + ly
        if kind == "dot":
            out += [ellipse(x, y, r * 0.1, r * 0.14, fill=INK), circle(x + r * 0.03, y - r * 0.05, r * 0.035,
                                                                         fill=WHITE)]
        elif kind == "big":
            out += [ellipse(x, y, r * 0.14, r * 0.19, fill=INK), circle(x + r * 0.04, y - r * 0.07, r * 0.06,
                                                                          fill=WHITE)]
        elif kind == "happy":      # closed, smiling arcs
            out.append(path(f"M{x - r * 0.13},{y + r * 0.04} Q{x},{y - r * 0.14} {x + r * 0.13},{y + r * 0.04}",
                            fill="none", stroke=INK, stroke_width=r * 0.08, stroke_linecap="round"))
        elif kind == "sleep":      # closed, peaceful
            out.append(path(f"M{x - r * 0.14},{y} Q{x},{y + r * 0.12} {x + r * 0.14},{y}", fill="none",
                            stroke=INK, stroke_width=r * 0.08, stroke_linecap="round"))
        elif kind == "line":
            out.append(path(f"M{x - r * 0.12},{y} L{x + r * 0.12},{y}", stroke=INK, stroke_width=r * 0.08,
                            stroke_linecap="round"))
        elif kind == "smug":       # lids half down
            out += [ellipse(x, y + r * 0.03, r * 0.09, r * 0.08, fill=INK),
                    path(f"M{x - r * 0.15},{y - r * 0.03} L{x + r * 0.15},{y - r * 0.03}", stroke=INK,
                         stroke_width=r * 0.08, stroke_linecap="round")]
        elif kind == "glare":      # narrowed, angry: brows and lids slope down to the nose
            out += [path(f"M{x + s * r * 0.16},{y - r * 0.03} L{x - s * r * 0.14},{y + r * 0.04}", stroke=INK,
                         stroke_width=r * 0.07, stroke_linecap="round"),
                    circle(x - s * r * 0.02, y + r * 0.09, r * 0.06, fill=INK),
                    path(f"M{x + s * r * 0.22},{y - r * 0.3} L{x - s * r * 0.12},{y - r * 0.12}", stroke=INK,
                         stroke_width=r * 0.11, stroke_linecap="round")]
        elif kind == "dizzy":
            out.append(path(f"M{x - r * 0.1},{y - r * 0.1} L{x + r * 0.1},{y + r * 0.1} M{x + r * 0.1},"
                            f"{y - r * 0.1} L{x - r * 0.1},{y + r * 0.1}", stroke=INK, stroke_width=r * 0.07,
                            stroke_linecap="round"))
        elif kind == "sparkle":    # star-bright eyes
            out += [ellipse(x, y, r * 0.12, r * 0.16, fill=INK),
                    circle(x + r * 0.04, y - r * 0.06, r * 0.05, fill=WHITE),
                    circle(x - r * 0.04, y + r * 0.06, r * 0.025, fill=WHITE)]
        elif kind == "worried":
            out += [ellipse(x, y + r * 0.03, r * 0.08, r * 0.1, fill=INK),
                    path(f"M{x - s * r * 0.16},{y - r * 0.14} L{x + s * r * 0.1},{y - r * 0.24}", stroke=INK,
                         stroke_width=r * 0.07, stroke_linecap="round")]
        elif kind == "shades":
            out.append(rect(x - r * 0.2, y - r * 0.1, r * 0.4, r * 0.22, r=r * 0.06, fill=INK))
    if kind == "shades":
        out.append(path(f"M{cx - ex + r * 0.2 + lx},{ey + ly} L{cx + ex - r * 0.2 + lx},{ey + ly}", stroke=INK,
                        stroke_width=r * 0.06))
    return g(*out)


def mouth(cx, cy, r, kind="smile"):
    x, y = cx, cy + r * 0.45
    w = r * 0.22
    sw = r * 0.08
    if kind == "smile":
        return path(f"M{x - w},{y - r * 0.05} Q{x},{y + r * 0.16} {x + w},{y - r * 0.05}", fill="none", stroke=INK,
                    stroke_width=sw, stroke_linecap="round")
    if kind == "grin":
        return blob(f"M{x - w * 1.1},{y - r * 0.06} Q{x},{y + r * 0.3} {x + w * 1.1},{y - r * 0.06}Z",
                    "#c0504a", sw=sw)
    if kind == "open":
        return ellipse(x, y + r * 0.02, w * 0.55, r * 0.12, fill="#c0504a", stroke=INK, stroke_width=sw * 0.8)
    if kind == "o":
        return circle(x, y, r * 0.07, fill="none", stroke=INK, stroke_width=sw)
    if kind == "flat":
        return path(f"M{x - w * 0.7},{y} L{x + w * 0.7},{y}", stroke=INK, stroke_width=sw, stroke_linecap="round")
    if kind == "frown":
        return path(f"M{x - w},{y + r * 0.08} Q{x},{y - r * 0.1} {x + w},{y + r * 0.08}", fill="none", stroke=INK,
                    stroke_width=sw, stroke_linecap="round")
    if kind == "smirk":
        return path(f"M{x - w},{y} Q{x + w * 0.3},{y + r * 0.1} {x + w * 1.1},{y - r * 0.12}", fill="none",
                    stroke=INK, stroke_width=sw, stroke_linecap="round")
    if kind == "wavy":
        return path(f"M{x - w},{y} q{w / 2},{-r * 0.08} {w},0 q{w / 2},{r * 0.08} {w},0", fill="none", stroke=INK,
                    stroke_width=sw, stroke_linecap="round")
    if kind == "teeth":       # gritted, for the glaring ones
        return g(rect(x - w, y - r * 0.07, 2 * w, r * 0.16, r=r * 0.04, fill=WHITE, stroke=INK, stroke_width=sw * 0.8),
                 path(f"M{x - w},{y + r * 0.01} L{x + w},{y + r * 0.01}", stroke=INK, stroke_width=sw * 0.5))
    if kind == "cat":
        return path(f"M{x - w},{y - r * 0.04} q{w / 2},{r * 0.12} {w},0 q{w / 2},{r * 0.12} {w},0", fill="none",
                    stroke=INK, stroke_width=sw, stroke_linecap="round")
    raise ValueError(kind)


def head(cx, cy, r, skin=SKIN, eye="dot", mouth_="smile", cheeks=True, look=(0, 0), ears=True):
    parts = []
    if ears:
        parts += [circle(cx - r * 0.95, cy + r * 0.1, r * 0.2, fill=skin, stroke=INK, stroke_width=OUT),
                  circle(cx + r * 0.95, cy + r * 0.1, r * 0.2, fill=skin, stroke=INK, stroke_width=OUT)]
    parts.append(circle(cx, cy, r, fill=skin, stroke=INK, stroke_width=OUT))
    if cheeks:
        parts += [ellipse(cx - r * 0.55, cy + r * 0.35, r * 0.16, r * 0.1, fill=CHEEK, opacity=0.75),
                  ellipse(cx + r * 0.55, cy + r * 0.35, r * 0.16, r * 0.1, fill=CHEEK, opacity=0.75)]
    parts += [eyes(cx, cy, r, eye, look), mouth(cx, cy, r, mouth_)]
    return g(*parts)


def hair(cx, cy, r, style, colour="#4a3b35"):
    """Front hair over a head; some styles add volume around it."""
    t = cy - r
    if style == "short":
        return blob(f"M{cx - r * 1.02},{cy + r * 0.05} Q{cx - r * 1.05},{t - r * 0.15} {cx},{t - r * 0.12} "
                    f"Q{cx + r * 1.05},{t - r * 0.15} {cx + r * 1.02},{cy + r * 0.05} Q{cx + r * 0.8},{cy - r * 0.45} "
                    f"{cx + r * 0.2},{cy - r * 0.5} Q{cx - r * 0.1},{cy - r * 0.3} {cx - r * 0.4},{cy - r * 0.45} "
                    f"Q{cx - r * 0.85},{cy - r * 0.4} {cx - r * 1.02},{cy + r * 0.05}Z", colour)
    if style == "side":        # neat side parting
        return blob(f"M{cx - r * 1.02},{cy + r * 0.1} Q{cx - r * 1.1},{t - r * 0.2} {cx + r * 0.1},{t - r * 0.1} "
                    f"Q{cx + r * 1.1},{t} {cx + r * 1.02},{cy + r * 0.1} Q{cx + r * 0.9},{cy - r * 0.35} "
                    f"{cx + r * 0.5},{cy - r * 0.45} Q{cx - r * 0.3},{cy - r * 0.55} {cx - r * 0.75},{cy - r * 0.2} "
                    f"Z", colour)
    if style == "spiky":
        pts = [(cx - r * 1.0, cy + r * 0.1)]
        for i in range(7):
            a = math.pi * (1.05 + i * 0.15)
            pts += [(cx + r * 1.35 * math.cos(a), cy + r * 1.35 * math.sin(a)),
                    (cx + r * 0.9 * math.cos(a + 0.075), cy + r * 0.9 * math.sin(a + 0.075))]
        pts += [(cx + r * 1.0, cy + r * 0.1), (cx + r * 0.5, cy - r * 0.5), (cx - r * 0.5, cy - r * 0.5)]
        return polygon(pts, fill=colour, stroke=INK, stroke_width=OUT, stroke_linejoin="round")
    if style == "pompadour":   # the delinquent's towering front
        return blob(f"M{cx - r * 1.0},{cy} Q{cx - r * 1.05},{t} {cx - r * 0.3},{t - r * 0.1} "
                    f"Q{cx + r * 0.5},{t - r * 0.75} {cx + r * 1.6},{t - r * 0.35} Q{cx + r * 1.2},{t + r * 0.15} "
                    f"{cx + r * 1.0},{cy} Q{cx + r * 0.7},{cy - r * 0.5} {cx},{cy - r * 0.55} "
                    f"Q{cx - r * 0.7},{cy - r * 0.5} {cx - r * 1.0},{cy}Z", colour)
    if style == "buzz":
        return blob(f"M{cx - r * 0.98},{cy - r * 0.05} Q{cx - r},{t - r * 0.02} {cx},{t - r * 0.04} "
                    f"Q{cx + r},{t - r * 0.02} {cx + r * 0.98},{cy - r * 0.05} Q{cx},{cy - r * 0.6} "
                    f"{cx - r * 0.98},{cy - r * 0.05}Z", colour)
    if style == "bob":
        return blob(f"M{cx - r * 1.12},{cy + r * 0.6} Q{cx - r * 1.25},{t - r * 0.2} {cx},{t - r * 0.15} "
                    f"Q{cx + r * 1.25},{t - r * 0.2} {cx + r * 1.12},{cy + r * 0.6} L{cx + r * 0.85},{cy + r * 0.6} "
                    f"Q{cx + r * 0.85},{cy - r * 0.3} {cx + r * 0.3},{cy - r * 0.4} L{cx - r * 0.6},{cy - r * 0.35} "
                    f"Q{cx - r * 0.85},{cy - r * 0.2} {cx - r * 0.85},{cy + r * 0.6}Z", colour)
    if style == "bun":         # grandmother's grey bun
        return g(circle(cx, t - r * 0.15, r * 0.35, fill=colour, stroke=INK, stroke_width=OUT),
                 blob(f"M{cx - r * 1.0},{cy} Q{cx - r * 1.0},{t - r * 0.05} {cx},{t - r * 0.05} "
                      f"Q{cx + r * 1.0},{t - r * 0.05} {cx + r * 1.0},{cy} Q{cx + r * 0.6},{cy - r * 0.45} "
                      f"{cx},{cy - r * 0.5} Q{cx - r * 0.6},{cy - r * 0.45} {cx - r * 1.0},{cy}Z", colour))
    if style == "bald":
        return path(f"M{cx - r * 0.4},{t + r * 0.25} Q{cx - r * 0.1},{t + r * 0.1} {cx + r * 0.1},{t + r * 0.3}",
                    fill="none", stroke=WHITE, stroke_width=r * 0.12, stroke_linecap="round", opacity=0.8)
    if style == "long":
        return blob(f"M{cx - r * 1.1},{cy + r * 1.2} Q{cx - r * 1.3},{t - r * 0.25} {cx},{t - r * 0.15} "
                    f"Q{cx + r * 1.3},{t - r * 0.25} {cx + r * 1.1},{cy + r * 1.2} L{cx + r * 0.8},{cy + r * 1.2} "
                    f"Q{cx + r * 0.9},{cy - r * 0.3} {cx + r * 0.2},{cy - r * 0.45} Q{cx - r * 0.5},{cy - r * 0.2} "
                    f"{cx - r * 0.85},{cy - r * 0.1} L{cx - r * 0.8},{cy + r * 1.2}Z", colour)
    if style == "curly":       # the perfumed lady's perm
        bumps = [circle(cx + r * 1.0 * math.cos(a), cy - r * 0.15 + r * 0.95 * math.sin(a), r * 0.34, fill=colour,
                        stroke=INK, stroke_width=OUT) for a in [math.pi * (1.0 + i / 6) for i in range(7)]]
        return g(*bumps, blob(f"M{cx - r * 0.9},{cy - r * 0.2} Q{cx},{t - r * 0.3} {cx + r * 0.9},{cy - r * 0.2} "
                              f"Q{cx},{cy - r * 0.55} {cx - r * 0.9},{cy - r * 0.2}Z", colour, sw=0))
    raise ValueError(style)


def cap(cx, cy, r, colour, brim_dir=1, letter=None):
    t = cy - r
    parts = [blob(f"M{cx - r * 1.02},{cy - r * 0.15} Q{cx - r},{t - r * 0.25} {cx},{t - r * 0.25} "
                  f"Q{cx + r},{t - r * 0.25} {cx + r * 1.02},{cy - r * 0.15}Z", colour),
             blob(f"M{cx + brim_dir * r * 0.2},{cy - r * 0.2} L{cx + brim_dir * r * 1.55},{cy - r * 0.1} "
                  f"Q{cx + brim_dir * r * 1.5},{cy - r * 0.32} {cx + brim_dir * r * 0.9},{cy - r * 0.38}Z",
                  mix(colour, INK, 0.15))]
    if letter:
        parts.append(circle(cx - brim_dir * r * 0.1, cy - r * 0.72, r * 0.22, fill=WHITE, stroke=INK,
                            stroke_width=1.5))
    return g(*parts)


def glasses(cx, cy, r, thick=False, colour=INK):
    ex, ey = r * 0.38, cy + r * 0.05
    rr = r * (0.27 if thick else 0.22)
    sw = r * (0.12 if thick else 0.07)
    lens = "#e8f6ff"
    return g(circle(cx - ex, ey, rr, fill=lens, fill_opacity=0.5, stroke=colour, stroke_width=sw),
             circle(cx + ex, ey, rr, fill=lens, fill_opacity=0.5, stroke=colour, stroke_width=sw),
             path(f"M{cx - ex + rr},{ey} L{cx + ex - rr},{ey}", stroke=colour, stroke_width=sw))


def sweat(x, y, s=1.0):
    return path(f"M{x},{y - 7 * s} Q{x + 5 * s},{y} {x},{y + 3 * s} Q{x - 5 * s},{y} {x},{y - 7 * s}Z",
                fill="#8fd3ff", stroke=INK, stroke_width=1.5)


def zzz(x, y, s=1.0):
    from svg import text
    return g(text(x, y, "Z", 14 * s, fill="#6b7bd6", stroke=WHITE, sw=3),
             text(x + 10 * s, y - 11 * s, "z", 11 * s, fill="#6b7bd6", stroke=WHITE, sw=3))


def torso(x, y, w, h, colour, r=None):
    return rect(x, y, w, h, r=r if r is not None else min(w, h) * 0.35, fill=colour, stroke=INK, stroke_width=OUT)


def tie(cx, top, length, colour="#d8453b"):
    return blob(f"M{cx - 4},{top} L{cx + 4},{top} L{cx + 6},{top + length * 0.8} L{cx},{top + length} "
                f"L{cx - 6},{top + length * 0.8}Z", colour, sw=2)


def collar(cx, top, w, colour=WHITE):
    return g(polygon([(cx - w, top), (cx, top + w * 0.8), (cx - w * 0.15, top)], fill=colour, stroke=INK,
                     stroke_width=2, stroke_linejoin="round"),
             polygon([(cx + w, top), (cx, top + w * 0.8), (cx + w * 0.15, top)], fill=colour, stroke=INK,
                     stroke_width=2, stroke_linejoin="round"))


def cat(cx, cy, s=1.0, colour="#f2a65a", sleeping=True):
    """A round cat, curled up."""
    r = 15 * s
    parts = [ellipse(cx, cy + r * 0.3, r * 1.25, r * 0.8, fill=colour, stroke=INK, stroke_width=2.5),
             path(f"M{cx + r * 1.1},{cy + r * 0.5} Q{cx + r * 1.5},{cy - r * 0.3} {cx + r * 0.6},{cy - r * 0.1}",
                  fill="none", stroke=INK, stroke_width=6 * s, stroke_linecap="round"),
             path(f"M{cx + r * 1.1},{cy + r * 0.5} Q{cx + r * 1.5},{cy - r * 0.3} {cx + r * 0.6},{cy - r * 0.1}",
                  fill="none", stroke=colour, stroke_width=3 * s, stroke_linecap="round"),
             circle(cx - r * 0.6, cy - r * 0.1, r * 0.62, fill=colour, stroke=INK, stroke_width=2.5),
             polygon([(cx - r * 1.1, cy - r * 0.35), (cx - r * 1.05, cy - r * 0.95), (cx - r * 0.7, cy - r * 0.6)],
                     fill=colour, stroke=INK, stroke_width=2, stroke_linejoin="round"),
             polygon([(cx - r * 0.45, cy - r * 0.62), (cx - r * 0.15, cy - r * 1.0), (cx - r * 0.05, cy - r * 0.45)],
                     fill=colour, stroke=INK, stroke_width=2, stroke_linejoin="round"),
             path(f"M{cx - r * 0.3},{cy + r * 0.2} q{r * 0.3},{-r * 0.3} {r * 0.6},0", fill="none", stroke="#c97c34",
                  stroke_width=2.5, stroke_linecap="round")]
    if sleeping:
        parts += [path(f"M{cx - r * 0.95},{cy - r * 0.1} q{r * 0.15},{r * 0.12} {r * 0.3},0", fill="none", stroke=INK,
                       stroke_width=1.8, stroke_linecap="round"),
                  path(f"M{cx - r * 0.5},{cy - r * 0.1} q{r * 0.15},{r * 0.12} {r * 0.3},0", fill="none", stroke=INK,
                       stroke_width=1.8, stroke_linecap="round")]
    return g(*parts)
