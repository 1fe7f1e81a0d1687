"""A small SVG writer: documents, shapes, gradients, clips and text.

Coordinates are SVG's own (origin top-left, y down); one unit is one design point,
and pictures are rendered at one pixel a point.
"""

from xml.sax.saxutils import escape

FONT = "Noto Sans CJK JP"


def num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{escape(num(v), {chr(34): "&quot;"})}"')
    return " ".join(out)


def el(tag, *children, **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    body = "".join(c for c in children if c)
    return f"{head}>{body}</{tag}>" if body else f"{head}/>"


def g(*children, **kw):
    return el("g", *children, **kw)


def rect(x, y, w, h, r=0, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r or None, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def polygon(points, **kw):
    return el("polygon", points=" ".join(f"{num(x)},{num(y)}" for x, y in points), **kw)


def polyline(points, **kw):
    return el("polyline", points=" ".join(f"{num(x)},{num(y)}" for x, y in points), fill="none", **kw)


def text(x, y, s, size, fill="#fff", weight="bold", anchor="middle", stroke=None, sw=0,
         family=FONT, **kw):
    """Text with its baseline at y; an outline is drawn under the fill (paint-order)."""
    return el("text", escape(s), x=x, y=y, font_family=family, font_size=size, font_weight=weight,
              text_anchor=anchor, fill=fill, stroke=stroke, stroke_width=sw or None,
              stroke_linejoin="round" if stroke else None,
              paint_order="stroke" if stroke else None, **kw)


def ctext(cx, cy, s, size, **kw):
    """Text centred on (cx, cy): CJK glyphs sit about 0.36 em above the baseline's middle."""
    return text(cx, cy + size * 0.36, s, size, **kw)


def translate(x, y):
    return f"translate({num(x)},{num(y)})"


class Doc:
    """One picture: its size, its definitions and its body."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix="d"):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def add(self, *items):
        self.body.extend(i for i in items if i)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """stops: (offset, colour) or (offset, colour, opacity); returns a paint url."""
        gid = self.uid("lg")
        self.defs.append(el("linearGradient", *self._stops(stops), id=gid, x1=x1, y1=y1, x2=x2, y2=y2,
                            gradientUnits=units))
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        gid = self.uid("rg")
        self.defs.append(el("radialGradient", *self._stops(stops), id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy,
                            gradientUnits=units))
        return f"url(#{gid})"

    def clip(self, *shapes):
        cid = self.uid("cp")
        self.defs.append(el("clipPath", *shapes, id=cid))
        return f"url(#{cid})"

    def blur(self, sd):
        fid = self.uid("bl")
        self.defs.append(el("filter", el("feGaussianBlur", stdDeviation=sd), id=fid,
                            x="-50%", y="-50%", width="200%", height="200%"))
        return f"url(#{fid})"

    def pattern(self, w, h, *children):
        pid = self.uid("pt")
        self.defs.append(el("pattern", *children, id=pid, width=w, height=h, patternUnits="userSpaceOnUse"))
        return f"url(#{pid})"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=off, stop_color=col, stop_opacity=op))
        return out

    def svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        defs = el("defs", *self.defs) if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"
