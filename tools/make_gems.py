"""The gems machine's art: gem symbols on their tiles, the wild and the chest scatter, the
cavern background, the reels' plate and frame, the pick bonus's backdrop, board, tiles of
each level, strike boxes and start board, and the pop-ups' board and title ribbon."""
import math

from art_kit import *  # noqa: F401,F403  (palette and shape helpers)

O = OUTLINE
TIER_GEM_LOW = ("#7FD8E0", "#2C8C9E")   # teal: the small cuts
TIER_GEM_HIGH = ("#B48CF0", "#5E2CA5")  # violet: the big stones


def facets(svg, cx, cy, r, sides, light, dark, turn=-90):
    """A cut stone seen from above: an outer ring of facets round a flat table."""
    outer = [(cx + r * math.cos(math.radians(turn + i * 360 / sides)),
              cy + r * math.sin(math.radians(turn + i * 360 / sides))) for i in range(sides)]
    inner = [(cx + r * 0.55 * math.cos(math.radians(turn + i * 360 / sides)),
              cy + r * 0.55 * math.sin(math.radians(turn + i * 360 / sides))) for i in range(sides)]
    e = [shadow(cx, cy + r + 10, r * 0.8)]
    ring = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in outer) + " Z"
    e.append(path(ring, fill=svg.linear([(0, light), (1, dark)]), stroke=O, stroke_width=4, stroke_linejoin="round"))
    for i in range(sides):
        a, b = outer[i], outer[(i + 1) % sides]
        c, d = inner[(i + 1) % sides], inner[i]
        shade = light if i % 2 == 0 else dark
        e.append(path(f"M{a[0]:.1f},{a[1]:.1f} L{b[0]:.1f},{b[1]:.1f} L{c[0]:.1f},{c[1]:.1f} L{d[0]:.1f},{d[1]:.1f} Z",
                      fill=shade, opacity=0.55, stroke=O, stroke_width=1.5))
    table = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in inner) + " Z"
    e.append(path(table, fill=svg.radial([(0, WHITE), (1, light)], cy=0.3, r=0.8), stroke=O, stroke_width=2))
    e.append(sparkle(cx - r * 0.3, cy - r * 0.35, r * 0.22))
    return e


def brilliant(svg, cx, cy, w, h, light, dark):
    """A diamond from the side: the crown above the girdle, the pavilion to a point below."""
    top, girdle = cy - h * 0.42, cy - h * 0.12
    e = [shadow(cx, cy + h * 0.55, w * 0.35)]
    crown = f"M{cx - w * 0.3},{top} L{cx + w * 0.3},{top} L{cx + w / 2},{girdle} L{cx - w / 2},{girdle} Z"
    pavilion = f"M{cx - w / 2},{girdle} L{cx + w / 2},{girdle} L{cx},{cy + h / 2} Z"
    e.append(path(crown, fill=svg.linear([(0, WHITE), (1, light)]), stroke=O, stroke_width=4, stroke_linejoin="round"))
    e.append(path(pavilion, fill=svg.linear([(0, light), (1, dark)]), stroke=O, stroke_width=4, stroke_linejoin="round"))
    for k in (-0.3, -0.1, 0.1, 0.3):
        e.append(path(f"M{cx + w * k * 1.4:.1f},{girdle} L{cx},{cy + h / 2}", stroke=O, stroke_width=1.5, opacity=0.5))
        e.append(path(f"M{cx + w * k:.1f},{top} L{cx + w * k * 1.4:.1f},{girdle}", stroke=O, stroke_width=1.5, opacity=0.5))
    e.append(sparkle(cx + w * 0.22, top + 6, 16))
    return e


def heart(svg, cx, cy, s, light, dark):
    d = (f"M{cx},{cy + s * 0.55} Q{cx - s * 0.95},{cy - s * 0.05} {cx - s * 0.5},{cy - s * 0.5} "
         f"Q{cx - s * 0.15},{cy - s * 0.8} {cx},{cy - s * 0.35} Q{cx + s * 0.15},{cy - s * 0.8} {cx + s * 0.5},{cy - s * 0.5} "
         f"Q{cx + s * 0.95},{cy - s * 0.05} {cx},{cy + s * 0.55} Z")
    return [shadow(cx, cy + s * 0.7, s * 0.55), path(d, fill=svg.radial([(0, light), (1, dark)], cy=0.35, r=0.7),
                                                     stroke=O, stroke_width=4, stroke_linejoin="round"),
            path(f"M{cx},{cy - s * 0.3} L{cx},{cy + s * 0.5}", stroke=WHITE, stroke_width=2, opacity=0.4),
            ellipse(cx - s * 0.38, cy - s * 0.3, s * 0.1, s * 0.17, fill=WHITE, opacity=0.55,
                    transform=f"rotate(-35 {cx - s * 0.38} {cy - s * 0.3})")]


def crown(svg, cx, cy):
    d = (f"M{cx - 62},{cy + 30} L{cx - 70},{cy - 34} L{cx - 34},{cy - 2} L{cx},{cy - 50} L{cx + 34},{cy - 2} "
         f"L{cx + 70},{cy - 34} L{cx + 62},{cy + 30} Z")
    e = [shadow(cx, cy + 52, 60), path(d, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke=O, stroke_width=4,
                                        stroke_linejoin="round"),
         rect(cx - 64, cy + 26, 128, 20, 6, fill=svg.linear([(0, GOLD), (1, GOLD_DARK)]), stroke=O, stroke_width=3)]
    for x, colour in ((-34, "#E8322A"), (0, "#3BB0E8"), (34, "#3FBF5A")):
        e.append(circle(cx + x, cy + 10, 9, fill=colour, stroke=O, stroke_width=2.5))
    for x, y in ((-70, -34), (0, -50), (70, -34)):
        e.append(circle(cx + x, cy + y, 7, fill=GOLD_LIGHT, stroke=O, stroke_width=2.5))
    return e


def symbol(name, tier, body):
    svg = Svg(200, 200)
    svg.add(*tile(svg, tier))
    svg.add(*body(svg))
    svg.save(f"gems/symbols/{name}.svg")


def symbols():
    symbol("Symbol_1", TIER_GEM_LOW, lambda s: facets(s, 100, 95, 58, 6, "#9BE7FF", "#1F6FB8"))        # sapphire
    symbol("Symbol_2", TIER_GEM_LOW, lambda s: facets(s, 100, 95, 58, 8, "#9CF0A8", "#1E8C3A"))        # emerald
    symbol("Symbol_3", TIER_GEM_LOW, lambda s: facets(s, 100, 95, 60, 5, "#FFD08A", "#D9701A"))        # topaz
    symbol("Symbol_4", TIER_GEM_LOW, lambda s: facets(s, 100, 95, 60, 7, "#E3B8FF", "#7A2EC9"))        # amethyst
    symbol("Symbol_5", TIER_GEM_HIGH, lambda s: heart(s, 100, 100, 110, "#FF8A9A", "#B0142A"))         # ruby heart
    symbol("Symbol_6", TIER_GEM_HIGH, lambda s: facets(s, 100, 95, 64, 4, "#FFB3E0", "#C2187A", 0))    # pink square
    symbol("Symbol_7", TIER_GEM_HIGH, lambda s: brilliant(s, 100, 100, 140, 130, "#D4F1FF", "#3B93D1"))  # diamond
    symbol("Symbol_8", TIER_GEM_HIGH, lambda s: crown(s, 100, 100))
    symbol("SymbolWild_1", TIER_WILD, lambda s: facets(s, 100, 70, 40, 6, "#FFFFFF", "#8FD3F7")
           + lettering("WILD", 100, 130, 44, fill=GOLD_LIGHT))
    symbol("SymbolBonus_1", TIER_BONUS, chest)


def chest(svg):
    e = [shadow(100, 160, 62),
         rect(38, 82, 124, 74, 10, fill=svg.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)]), stroke=O, stroke_width=4),
         path("M38,86 Q38,40 100,40 Q162,40 162,86 Z", fill=svg.linear([(0, WOOD_LIGHT), (1, WOOD)]), stroke=O,
              stroke_width=4),
         rect(36, 80, 128, 12, 4, fill=GOLD, stroke=O, stroke_width=3),
         rect(90, 84, 20, 26, 4, fill=GOLD_LIGHT, stroke=O, stroke_width=3)]
    for x, c in ((60, "#3BB0E8"), (84, "#E8322A"), (116, "#3FBF5A"), (140, "#B27BEA")):
        e.append(circle(x, 62, 8, fill=c, stroke=O, stroke_width=2))
    e += lettering("BONUS", 100, 120, 30, fill=GOLD_LIGHT)
    e.append(sparkle(150, 46, 14))
    return e


def background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 720, fill=svg.linear([(0, "#1E0F3C"), (0.6, "#3A1F6E"), (1, "#5A2A99")])))
    # Cavern walls at both sides, crystals growing out of them.
    svg.add(path("M0,0 L210,0 Q170,200 220,360 Q260,540 180,720 L0,720 Z", fill="#2A1650", stroke=O, stroke_width=4))
    svg.add(path("M1280,0 L1070,0 Q1110,200 1060,360 Q1020,540 1100,720 L1280,720 Z", fill="#2A1650", stroke=O,
                 stroke_width=4))
    crystals = [(120, 560, 40, "#5AD1C8"), (70, 420, 28, "#B27BEA"), (150, 250, 30, "#F7A1B5"), (60, 140, 24, "#8FD3F7"),
                (1160, 560, 40, "#B27BEA"), (1210, 400, 28, "#5AD1C8"), (1130, 250, 30, "#FFC83D"), (1220, 130, 24, "#F7A1B5")]
    for x, y, s, c in crystals:
        svg.add(path(f"M{x - s * 0.5},{y + s} L{x - s * 0.35},{y - s} L{x},{y - s * 1.6} L{x + s * 0.35},{y - s} "
                     f"L{x + s * 0.5},{y + s} Z", fill=c, stroke=O, stroke_width=3, stroke_linejoin="round"))
        svg.add(path(f"M{x},{y - s * 1.6} L{x},{y + s}", stroke=WHITE, stroke_width=2, opacity=0.4))
    for i in range(40):
        svg.add(circle((i * 263) % 1280, (i * 97) % 720, 2 + i % 3, fill=WHITE, opacity=0.25 + (i % 4) * 0.1))
    svg.save("gems/background.svg")


def reels():
    back = Svg(800, 480)
    back.add(rect(0, 0, 800, 480, fill=back.linear([(0, "#2B1A52"), (1, "#160B2E")])))
    for x in (160, 320, 480, 640):
        back.add(rect(x - 2, 0, 4, 480, fill="#0E0620", opacity=0.7))
    back.save("gems/reels_back.svg")
    frame = Svg(860, 540)
    frame.add(path("M14,0 L846,0 Q860,0 860,14 L860,526 Q860,540 846,540 L14,540 Q0,540 0,526 L0,14 Q0,0 14,0 Z "
                   "M30,30 L30,510 L830,510 L830,30 Z", fill=frame.linear([(0, "#C9A2F5"), (0.5, "#8E4FD6"), (1, "#5A2A99")]),
                   fill_rule="evenodd", stroke=O, stroke_width=4))
    frame.add(rect(30, 30, 800, 480, fill="none", stroke=O, stroke_width=4))
    frame.add(rect(8, 8, 844, 524, 10, fill="none", stroke=GOLD, stroke_width=4, opacity=0.8))
    for x, y in ((16, 16), (16, 270), (16, 524), (844, 16), (844, 270), (844, 524), (270, 16), (270, 524), (430, 16),
                 (430, 524), (590, 16), (590, 524)):
        frame.add(path(f"M{x},{y - 9} L{x + 7},{y} L{x},{y + 9} L{x - 7},{y} Z", fill="#5AD1C8", stroke=O, stroke_width=2))
    frame.save("gems/reels_frame.svg")


def pick_bonus():
    backdrop = Svg(1280, 720)
    backdrop.add(rect(0, 0, 1280, 720, fill=backdrop.radial([(0, "#4A2A86"), (1, "#140828")], r=0.7)))
    for i in range(30):
        backdrop.add(sparkle((i * 211) % 1280, (i * 131) % 720, 6 + i % 4 * 3, opacity=0.35))
    backdrop.save("gems/pick/backdrop.svg")

    # Bands for the tallies (top) and the strike row (bottom), where the screen places them.
    board = Svg(1060, 540)
    board.add(rect(0, 6, 1060, 534, 40, fill="#000000", opacity=0.3))
    board.add(rect(0, 0, 1060, 534, 40, fill=board.linear([(0, "#6B3FB8"), (1, "#3A1F6E")]), stroke=O, stroke_width=5))
    board.add(rect(14, 14, 1032, 506, 30, fill="none", stroke=GOLD, stroke_width=4, opacity=0.85))
    board.add(rect(60, 22, 940, 56, 20, fill="#1E0F3C", opacity=0.55))
    board.add(rect(60, 390, 940, 80, 20, fill="#1E0F3C", opacity=0.55))
    board.save("gems/pick/board.svg")

    # One face per level, the stone growing richer as the levels climb.
    shades = [("#9BE7FF", "#1F6FB8"), ("#9CF0A8", "#1E8C3A"), ("#FFD08A", "#D9701A"), ("#E3B8FF", "#7A2EC9"),
              ("#FFB3E0", "#C2187A"), ("#FF8A9A", "#B0142A"), ("#7FD8E0", "#2C8C9E"), ("#FFE58A", "#D98E12"),
              ("#D4F1FF", "#3B93D1"), ("#FFFFFF", "#8E4FD6")]
    for level, (light, dark) in enumerate(shades):
        svg = Svg(200, 200)
        svg.add(*tile(svg, ("#4A2A86", "#1E0F3C")))
        svg.add(*facets(svg, 100, 92, 56 + level * 1.5, 6 + level % 3, light, dark))
        svg.save(f"gems/pick/tile_{level}.svg")

    slot = Svg(80, 80)
    slot.add(rect(4, 4, 72, 72, 14, fill="#1E0F3C", stroke=O, stroke_width=4))
    slot.add(rect(10, 10, 60, 60, 10, fill="none", stroke=GOLD, stroke_width=2, opacity=0.6))
    slot.save("gems/pick/strike_slot.svg")
    mark = Svg(80, 80)
    mark.add(*lettering("X", 40, 14, 52, fill=BARN))
    mark.save("gems/pick/strike_mark.svg")

    start = Svg(800, 400)
    start.add(rect(0, 6, 800, 394, 36, fill="#000000", opacity=0.3))
    start.add(rect(0, 0, 800, 394, 36, fill=start.linear([(0, "#6B3FB8"), (1, "#3A1F6E")]), stroke=O, stroke_width=5))
    start.add(rect(14, 14, 772, 366, 26, fill="none", stroke=GOLD, stroke_width=4, opacity=0.85))
    # Gems down both sides, clear of the title ribbon and the START button.
    for i, (light, dark) in enumerate(shades[:4]):
        start.add(*facets(start, 70 if i < 2 else 730, 130 + (i % 2) * 110, 30, 6, light, dark))
    start.save("gems/pick/start_board.svg")


def popups():
    """The machine's pop-up board, the start board's purple and gold at the pop-ups' 800 x 560,
    gems down its sides, and a ruby title ribbon with a gold rim."""
    shades = [("#9BE7FF", "#1F6FB8"), ("#9CF0A8", "#1E8C3A"), ("#FFD08A", "#D9701A"), ("#E3B8FF", "#7A2EC9")]
    board = Svg(800, 560)
    board.add(rect(6, 14, 788, 544, 36, fill="#000000", opacity=0.3))
    board.add(rect(6, 6, 788, 544, 36, fill=board.linear([(0, "#6B3FB8"), (1, "#3A1F6E")]), stroke=O, stroke_width=5))
    board.add(rect(20, 20, 760, 516, 26, fill="none", stroke=GOLD, stroke_width=4, opacity=0.85))
    for i in range(16):
        board.add(sparkle(110 + (i * 263) % 580, 80 + (i * 151) % 410, 5 + i % 3 * 2, opacity=0.3))
    # Gems down both sides, below the title ribbon and clear of the amounts in the middle.
    for i, (light, dark) in enumerate(shades):
        board.add(*facets(board, 62 if i < 2 else 738, 210 + (i % 2) * 120, 28, 6, light, dark))
    board.save("gems/popup_board.svg")
    title = Svg(620, 130)
    parts = ribbon(title, 310, 62, 480, 84, colour="#E0559E", dark="#8A1A5E")
    title.add(*parts[:2])
    title.add(rect(66, 16, 488, 92, 24, fill=GOLD, stroke=O, stroke_width=3), *parts[2:])
    title.save("gems/title_ribbon.svg")


if __name__ == "__main__":
    symbols()
    background()
    reels()
    pick_bonus()
    popups()
