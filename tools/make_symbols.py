"""The farm machine's symbols (200x200 tiles), their win frames and the expanded wild."""
import math

from art_kit import *  # noqa: F401,F403  (palette and shape helpers)

O = OUTLINE


def wheat(svg):
    e = [shadow(100, 172, 46)]
    tie = (100, 122)
    stalk = GOLD_DARK
    angles = [-30, -15, 0, 15, 30]
    for a in angles:  # lower stalks fan out below the tie
        rad = math.radians(a * 0.6 + 90)
        e.append(path(f"M{tie[0]},{tie[1]} L{tie[0] + 55 * math.cos(rad):.1f},{tie[1] + 48 * math.sin(rad):.1f}",
                      stroke=O, stroke_width=8, stroke_linecap="round"))
        e.append(path(f"M{tie[0]},{tie[1]} L{tie[0] + 55 * math.cos(rad):.1f},{tie[1] + 48 * math.sin(rad):.1f}",
                      stroke="#E8B23A", stroke_width=4, stroke_linecap="round"))
    head = svg.linear([(0, "#FFE27A"), (1, "#E09A1A")], 0, 0, 1, 0)
    for a in angles:
        rad = math.radians(a - 90)
        tx, ty = tie[0] + 78 * math.cos(rad), tie[1] + 78 * math.sin(rad)
        e.append(path(f"M{tie[0]},{tie[1]} L{tx:.1f},{ty:.1f}", stroke=O, stroke_width=7, stroke_linecap="round"))
        e.append(path(f"M{tie[0]},{tie[1]} L{tx:.1f},{ty:.1f}", stroke=stalk, stroke_width=3.5, stroke_linecap="round"))
        # The ear: pairs of kernels up the tip of the stalk.
        for k in range(3):
            d = 14 + k * 14
            kx, ky = tie[0] + (78 - d) * math.cos(rad), tie[1] + (78 - d) * math.sin(rad)
            for side in (-1, 1):
                e.append(ellipse(f"{kx:.1f}", f"{ky:.1f}", 6.5, 11, fill=head, stroke=O, stroke_width=2,
                                 transform=f"rotate({a + side * 28:.0f} {kx:.1f} {ky:.1f}) translate({side * 5} 0)"))
        e.append(ellipse(f"{tx:.1f}", f"{ty:.1f}", 6, 12, fill=head, stroke=O, stroke_width=2,
                         transform=f"rotate({a} {tx:.1f} {ty:.1f})"))
    e.append(rect(76, 114, 48, 17, 7, fill=svg.linear([(0, "#E84A3A"), (1, "#A8261A")]), stroke=O, stroke_width=3))
    e.append(path("M92,130 L84,150 L96,144 Z M108,130 L116,150 L104,144 Z", fill="#C0392B", stroke=O, stroke_width=2.5,
                  stroke_linejoin="round"))
    return e


def carrot(svg):
    body = svg.linear([(0, "#FFB347"), (0.5, "#FF8A1F"), (1, "#E0601A")], 0, 0, 1, 0)
    leaf = svg.linear([(0, GRASS_LIGHT), (1, GRASS_DARK)])
    parts = [
        path("M100,62 Q78,30 66,40 Q82,52 94,66 Z", fill=leaf, stroke=O, stroke_width=3, stroke_linejoin="round"),
        path("M100,62 Q104,20 92,16 Q90,44 96,66 Z", fill=leaf, stroke=O, stroke_width=3, stroke_linejoin="round"),
        path("M100,62 Q124,28 136,36 Q120,52 106,66 Z", fill=leaf, stroke=O, stroke_width=3, stroke_linejoin="round"),
        path("M68,74 Q100,50 132,74 Q128,110 104,176 Q100,184 96,176 Q72,110 68,74 Z", fill=body, stroke=O,
             stroke_width=4, stroke_linejoin="round"),
        path("M80,96 L94,98 M108,114 L122,110 M86,132 L98,134 M104,152 L112,150", stroke="#B84A12", stroke_width=3,
             stroke_linecap="round"),
        path("M80,78 Q84,104 92,128", stroke=WHITE, stroke_width=5, stroke_linecap="round", fill="none", opacity=0.45),
    ]
    return [shadow(100, 176, 30), group(parts, transform="rotate(-22 100 110)")]


def apple(svg):
    return [
        shadow(100, 174, 52),
        path("M100,64 Q132,44 156,72 Q176,104 154,146 Q134,180 112,170 Q100,166 88,170 Q66,180 46,146 "
             "Q24,104 44,72 Q68,44 100,64 Z",
             fill=svg.radial([(0, "#FF8A7A"), (0.55, "#E8322A"), (1, "#A51A14")], cx=0.38, cy=0.35, r=0.75),
             stroke=O, stroke_width=4, stroke_linejoin="round"),
        path("M100,66 Q98,48 104,30", stroke=WOOD_DARK, stroke_width=7, stroke_linecap="round", fill="none"),
        path("M104,44 Q124,22 146,32 Q130,54 104,44 Z", fill=svg.linear([(0, GRASS_LIGHT), (1, GRASS_DARK)]), stroke=O,
             stroke_width=3, stroke_linejoin="round"),
        path("M127,36 Q118,40 108,43", stroke=GRASS_DARK, stroke_width=2, fill="none"),
        ellipse(70, 92, 14, 22, fill=WHITE, opacity=0.55, transform="rotate(30 70 92)"),
        circle(80, 120, 5, fill=WHITE, opacity=0.4),
    ]


def corn(svg):
    e = [shadow(100, 176, 40)]
    kernels = []
    for row in range(9):
        y = 42 + row * 13
        half = 26 - abs(row - 4) * 2.2 if row > 1 else 18 + row * 4
        n = 4
        for k in range(n):
            x = 100 - half + (2 * half) * (k + 0.5) / n
            kernels.append(rect(f"{x - 6.5:.1f}", y - 6, 13, 12, 5, fill="#FFD84A", stroke="#C98A10", stroke_width=1.5))
    cob = [
        path("M100,28 Q134,32 130,110 Q128,150 100,158 Q72,150 70,110 Q66,32 100,28 Z", fill="#F2B21E", stroke=O,
             stroke_width=4),
        *kernels,
        path("M84,44 Q78,80 82,120", stroke=WHITE, stroke_width=5, stroke_linecap="round", fill="none", opacity=0.45),
        # The husk wraps the lower half from both sides.
        path("M100,178 Q58,170 50,110 Q64,128 80,132 Q90,150 100,178 Z",
             fill=svg.linear([(0, GRASS_LIGHT), (1, GRASS_DARK)]), stroke=O, stroke_width=3.5, stroke_linejoin="round"),
        path("M100,178 Q142,170 150,104 Q134,126 120,132 Q110,150 100,178 Z",
             fill=svg.linear([(0, GRASS), (1, GRASS_DARK)]), stroke=O, stroke_width=3.5, stroke_linejoin="round"),
    ]
    e.append(group(cob, transform="rotate(18 100 110)"))
    return e


def eyes(cx, cy, spread, r=9):
    out = []
    for side in (-1, 1):
        x = cx + side * spread
        out += [circle(x, cy, r, fill=WHITE, stroke=O, stroke_width=2.5), circle(x + 1.5, cy + 1.5, r * 0.55, fill="#2A1A10"),
                circle(x + 3, cy - 1.5, r * 0.22, fill=WHITE)]
    return out


def chicken(svg):
    white = svg.radial([(0, WHITE), (1, "#E4DED0")], cx=0.4, cy=0.35, r=0.7)
    red = svg.linear([(0, "#FF5A4A"), (1, "#C0261A")])
    return [
        shadow(100, 178, 50),
        # comb on top of the head
        circle(80, 48, 15, fill=red, stroke=O, stroke_width=3.5), circle(100, 38, 17, fill=red, stroke=O, stroke_width=3.5),
        circle(120, 48, 15, fill=red, stroke=O, stroke_width=3.5),
        path("M52,120 Q44,64 100,54 Q156,64 148,120 Q150,172 100,172 Q50,172 52,120 Z", fill=white, stroke=O,
             stroke_width=4),
        ellipse(70, 136, 11, 7, fill=PINK, opacity=0.7), ellipse(130, 136, 11, 7, fill=PINK, opacity=0.7),
        *eyes(100, 100, 22, 10),
        path("M86,118 L114,118 L100,140 Z", fill=svg.linear([(0, "#FFD23F"), (1, "#F08A12")]), stroke=O, stroke_width=3,
             stroke_linejoin="round"),
        path("M86,118 L114,118 L100,126 Z", fill="#FFE680", opacity=0.8),
        path("M94,140 Q100,166 106,140 Z", fill=red, stroke=O, stroke_width=3, stroke_linejoin="round"),
        ellipse(76, 78, 12, 7, fill=WHITE, opacity=0.7, transform="rotate(-25 76 78)"),
    ]


def pig(svg):
    skin = svg.radial([(0, "#FFD3DD"), (0.7, PINK), (1, PINK_DARK)], cx=0.42, cy=0.38, r=0.7)
    return [
        shadow(100, 178, 56),
        path("M48,70 L34,28 L82,52 Z", fill=skin, stroke=O, stroke_width=4, stroke_linejoin="round"),
        path("M152,70 L166,28 L118,52 Z", fill=skin, stroke=O, stroke_width=4, stroke_linejoin="round"),
        path("M48,62 L42,40 L66,54 Z M152,62 L158,40 L134,54 Z", fill=PINK_DARK, opacity=0.7),
        ellipse(100, 110, 64, 60, fill=skin, stroke=O, stroke_width=4),
        ellipse(64, 130, 11, 7, fill="#F07090", opacity=0.5), ellipse(136, 130, 11, 7, fill="#F07090", opacity=0.5),
        *eyes(100, 92, 26, 9),
        ellipse(100, 132, 30, 21, fill=svg.linear([(0, "#FFB8C8"), (1, "#E8849C")]), stroke=O, stroke_width=3.5),
        ellipse(90, 132, 5, 8, fill="#8A3A50"), ellipse(110, 132, 5, 8, fill="#8A3A50"),
        ellipse(78, 72, 16, 8, fill=WHITE, opacity=0.6, transform="rotate(-25 78 72)"),
    ]


def sheep(svg):
    wool = svg.radial([(0, WHITE), (1, "#DCD6CA")], cx=0.4, cy=0.35, r=0.7)
    face = svg.linear([(0, "#6A5A50"), (1, "#3A2E28")])
    puffs = [(100, 44, 22), (72, 52, 20), (128, 52, 20), (54, 78, 19), (146, 78, 19), (50, 108, 18), (150, 108, 18),
             (62, 136, 19), (138, 136, 19), (84, 154, 20), (116, 154, 20), (100, 160, 18)]
    e = [shadow(100, 180, 56)]
    e += [circle(x, y, r + 3, fill=O) for x, y, r in puffs]
    e += [circle(x, y, r, fill=wool) for x, y, r in puffs]
    e += [
        path("M58,96 Q36,92 30,108 Q46,116 64,108 Z", fill=face, stroke=O, stroke_width=3, stroke_linejoin="round"),
        path("M142,96 Q164,92 170,108 Q154,116 136,108 Z", fill=face, stroke=O, stroke_width=3, stroke_linejoin="round"),
        path("M70,82 Q100,62 130,82 Q136,130 100,150 Q64,130 70,82 Z", fill=face, stroke=O, stroke_width=4),
        circle(100, 64, 14, fill=wool), circle(86, 70, 11, fill=wool), circle(114, 70, 11, fill=wool),
        *eyes(100, 100, 15, 9),
        path("M90,132 Q100,140 110,132", stroke="#1A120E", stroke_width=3, fill="none", stroke_linecap="round"),
        ellipse(100, 124, 7, 4, fill="#2A1E18"),
        ellipse(70, 46, 12, 6, fill=WHITE, opacity=0.8, transform="rotate(-25 70 46)"),
    ]
    return e


def cow(svg):
    head = svg.radial([(0, WHITE), (1, "#E2DCD0")], cx=0.4, cy=0.35, r=0.7)
    horn = svg.linear([(0, "#FFF6DA"), (1, "#C9A86A")])
    return [
        shadow(100, 180, 56),
        path("M64,58 Q40,50 40,26 Q56,40 74,44 Z", fill=horn, stroke=O, stroke_width=3.5, stroke_linejoin="round"),
        path("M136,58 Q160,50 160,26 Q144,40 126,44 Z", fill=horn, stroke=O, stroke_width=3.5, stroke_linejoin="round"),
        path("M56,74 Q26,66 20,84 Q36,98 60,90 Z", fill=head, stroke=O, stroke_width=3.5, stroke_linejoin="round"),
        path("M144,74 Q174,66 180,84 Q164,98 140,90 Z", fill=head, stroke=O, stroke_width=3.5, stroke_linejoin="round"),
        path("M56,76 Q56,40 100,40 Q144,40 144,76 Q148,112 136,130 L64,130 Q52,112 56,76 Z", fill=head, stroke=O,
             stroke_width=4),
        path("M60,64 Q66,46 88,46 Q90,62 76,70 Q66,80 60,64 Z", fill="#2E2420"),
        path("M120,52 Q138,52 142,72 Q128,78 122,66 Z", fill="#2E2420"),
        *eyes(100, 84, 22, 9),
        ellipse(100, 140, 44, 30, fill=svg.linear([(0, "#FFC2CE"), (1, "#EE8FA5")]), stroke=O, stroke_width=4),
        ellipse(86, 140, 6, 9, fill="#8A3A50"), ellipse(114, 140, 6, 9, fill="#8A3A50"),
        ellipse(80, 56, 12, 5, fill=WHITE, opacity=0.6, transform="rotate(-20 80 56)"),
    ]


def scarecrow_face(svg, cx, cy, s=1.0):
    """The scarecrow's head and hat, shared by the tile and the tall expanded wild."""
    def p(x, y):
        return f"{cx + x * s:.1f},{cy + y * s:.1f}"
    burlap = svg.radial([(0, "#F6DCA8"), (1, "#D9A862")], cx=0.4, cy=0.4, r=0.7)
    hat = svg.linear([(0, "#C98B52"), (1, "#7A4A22")])
    sw = f"{3.5 * s:.1f}"
    return [
        # straw sticking out under the hat
        path(f"M{p(-46, -6)} L{p(-62, 8)} L{p(-44, 4)} L{p(-58, 22)} L{p(-38, 12)} Z "
             f"M{p(46, -6)} L{p(62, 8)} L{p(44, 4)} L{p(58, 22)} L{p(38, 12)} Z",
             fill=GOLD, stroke=O, stroke_width=sw, stroke_linejoin="round"),
        ellipse(cx, cy + 14 * s, 44 * s, 42 * s, fill=burlap, stroke=O, stroke_width=f"{4 * s:.1f}"),
        # hat: brim then crown with a red band
        ellipse(cx, cy - 18 * s, 66 * s, 14 * s, fill=hat, stroke=O, stroke_width=sw),
        path(f"M{p(-34, -20)} Q{p(-32, -62)} {p(0, -64)} Q{p(32, -62)} {p(34, -20)} Z", fill=hat, stroke=O,
             stroke_width=sw, stroke_linejoin="round"),
        path(f"M{p(-33, -30)} Q{p(0, -36)} {p(33, -30)} L{p(34, -20)} Q{p(0, -26)} {p(-34, -20)} Z", fill="#D93A2A",
             stroke=O, stroke_width=f"{2.5 * s:.1f}"),
        path(f"M{p(20, -30)} L{p(30, -48)} L{p(34, -28)} Z", fill=GOLD, stroke=O, stroke_width=f"{2 * s:.1f}"),
        # button eyes, triangle nose, stitched grin, rosy cheeks
        circle(cx - 16 * s, cy + 6 * s, 8 * s, fill="#3A2A20"), circle(cx + 16 * s, cy + 6 * s, 8 * s, fill="#3A2A20"),
        circle(cx - 14 * s, cy + 4 * s, 2.5 * s, fill=WHITE), circle(cx + 18 * s, cy + 4 * s, 2.5 * s, fill=WHITE),
        path(f"M{p(-5, 16)} L{p(5, 16)} L{p(0, 26)} Z", fill=ORANGE, stroke=O, stroke_width=f"{2 * s:.1f}"),
        path(f"M{p(-22, 32)} Q{p(0, 48)} {p(22, 32)}", stroke=O, stroke_width=f"{3 * s:.1f}", fill="none",
             stroke_linecap="round"),
        path(" ".join(f"M{p(x, 34 + abs(x) * -0.1 + 6)} L{p(x, 34 + abs(x) * -0.1 - 2)}" for x in (-15, -5, 5, 15)),
             stroke=O, stroke_width=f"{2.5 * s:.1f}", stroke_linecap="round"),
        ellipse(cx - 30 * s, cy + 26 * s, 7 * s, 4.5 * s, fill="#F08A7A", opacity=0.7),
        ellipse(cx + 30 * s, cy + 26 * s, 7 * s, 4.5 * s, fill="#F08A7A", opacity=0.7),
    ]


def wild(svg):
    e = [
        # plaid shoulders under the head
        path("M36,176 Q40,128 100,124 Q160,128 164,176 Z", fill=svg.linear([(0, "#E8503A"), (1, "#B02E1E")]), stroke=O,
             stroke_width=4, stroke_linejoin="round"),
        path("M60,140 L60,176 M100,124 L100,176 M140,140 L140,176 M44,156 L156,156", stroke="#7A1A10", stroke_width=4,
             opacity=0.6),
        *scarecrow_face(svg, 100, 84, 0.95),
    ]
    e += ribbon(svg, 100, 164, 128, 34, GOLD, GOLD_DARK)
    e += lettering("WILD", 100, 152, 24, fill=BARN, outline=WHITE, weight=0.22, fill2=BARN)
    return e


def horseshoe(svg, cx, cy, s=1.0):
    gold = svg.linear([(0, "#FFF6C0"), (0.4, "#FFD84A"), (1, "#E8A21A")], 0, 0, 1, 1)
    d = (f"M{cx - 44 * s:.1f},{cy + 40 * s:.1f} Q{cx - 64 * s:.1f},{cy - 14 * s:.1f} {cx - 40 * s:.1f},{cy - 46 * s:.1f} "
         f"Q{cx:.1f},{cy - 86 * s:.1f} {cx + 40 * s:.1f},{cy - 46 * s:.1f} Q{cx + 64 * s:.1f},{cy - 14 * s:.1f} "
         f"{cx + 44 * s:.1f},{cy + 40 * s:.1f}")
    holes = []
    for t in (0.12, 0.3, 0.5, 0.7, 0.88):
        a = math.radians(180 + t * 180)
        holes.append(rect(f"{cx + 48 * s * math.cos(a) - 3 * s:.1f}", f"{cy - 8 * s + 44 * s * math.sin(a) - 5 * s:.1f}",
                          f"{6 * s:.1f}", f"{10 * s:.1f}", f"{2 * s:.1f}", fill="#8A5A0A",
                          transform=f"rotate({t * 180 - 90:.0f} {cx + 48 * s * math.cos(a):.1f} "
                                    f"{cy - 8 * s + 44 * s * math.sin(a):.1f})"))
    return [
        path(d, fill="none", stroke=O, stroke_width=f"{34 * s:.1f}", stroke_linecap="round"),
        path(d, fill="none", stroke=gold, stroke_width=f"{26 * s:.1f}", stroke_linecap="round"),
        path(d, fill="none", stroke=WHITE, stroke_width=f"{5 * s:.1f}", stroke_linecap="round", opacity=0.45,
             transform=f"translate({-4 * s:.1f} {-5 * s:.1f})"),
        *holes,
        rect(cx - 58 * s, cy + 34 * s, 28 * s, 14 * s, 4 * s, fill=GOLD_DARK, stroke=O, stroke_width=f"{3 * s:.1f}"),
        rect(cx + 30 * s, cy + 34 * s, 28 * s, 14 * s, 4 * s, fill=GOLD_DARK, stroke=O, stroke_width=f"{3 * s:.1f}"),
    ]


def free_spin(svg):
    e = [shadow(100, 150, 50), *horseshoe(svg, 100, 96, 0.95),
         sparkle(46, 44, 12), sparkle(156, 58, 9), sparkle(150, 118, 7, opacity=0.8)]
    e += ribbon(svg, 100, 164, 156, 34, PURPLE, PURPLE_DARK)
    e += lettering("FREE SPINS", 100, 154, 16, fill=GOLD_LIGHT, weight=0.24, gap=0.12)
    return e


def windmill(svg, cx, cy, s=1.0):
    def p(x, y):
        return f"{cx + x * s:.1f},{cy + y * s:.1f}"
    sw = f"{3.5 * s:.1f}"
    wall = svg.linear([(0, "#FFF1D0"), (1, "#E2C08A")], 0, 0, 1, 0)
    blades = []
    for angle in (20, 110, 200, 290):
        blade = [
            rect(cx - 4 * s, cy - 80 * s, 8 * s, 78 * s, 3 * s, fill=WOOD_DARK, stroke=O, stroke_width=f"{2.5 * s:.1f}"),
            rect(cx + 4 * s, cy - 78 * s, 22 * s, 60 * s, 3 * s, fill=CREAM, stroke=O, stroke_width=f"{2.5 * s:.1f}"),
            path(f"M{p(4, -58)} L{p(26, -58)} M{p(4, -38)} L{p(26, -38)} M{p(15, -78)} L{p(15, -18)}", stroke=WOOD,
                 stroke_width=f"{2 * s:.1f}"),
        ]
        blades.append(group(blade, transform=f"rotate({angle} {cx} {cy})"))
    return [
        path(f"M{p(-30, 96)} L{p(-20, 4)} L{p(20, 4)} L{p(30, 96)} Z", fill=wall, stroke=O, stroke_width=sw,
             stroke_linejoin="round"),
        rect(cx - 9 * s, cy + 62 * s, 18 * s, 34 * s, 8 * s, fill=WOOD, stroke=O, stroke_width=f"{3 * s:.1f}"),
        circle(cx, cy + 36 * s, 7 * s, fill=SKY, stroke=O, stroke_width=f"{2.5 * s:.1f}"),
        path(f"M{p(-30, 8)} L{p(0, -22)} L{p(30, 8)} Z", fill=svg.linear([(0, "#F0604A"), (1, BARN_DARK)]), stroke=O,
             stroke_width=sw, stroke_linejoin="round"),
        *blades,
        circle(cx, cy, 9 * s, fill=GOLD, stroke=O, stroke_width=f"{3 * s:.1f}"),
    ]


def bonus(svg):
    e = [shadow(100, 150, 44), *windmill(svg, 100, 64, 0.85), sparkle(40, 50, 10), sparkle(162, 34, 8)]
    e += ribbon(svg, 100, 164, 132, 34, GOLD, GOLD_DARK)
    e += lettering("BONUS", 100, 153, 20, fill=BARN, outline=WHITE, weight=0.22, fill2=BARN)
    return e


SYMBOLS = [
    ("Symbol_1", TIER_LOW, wheat), ("Symbol_2", TIER_LOW, carrot), ("Symbol_3", TIER_LOW, apple),
    ("Symbol_4", TIER_LOW, corn), ("Symbol_5", TIER_HIGH, chicken), ("Symbol_6", TIER_HIGH, pig),
    ("Symbol_7", TIER_HIGH, sheep), ("Symbol_8", TIER_HIGH, cow), ("SymbolWild_1", TIER_WILD, wild),
    ("SymbolFreeSpin_S_1", TIER_FREE, free_spin), ("SymbolBonus_1", TIER_BONUS, bonus),
]

# Win frames: the art bounces, a golden ring pulses and sparkles turn around the tile.
WIN_SCALE = [1.0, 1.035, 1.07, 1.035]
WIN_GLOW = [0.35, 0.65, 0.95, 0.65]


def win_glow(svg, frame, x, y, w, h):
    a = WIN_GLOW[frame]
    glow = [
        rect(x - 2, y - 2, w + 4, h + 4, 32, fill="none", stroke=GOLD_LIGHT, stroke_width=10, opacity=a * 0.55),
        rect(x + 1, y + 1, w - 2, h - 2, 29, fill="none", stroke=WHITE, stroke_width=4, opacity=a),
        rect(x + 7, y + 7, w - 14, h - 14, 24, fill="none", stroke=GOLD_LIGHT, stroke_width=12, opacity=a * 0.3),
    ]
    cx, cy = x + w / 2, y + h / 2
    for k in range(4):
        t = math.radians(frame * 22.5 + k * 90 + 45)
        sx, sy = cx + (w / 2 - 14) * math.cos(t), cy + (h / 2 - 14) * math.sin(t)
        glow.append(sparkle(round(sx, 1), round(sy, 1), 9 + 5 * a))
    return glow


def make_symbol(name, tier, art, folder="farm/symbols"):
    base = Svg(200, 200)
    base.add(*tile(base, tier), *art(base))
    base.save(f"{folder}/{name}.svg")
    for frame in range(4):
        f = Svg(200, 200)
        s = WIN_SCALE[frame]
        f.add(*tile(f, tier))
        f.add(group(art(f), transform=f"translate(100 104) scale({s}) translate(-100 -104)"))
        f.add(*win_glow(f, frame, 6, 6, 188, 188))
        f.save(f"{folder}/{name}_win_{frame}.svg")


def expanded_wild(frame=None):
    """The scarecrow on his pole as a tall tile covering a whole reel."""
    svg = Svg(200, 600)
    e = tile(svg, TIER_WILD, 6, 6, 188, 588)
    sway = [0, -2, 0, 2][frame] if frame is not None else 0
    shirt = svg.linear([(0, "#E8503A"), (1, "#B02E1E")])
    body = [
        rect(94, 240, 12, 330, 4, fill=WOOD, stroke=O, stroke_width=3),            # the pole
        rect(22, 232, 156, 12, 5, fill=WOOD, stroke=O, stroke_width=3),            # the cross bar
        # shirt with outstretched sleeves and straw hands
        path("M30,236 Q60,222 76,222 L124,222 Q140,222 170,236 L168,268 L132,262 L134,370 L66,370 L68,262 L32,268 Z",
             fill=shirt, stroke=O, stroke_width=4, stroke_linejoin="round"),
        path("M82,226 L82,370 M118,226 L118,370 M68,300 L132,300 M68,336 L132,336 M40,236 L40,266 M160,236 L160,266",
             stroke="#7A1A10", stroke_width=4, opacity=0.55),
        path("M30,238 L12,230 L16,246 L6,252 L18,256 L12,268 L32,266 Z M170,238 L188,230 L184,246 L194,252 "
             "L182,256 L188,268 L168,266 Z", fill=GOLD, stroke=O, stroke_width=3, stroke_linejoin="round"),
        rect(104, 300, 22, 20, 3, fill="#6A9AD8", stroke=O, stroke_width=2.5),     # a patch
        # trousers hanging from the waist, straw at the cuffs
        path("M64,368 L136,368 L140,450 L108,450 L100,400 L92,450 L60,450 Z", fill="#4A7AC0", stroke=O, stroke_width=4,
             stroke_linejoin="round"),
        path("M62,450 L56,470 L70,462 L76,474 L84,460 L92,472 L92,450 Z M108,450 L108,472 L116,460 L124,474 L130,462 "
             "L144,470 L138,450 Z", fill=GOLD, stroke=O, stroke_width=3, stroke_linejoin="round"),
        rect(64, 360, 72, 14, 4, fill=WOOD_DARK, stroke=O, stroke_width=3),
        *scarecrow_face(svg, 100, 168, 1.15),
    ]
    e.append(group(body, transform=f"rotate({sway} 100 570)"))
    e += [
        path("M6,560 Q50,530 100,548 Q150,530 194,560 L194,564 Q194,594 164,594 L36,594 Q6,594 6,564 Z",
             fill=svg.linear([(0, GRASS), (1, GRASS_DARK)])),
        path("M20,556 L26,536 L32,556 M150,552 L158,530 L164,552 M60,548 L64,534 L70,548", stroke=GRASS_DARK,
             stroke_width=4, stroke_linecap="round", fill="none"),
    ]
    e += ribbon(svg, 100, 520, 140, 44, BARN, BARN_DARK)
    e += lettering("WILD", 100, 505, 30, fill=GOLD_LIGHT, weight=0.22)
    svg.add(*e)
    if frame is not None:
        svg.add(*win_glow(svg, frame, 6, 6, 188, 588))
    return svg


def main():
    for name, tier, art in SYMBOLS:
        make_symbol(name, tier, art)
    expanded_wild().save("farm/symbols/SymbolWild_1_expanded.svg")
    for frame in range(4):
        expanded_wild(frame).save(f"farm/symbols/SymbolWild_1_expanded_{frame}.svg")


if __name__ == "__main__":
    main()
