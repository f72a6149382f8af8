"""The card gamble's art: 52 card faces, the card back, the card table and the gamble button
(content/art/cards/)."""
from art_kit import *  # noqa: F401,F403  (palette, shapes, glyphs)
from art_kit import GLYPHS, _glyph_d

O = OUTLINE
INK_RED, INK_BLACK = "#C8321E", "#2E2440"
W, H = 150, 210

# Glyphs the cards need beyond the shared lettering (same units: height 1, y down).
GLYPHS.update({
    "4": (0.58, [[(0.44, 1), (0.44, 0), (0, 0.68), (0.6, 0.68)]]),
    "6": (0.56, [[(0.5, 0.06), (0.38, 0, 0.28, 0), (0, 0, 0, 0.55), (0, 1, 0.28, 1), (0.56, 1, 0.56, 0.7),
                  (0.56, 0.42, 0.28, 0.42), (0, 0.42, 0.02, 0.68)]]),
    "7": (0.56, [[(0, 0), (0.56, 0), (0.18, 1)]]),
    "8": (0.58, [[(0.29, 0.46), (0.54, 0.46, 0.54, 0.23), (0.54, 0, 0.29, 0), (0.04, 0, 0.04, 0.23),
                  (0.04, 0.46, 0.29, 0.46), (0.58, 0.46, 0.58, 0.73), (0.58, 1, 0.29, 1), (0, 1, 0, 0.73),
                  (0, 0.46, 0.29, 0.46)]]),
    "9": (0.56, [[(0.06, 0.94), (0.18, 1, 0.28, 1), (0.56, 1, 0.56, 0.45), (0.56, 0, 0.28, 0), (0, 0, 0, 0.3),
                  (0, 0.58, 0.28, 0.58), (0.56, 0.58, 0.54, 0.32)]]),
    "J": (0.46, [[(0.46, 0), (0.46, 0.72), (0.46, 1, 0.22, 1), (0, 1, 0, 0.78)]]),
    "Q": (0.72, [[(0.36, 0), (0.72, 0, 0.72, 0.5), (0.72, 1, 0.36, 1), (0, 1, 0, 0.5), (0, 0, 0.36, 0)],
                 [(0.44, 0.7), (0.76, 1.04)]]),
    "G": (0.64, [[(0.62, 0.14), (0.5, 0, 0.34, 0), (0, 0, 0, 0.5), (0, 1, 0.34, 1), (0.64, 1, 0.64, 0.62),
                  (0.64, 0.54), (0.36, 0.54)]]),
})

SUITS = ["club", "diamond", "heart", "spade"]
RANKS = [("two", "2"), ("three", "3"), ("four", "4"), ("five", "5"), ("six", "6"), ("seven", "7"), ("eight", "8"),
         ("nine", "9"), ("ten", "10"), ("jack", "J"), ("queen", "Q"), ("king", "K"), ("ace", "A")]


def suit_shape(suit, cx, cy, s, fill, **kw):
    """A suit sign of height s centred on (cx, cy)."""
    q = lambda x, y: f"{cx + x * s:.1f},{cy + y * s:.1f}"
    stroke = dict(stroke=O, stroke_width=f"{max(1.2, s * 0.05):.1f}", stroke_linejoin="round")
    stroke.update(kw)
    if suit == "diamond":
        return [path(f"M{q(0, -0.5)} L{q(0.38, 0)} L{q(0, 0.5)} L{q(-0.38, 0)} Z", fill=fill, **stroke)]
    if suit == "heart":
        return [path(f"M{q(0, 0.46)} L{q(-0.44, 0.0)} Q{q(-0.62, -0.3)} {q(-0.3, -0.42)} Q{q(-0.06, -0.48)} {q(0, -0.2)} "
                     f"Q{q(0.06, -0.48)} {q(0.3, -0.42)} Q{q(0.62, -0.3)} {q(0.44, 0.0)} Z", fill=fill, **stroke)]
    if suit == "spade":
        return [path(f"M{q(0, 0.1)} L{q(-0.15, 0.5)} L{q(0.15, 0.5)} Z", fill=fill, **stroke),
                path(f"M{q(0, -0.5)} L{q(-0.42, 0.02)} Q{q(-0.6, 0.3)} {q(-0.28, 0.36)} Q{q(-0.06, 0.38)} {q(0, 0.16)} "
                     f"Q{q(0.06, 0.38)} {q(0.28, 0.36)} Q{q(0.6, 0.3)} {q(0.42, 0.02)} Z", fill=fill, **stroke)]
    # club
    r = 0.21 * s
    return [path(f"M{q(0, 0.05)} L{q(-0.15, 0.5)} L{q(0.15, 0.5)} Z", fill=fill, **stroke),
            circle(f"{cx:.1f}", f"{cy - 0.22 * s:.1f}", f"{r:.1f}", fill=fill, **stroke),
            circle(f"{cx - 0.23 * s:.1f}", f"{cy + 0.1 * s:.1f}", f"{r:.1f}", fill=fill, **stroke),
            circle(f"{cx + 0.23 * s:.1f}", f"{cy + 0.1 * s:.1f}", f"{r:.1f}", fill=fill, **stroke),
            circle(f"{cx:.1f}", f"{cy:.1f}", f"{r * 0.8:.1f}", fill=fill)]


def rank_mark(text, cx, top, size, ink):
    """The rank in the card's corner: one inked stroke."""
    stroke = 0.2 * size
    gap = 0.1
    width = sum(GLYPHS[ch][0] * size + (0.2 + gap) * size for ch in text) - gap * size
    x = cx - width / 2 + stroke / 2
    parts = []
    for ch in text:
        advance, segs = GLYPHS[ch]
        parts.append(_glyph_d(segs, x, top, size))
        x += advance * size + stroke + gap * size
    return path(" ".join(parts), fill="none", stroke=ink, stroke_width=f"{stroke:.1f}", stroke_linecap="round",
                stroke_linejoin="round")


def crown(cx, cy, s):
    q = lambda x, y: f"{cx + x * s:.1f},{cy + y * s:.1f}"
    return [path(f"M{q(-0.5, 0.3)} L{q(-0.5, -0.2)} L{q(-0.25, 0.05)} L{q(0, -0.35)} L{q(0.25, 0.05)} L{q(0.5, -0.2)} "
                 f"L{q(0.5, 0.3)} Z", fill=GOLD, stroke=O, stroke_width=2.5, stroke_linejoin="round"),
            circle(f"{cx:.1f}", f"{cy - 0.35 * s:.1f}", f"{0.07 * s:.1f}", fill=GOLD_LIGHT, stroke=O, stroke_width=1.5)]


def face(suit, rank_name, rank_text):
    ink = INK_RED if suit in ("diamond", "heart") else INK_BLACK
    svg = Svg(W, H)
    svg.add(rect(3, 5, W - 6, H - 6, 14, fill="#000000", opacity=0.25),
            rect(3, 3, W - 6, H - 6, 14, fill=svg.linear([(0, WHITE), (1, CREAM)]), stroke=O, stroke_width=3))
    corner = []
    corner.append(rank_mark(rank_text, 26, 14, 26, ink))
    corner += suit_shape(suit, 26, 60, 22, ink, stroke_width=1.2)
    svg.add(*corner)
    svg.add(group(corner, transform=f"rotate(180 {W / 2} {H / 2})"))
    if rank_name in ("jack", "queen", "king"):
        svg.add(rect(40, 40, W - 80, H - 80, 8, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD)]), stroke=O,
                     stroke_width=2.5))
        svg.add(*crown(W / 2, 78, 52))
        svg.add(rank_mark(rank_text, W / 2, 102, 34, ink))
        svg.add(*suit_shape(suit, W / 2, 150, 30, ink))
    elif rank_name == "ace":
        svg.add(*suit_shape(suit, W / 2, H / 2, 84, ink))
        svg.add(ellipse(W / 2 - 14, H / 2 - 18, 9, 5, fill=WHITE, opacity=0.5))
    else:
        svg.add(*suit_shape(suit, W / 2, H / 2 + 10, 56, ink))
        svg.add(rank_mark(rank_text, W / 2, 34, 30, ink))
    svg.save(f"cards/{suit}_{rank_name}.svg")


def back():
    svg = Svg(W, H)
    svg.add(rect(3, 5, W - 6, H - 6, 14, fill="#000000", opacity=0.25),
            rect(3, 3, W - 6, H - 6, 14, fill=CREAM, stroke=O, stroke_width=3),
            rect(12, 12, W - 24, H - 24, 9, fill=svg.linear([(0, BARN), (1, BARN_DARK)]), stroke=O, stroke_width=2))
    lattice = []
    for k in range(-8, 10):
        x = 12 + k * 20
        lattice.append(f"M{x},12 L{x + 186},198")
        lattice.append(f"M{x + 186},12 L{x},198")
    svg.add(group([path(" ".join(lattice), stroke=GOLD, stroke_width=2, fill="none")], opacity=0.35))
    svg.add(rect(12, 12, W - 24, H - 24, 9, fill="none", stroke=GOLD, stroke_width=3))
    svg.add(circle(W / 2, H / 2, 30, fill=GOLD_DARK, stroke=O, stroke_width=2.5),
            circle(W / 2, H / 2, 24, fill=svg.radial([(0, GOLD_LIGHT), (1, GOLD)]), stroke=O, stroke_width=1.5))
    svg.add(rank_mark("7", W / 2, H / 2 - 14, 28, BARN_DARK))
    svg.save("cards/back.svg")


def table():
    w, h = 1100, 620
    svg = Svg(w, h)
    svg.add(rect(6, 14, w - 12, h - 16, 60, fill="#000000", opacity=0.3),
            rect(6, 6, w - 12, h - 16, 60, fill=svg.linear([(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)]), stroke=O,
                 stroke_width=5),
            rect(34, 34, w - 68, h - 72, 40, fill=svg.radial([(0, "#3FA860"), (0.7, "#1F7A40"), (1, "#145A2E")]),
                 stroke=O, stroke_width=4),
            rect(46, 46, w - 92, h - 96, 32, fill="none", stroke=GOLD, stroke_width=3, opacity=0.7),
            rect(60, 40, w - 120, 14, 7, fill=WHITE, opacity=0.12))
    # The dealer's place, under the first card.
    svg.add(rect(w / 2 - 2 * 174 - 84, 170, 168, 236, 18, fill="none", stroke=GOLD_LIGHT, stroke_width=3, opacity=0.5))
    svg.save("cards/table.svg")


def gamble_button():
    w, h = 170, 76
    svg = Svg(w, h)
    svg.add(rect(4, 8, w - 8, h - 10, (h - 10) / 2, fill="#000000", opacity=0.25),
            rect(4, 4, w - 8, h - 10, (h - 10) / 2, fill=svg.linear([(0, "#B27BEA"), (1, "#5E2CA5")]), stroke=O,
                 stroke_width=4),
            rect(16, 10, w - 32, (h - 10) * 0.3, (h - 10) * 0.15, fill=WHITE, opacity=0.35))
    svg.add(*lettering("GAMBLE", w / 2, (h - 6) / 2 - 11, 22, weight=0.22))
    svg.save("cards/button_gamble.svg")


if __name__ == "__main__":
    for suit in SUITS:
        for name, text in RANKS:
            face(suit, name, text)
    back()
    table()
    gamble_button()
