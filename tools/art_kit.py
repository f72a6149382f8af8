"""Shared pieces of the farm art: palette, SVG file writing, tiles, lettering and sparkles.

Everything here emits plain SVG that SDL2_image's reader draws: shapes, paths, linear and
radial gradients, strokes, opacity and transforms; no <text>, filters, masks, patterns or CSS.
"""
import math
import os

# The palette (docs/art-and-sound.md lists what each colour is for).
OUTLINE = "#4A2E1A"
CREAM = "#FFF4D6"
WHITE = "#FFFFFF"
GOLD, GOLD_LIGHT, GOLD_DARK = "#FFC83D", "#FFE58A", "#D98E12"
BARN, BARN_DARK = "#D9452B", "#9E2F1B"
WOOD, WOOD_LIGHT, WOOD_DARK = "#A0673A", "#C98B52", "#6B4226"
GRASS, GRASS_LIGHT, GRASS_DARK = "#6DB83F", "#A4D95B", "#3F8A2A"
SKY, SKY_LIGHT = "#6EC3F0", "#D4F1FF"
PURPLE, PURPLE_DARK = "#8E4FD6", "#5A2A99"
ORANGE = "#FF8F2E"
PINK, PINK_DARK = "#F7A1B5", "#D96F8A"

# Tile colours by symbol tier: (light, dark).
TIER_LOW = ("#8FD3F7", "#3B93D1")     # sky blue: crops
TIER_HIGH = ("#8ED65A", "#3A8F2C")    # meadow green: animals
TIER_WILD = ("#FFD34D", "#E58A12")    # gold
TIER_FREE = ("#B27BEA", "#5E2CA5")    # purple
TIER_BONUS = ("#FF8A5C", "#C9341F")   # barn red

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "art")


def _pct(fraction):
    # SDL2_image's SVG reader takes unitless bounding-box coordinates as pixels; percentages work.
    return "%g%%" % (float(fraction) * 100)


class Svg:
    """One picture: collects gradient definitions and shapes, then writes the file."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self._ids = 0

    def _id(self, kind):
        self._ids += 1
        return f"{kind}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id("l")
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{_pct(x1)}" y1="{_pct(y1)}" x2="{_pct(x2)}" y2="{_pct(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        # Opaque stops only: the reader does not honour stop-opacity, use element opacity instead.
        gid = self._id("r")
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append(f'<radialGradient id="{gid}" cx="{_pct(cx)}" cy="{_pct(cy)}" r="{_pct(r)}" fx="{_pct(fx)}" fy="{_pct(fy)}">{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, *elements):
        self.body.extend(elements)

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">{defs}\n' + "\n".join(self.body) + "\n</svg>\n")

    def save(self, relative_path):
        path = os.path.join(ROOT, relative_path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.text())
        return path


def attrs(**kw):
    return " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in kw.items() if v is not None)


def rect(x, y, w, h, rx=0, **kw):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {attrs(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def group(elements, transform=None, opacity=None):
    return f'<g {attrs(transform=transform, opacity=opacity)}>' + "".join(elements) + "</g>"


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def sparkle(cx, cy, r, colour=WHITE, opacity=1):
    """A four-pointed glint, the sparkle of wins and coins."""
    d = (f"M{cx},{cy - r} Q{cx + r * 0.15},{cy - r * 0.15} {cx + r},{cy} Q{cx + r * 0.15},{cy + r * 0.15} "
         f"{cx},{cy + r} Q{cx - r * 0.15},{cy + r * 0.15} {cx - r},{cy} Q{cx - r * 0.15},{cy - r * 0.15} {cx},{cy - r} Z")
    return path(d, fill=colour, opacity=opacity)


def tile(svg, tier, x=6, y=6, w=188, h=188):
    """The rounded tile every symbol sits on, in its tier's colour, with a soft inner glow."""
    light, dark = tier
    return [
        rect(x, y + 3, w, h, 30, fill="#000000", opacity=0.25),
        rect(x, y, w, h, 30, fill=svg.radial([(0, light), (1, dark)], cy=0.35, r=0.75)),
        rect(x + 6, y + 6, w - 12, h - 12, 25, fill="none", stroke=WHITE, stroke_width=3, opacity=0.45),
        rect(x, y, w, h, 30, fill="none", stroke=OUTLINE, stroke_width=3, opacity=0.6),
    ]


def shadow(cx, cy, rx, ry=None):
    return ellipse(cx, cy, rx, ry or rx * 0.22, fill="#000000", opacity=0.22)


# Bold block lettering drawn as strokes. Each glyph: (advance width, [segments]); a segment is a
# list of points; a 2-tuple is a line to it, a 4-tuple a quadratic curve (control, end). Units:
# letter height 1, y down from the top.
GLYPHS = {
    "A": (0.72, [[(0, 1), (0.36, 0), (0.72, 1)], [(0.15, 0.64), (0.57, 0.64)]]),
    "B": (0.6, [[(0, 0.5), (0.36, 0.5), (0.6, 0.5, 0.6, 0.75), (0.6, 1, 0.36, 1), (0, 1), (0, 0), (0.33, 0),
                 (0.55, 0, 0.55, 0.25), (0.55, 0.5, 0.33, 0.5)]]),
    "C": (0.62, [[(0.62, 0.14), (0.5, 0, 0.34, 0), (0, 0, 0, 0.5), (0, 1, 0.34, 1), (0.5, 1, 0.62, 0.86)]]),
    "D": (0.64, [[(0, 0), (0, 1), (0.26, 1), (0.64, 1, 0.64, 0.5), (0.64, 0, 0.26, 0), (0, 0)]]),
    "E": (0.52, [[(0.52, 0), (0, 0), (0, 1), (0.52, 1)], [(0, 0.5), (0.42, 0.5)]]),
    "F": (0.52, [[(0.52, 0), (0, 0), (0, 1)], [(0, 0.5), (0.42, 0.5)]]),
    "I": (0.0, [[(0, 0), (0, 1)]]),
    "K": (0.6, [[(0, 0), (0, 1)], [(0.6, 0), (0.05, 0.58)], [(0.22, 0.42), (0.62, 1)]]),
    "L": (0.5, [[(0, 0), (0, 1), (0.5, 1)]]),
    "M": (0.82, [[(0, 1), (0, 0), (0.41, 0.62), (0.82, 0), (0.82, 1)]]),
    "N": (0.64, [[(0, 1), (0, 0), (0.64, 1), (0.64, 0)]]),
    "O": (0.72, [[(0.36, 0), (0.72, 0, 0.72, 0.5), (0.72, 1, 0.36, 1), (0, 1, 0, 0.5), (0, 0, 0.36, 0)]]),
    "P": (0.56, [[(0, 1), (0, 0), (0.3, 0), (0.56, 0, 0.56, 0.27), (0.56, 0.54, 0.3, 0.54), (0, 0.54)]]),
    "R": (0.58, [[(0, 1), (0, 0), (0.3, 0), (0.56, 0, 0.56, 0.27), (0.56, 0.54, 0.3, 0.54), (0, 0.54)],
                 [(0.28, 0.54), (0.58, 1)]]),
    "S": (0.58, [[(0.56, 0.13), (0.46, 0, 0.29, 0), (0.02, 0, 0.02, 0.26), (0.02, 0.46, 0.29, 0.5),
                  (0.58, 0.54, 0.58, 0.75), (0.58, 1, 0.29, 1), (0.1, 1, 0, 0.87)]]),
    "T": (0.62, [[(0, 0), (0.62, 0)], [(0.31, 0), (0.31, 1)]]),
    "U": (0.62, [[(0, 0), (0, 0.64), (0, 1, 0.31, 1), (0.62, 1, 0.62, 0.64), (0.62, 0)]]),
    "V": (0.7, [[(0, 0), (0.35, 1), (0.7, 0)]]),
    "W": (0.92, [[(0, 0), (0.2, 1), (0.46, 0.34), (0.72, 1), (0.92, 0)]]),
    "X": (0.62, [[(0, 0), (0.62, 1)], [(0.62, 0), (0, 1)]]),
    "x": (0.5, [[(0, 0.36), (0.5, 1)], [(0.5, 0.36), (0, 1)]]),
    "+": (0.6, [[(0, 0.55), (0.6, 0.55)], [(0.3, 0.25), (0.3, 0.85)]]),
    "0": (0.56, [[(0.28, 0), (0.56, 0, 0.56, 0.5), (0.56, 1, 0.28, 1), (0, 1, 0, 0.5), (0, 0, 0.28, 0)]]),
    "1": (0.28, [[(0, 0.2), (0.28, 0), (0.28, 1)]]),
    "2": (0.56, [[(0.02, 0.2), (0.08, 0, 0.29, 0), (0.56, 0, 0.56, 0.27), (0.56, 0.45, 0.3, 0.64), (0, 1), (0.58, 1)]]),
    "3": (0.56, [[(0.02, 0.12), (0.12, 0, 0.28, 0), (0.54, 0, 0.54, 0.25), (0.54, 0.48, 0.24, 0.48),
                  (0.58, 0.48, 0.58, 0.74), (0.58, 1, 0.28, 1), (0.1, 1, 0, 0.88)]]),
    "5": (0.56, [[(0.54, 0), (0.06, 0), (0.03, 0.45), (0.15, 0.38, 0.28, 0.38), (0.58, 0.38, 0.58, 0.69),
                  (0.58, 1, 0.28, 1), (0.1, 1, 0, 0.88)]]),
    " ": (0.3, []),
}


def _glyph_d(segments, x0, y0, size):
    parts = []
    for seg in segments:
        first = seg[0]
        parts.append(f"M{x0 + first[0] * size:.1f},{y0 + first[1] * size:.1f}")
        for p in seg[1:]:
            if len(p) == 2:
                parts.append(f"L{x0 + p[0] * size:.1f},{y0 + p[1] * size:.1f}")
            else:
                parts.append(f"Q{x0 + p[0] * size:.1f},{y0 + p[1] * size:.1f} {x0 + p[2] * size:.1f},{y0 + p[3] * size:.1f}")
    return " ".join(parts)


def text_width(word, size, weight=0.2, gap=0.16):
    total = sum(GLYPHS[ch][0] * size + (weight + gap) * size for ch in word)
    return total - gap * size


def lettering(word, cx, top, size, fill=WHITE, outline=OUTLINE, weight=0.2, gap=0.16, fill2=None):
    """A word centred on cx: a dark outline stroke, the coloured stroke and a light top shine."""
    stroke = weight * size
    x = cx - text_width(word, size, weight, gap) / 2 + stroke / 2
    segments_d = []
    for ch in word:
        advance, segs = GLYPHS[ch]
        if segs:
            segments_d.append(_glyph_d(segs, x, top, size))
        x += advance * size + stroke + gap * size
    d = " ".join(segments_d)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    return [
        path(d, stroke=outline, stroke_width=f"{stroke * 1.9:.1f}", **common),
        path(d, stroke=fill2 or fill, stroke_width=f"{stroke:.1f}", **common),
        path(d, stroke=WHITE, stroke_width=f"{stroke * 0.3:.1f}", opacity=0.35, **common),
    ]


def ribbon(svg, cx, cy, w, h, colour=BARN, dark=BARN_DARK):
    """A banner with folded tails, for lettering across the bottom of a tile or a title."""
    x0, x1, t = cx - w / 2, cx + w / 2, h * 0.55
    tails = [
        path(f"M{x0 - t},{cy - h * 0.2} L{x0 + t},{cy - h * 0.2} L{x0 + t},{cy + h * 0.7} L{x0 - t},{cy + h * 0.7} "
             f"L{x0 - t * 0.4},{cy + h * 0.25} Z", fill=dark, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
        path(f"M{x1 + t},{cy - h * 0.2} L{x1 - t},{cy - h * 0.2} L{x1 - t},{cy + h * 0.7} L{x1 + t},{cy + h * 0.7} "
             f"L{x1 + t * 0.4},{cy + h * 0.25} Z", fill=dark, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
    ]
    body = rect(x0, cy - h / 2, w, h, h * 0.25, fill=svg.linear([(0, colour), (1, dark)]), stroke=OUTLINE,
                stroke_width=3)
    shine = rect(x0 + 6, cy - h / 2 + 4, w - 12, h * 0.22, h * 0.1, fill=WHITE, opacity=0.3)
    return tails + [body, shine]


def coin(svg, cx, cy, r):
    """The gold coin with a wheat-star emblem: balance icon, inline coin, particles, prizes."""
    return [
        circle(cx, cy + r * 0.08, r, fill=GOLD_DARK),
        circle(cx, cy, r, fill=svg.radial([(0, GOLD_LIGHT), (0.7, GOLD), (1, GOLD_DARK)], cx=0.4, cy=0.35, r=0.7),
               stroke="#8A5A0A", stroke_width=f"{max(1.5, r * 0.08):.1f}"),
        circle(cx, cy, r * 0.72, fill="none", stroke="#B87A10", stroke_width=f"{max(1, r * 0.07):.1f}", opacity=0.8),
        path(star_points(cx, cy, r * 0.5, r * 0.22), fill="#FFF2B0", stroke="#B87A10",
             stroke_width=f"{max(1, r * 0.05):.1f}", stroke_linejoin="round"),
        ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.14, fill=WHITE, opacity=0.55,
                transform=f"rotate(-30 {cx - r * 0.35} {cy - r * 0.45})"),
    ]
