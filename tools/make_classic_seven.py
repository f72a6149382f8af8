"""The classic-seven machine's art (content/art/classic_seven/): its symbols and their win frames,
the backgrounds of the base and the free games, the reels' plate and frame, the shining
blocks beside the reels, and its pop-ups' board and title ribbon."""
import math

import make_cards  # noqa: F401  (adds the digits and letters the cards need to the lettering)
from art_kit import *  # noqa: F401,F403  (palette and shape helpers)
from make_symbols import make_symbol
from make_ui import free_game_plate

O = OUTLINE
FOLDER = "classic_seven"
FRUIT = TIER_LOW
PRIZE = TIER_BONUS
CHERRY, CHERRY_DARK = "#E8302A", "#9A1010"


def cherry(svg):
    red = svg.radial([(0, "#FF7A6A"), (0.6, CHERRY), (1, CHERRY_DARK)], cx=0.4, cy=0.35, r=0.7)
    return [
        shadow(100, 176, 56),
        path("M72,124 Q80,80 112,50 M130,132 Q126,86 112,50", fill="none", stroke=O, stroke_width=9,
             stroke_linecap="round"),
        path("M72,124 Q80,80 112,50 M130,132 Q126,86 112,50", fill="none", stroke=GRASS_DARK, stroke_width=5,
             stroke_linecap="round"),
        path("M112,50 Q140,30 160,48 Q136,66 112,50 Z", fill=GRASS, stroke=O, stroke_width=3, stroke_linejoin="round"),
        circle(70, 136, 32, fill=red, stroke=O, stroke_width=4),
        circle(132, 144, 32, fill=red, stroke=O, stroke_width=4),
        ellipse(60, 124, 9, 6, fill=WHITE, opacity=0.6),
        ellipse(122, 132, 9, 6, fill=WHITE, opacity=0.6),
    ]


def lemon(svg):
    body = svg.radial([(0, "#FFF59A"), (0.7, "#FFD83A"), (1, "#D9A514")], cx=0.4, cy=0.35, r=0.7)
    return [
        shadow(100, 170, 60),
        path("M30,104 Q44,58 100,54 Q156,58 170,104 Q156,150 100,154 Q44,150 30,104 Z", fill=body, stroke=O,
             stroke_width=4, stroke_linejoin="round"),
        path("M30,104 L18,100 M170,104 L182,100", stroke=O, stroke_width=6, stroke_linecap="round"),
        ellipse(76, 80, 18, 8, fill=WHITE, opacity=0.55, transform="rotate(-15 76 80)"),
    ]


def orange(svg):
    body = svg.radial([(0, "#FFC07A"), (0.65, "#FF8A1F"), (1, "#D0560E")], cx=0.4, cy=0.35, r=0.7)
    return [
        shadow(100, 174, 54),
        circle(100, 110, 60, fill=body, stroke=O, stroke_width=4),
        path("M100,52 Q128,30 150,42 Q130,64 100,52 Z", fill=GRASS, stroke=O, stroke_width=3, stroke_linejoin="round"),
        circle(100, 52, 6, fill=WOOD_DARK, stroke=O, stroke_width=2),
        *[circle(100 + 34 * math.cos(a), 112 + 30 * math.sin(a), 2.5, fill="#C85A10", opacity=0.7)
          for a in (0.3, 1.4, 2.5, 3.6, 4.7, 5.6)],
        ellipse(78, 86, 14, 8, fill=WHITE, opacity=0.55, transform="rotate(-30 78 86)"),
    ]


def plum(svg):
    body = svg.radial([(0, "#C98AF0"), (0.65, "#8E4FD6"), (1, "#4A1E88")], cx=0.4, cy=0.35, r=0.7)
    return [
        shadow(100, 174, 50),
        path("M100,56 Q152,56 156,110 Q156,166 100,168 Q44,166 44,110 Q48,56 100,56 Z", fill=body, stroke=O,
             stroke_width=4),
        path("M100,60 Q94,100 102,160", fill="none", stroke="#4A1E88", stroke_width=3, opacity=0.6),
        path("M100,58 Q104,40 114,30", fill="none", stroke=O, stroke_width=6, stroke_linecap="round"),
        path("M108,40 Q134,26 150,40 Q130,54 108,40 Z", fill=GRASS, stroke=O, stroke_width=3, stroke_linejoin="round"),
        ellipse(74, 88, 12, 18, fill=WHITE, opacity=0.45, transform="rotate(20 74 88)"),
    ]


def grapes(svg):
    berry = svg.radial([(0, "#9EE07A"), (0.7, "#4CAF3A"), (1, "#2A7A1E")], cx=0.4, cy=0.35, r=0.7)
    spots = [(70, 78), (100, 74), (130, 78), (84, 104), (116, 104), (70, 128), (100, 130), (130, 128), (86, 154),
             (114, 154), (100, 176)]
    e = [shadow(100, 182, 44), path("M100,70 Q98,46 112,34", fill="none", stroke=O, stroke_width=7,
                                    stroke_linecap="round"),
         path("M104,46 Q130,26 154,44 Q128,62 104,46 Z", fill=GRASS_LIGHT, stroke=O, stroke_width=3,
              stroke_linejoin="round")]
    for x, y in spots:
        e.append(circle(x, y - 10, 19, fill=berry, stroke=O, stroke_width=3))
        e.append(circle(x - 6, y - 16, 4, fill=WHITE, opacity=0.6))
    return e


def bell(svg):
    gold = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 0)
    return [
        shadow(100, 176, 58),
        path("M100,36 Q136,36 144,84 Q148,124 168,144 L32,144 Q52,124 56,84 Q64,36 100,36 Z", fill=gold, stroke=O,
             stroke_width=4, stroke_linejoin="round"),
        rect(30, 140, 140, 16, 8, fill=GOLD_DARK, stroke=O, stroke_width=3),
        circle(100, 166, 13, fill=GOLD, stroke=O, stroke_width=3),
        circle(100, 30, 9, fill=GOLD, stroke=O, stroke_width=3),
        path("M76,60 Q68,90 66,126", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round", opacity=0.5),
    ]


def bar(svg):
    return [
        shadow(100, 160, 70),
        rect(22, 64, 156, 76, 16, fill=svg.linear([(0, "#3A3050"), (1, "#15101F")]), stroke=O, stroke_width=4),
        rect(30, 72, 140, 60, 10, fill="none", stroke=GOLD, stroke_width=3),
        *lettering("BAR", 100, 80, 42, fill=GOLD_LIGHT, weight=0.22),
    ]


def seven(svg, fill, dark):
    d = "M52,50 L148,50 L100,170"
    return [
        shadow(100, 178, 48),
        path(d, fill="none", stroke=O, stroke_width=44, stroke_linecap="round", stroke_linejoin="round"),
        path(d, fill="none", stroke=dark, stroke_width=32, stroke_linecap="round", stroke_linejoin="round"),
        path(d, fill="none", stroke=fill, stroke_width=22, stroke_linecap="round", stroke_linejoin="round"),
        path("M56,48 L120,48", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.5),
    ]


def red_seven(svg):
    return seven(svg, "#FF4A3A", CHERRY_DARK)


def wild(svg):
    gold = svg.radial([(0, GOLD_LIGHT), (0.7, GOLD), (1, GOLD_DARK)], cy=0.4)
    return [
        path(star_points(100, 86, 70, 32), fill=gold, stroke=O, stroke_width=4, stroke_linejoin="round"),
        ellipse(84, 64, 12, 7, fill=WHITE, opacity=0.6, transform="rotate(-30 84 64)"),
        *ribbon(svg, 100, 158, 120, 34),
        *lettering("WILD", 100, 145, 26, weight=0.22),
    ]


def scatter(svg):
    e = [sparkle(36 + 128 * (k % 2), 40 + 110 * (k // 2), 12) for k in range(4)]
    return e + seven(svg, "#6EC3F0", "#1E5AA8")


SYMBOLS = [
    ("Symbol_1", FRUIT, cherry),
    ("Symbol_2", FRUIT, lemon),
    ("Symbol_3", FRUIT, orange),
    ("Symbol_4", FRUIT, plum),
    ("Symbol_5", FRUIT, grapes),
    ("Symbol_6", PRIZE, bell),
    ("Symbol_7", PRIZE, bar),
    ("Symbol_8", PRIZE, red_seven),
    ("SymbolWild_1", TIER_WILD, wild),
    ("SymbolScatter_1", TIER_FREE, scatter),
]


def rays(cx, cy, colour, count, length, opacity):
    e = []
    for k in range(count):
        a = 2 * math.pi * k / count
        b = a + math.pi / count * 0.6
        e.append(path(f"M{cx},{cy} L{cx + length * math.cos(a):.0f},{cy + length * math.sin(a):.0f} "
                      f"L{cx + length * math.cos(b):.0f},{cy + length * math.sin(b):.0f} Z", fill=colour,
                      opacity=opacity))
    return e


def bulbs(y, x0, x1, step, colour):
    return [circle(x, y, 5, fill=colour, stroke=O, stroke_width=1.5) for x in range(x0, x1 + 1, step)]


def background(name, top, bottom, ray, bulb):
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 720, 0, fill=svg.linear([(0, top), (1, bottom)])))
    svg.add(*rays(640, 380, ray, 24, 900, 0.12))
    # Curtains at both sides, folds as darker stripes.
    for side in (0, 1):
        x = 0 if side == 0 else 1280 - 200
        svg.add(rect(x, 0, 200, 720, 0, fill=svg.linear([(0, bottom), (0.5, top), (1, bottom)], 0, 0, 1, 0),
                     opacity=0.85))
        for k in range(5):
            fx = x + 20 + k * 40
            svg.add(path(f"M{fx},0 Q{fx + 12},360 {fx},720", fill="none", stroke="#000000", stroke_width=6,
                         opacity=0.18))
    svg.add(*bulbs(104, 30, 1250, 40, bulb), *bulbs(628, 30, 1250, 40, bulb))
    svg.save(f"{FOLDER}/{name}.svg")


def reels_back():
    svg = Svg(800, 480)
    svg.add(rect(0, 0, 800, 480, 0, fill=svg.linear([(0, "#FFFDF4"), (1, "#F1E2BE")])))
    for k in range(1, 5):
        svg.add(rect(k * 160 - 1, 0, 2, 480, 0, fill=WOOD_LIGHT, opacity=0.4))
    svg.save(f"{FOLDER}/reels_back.svg")


def reels_frame():
    w, h, b = 860, 540, 30
    svg = Svg(w, h)
    chrome = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.add(path(f"M0,20 Q0,0 20,0 L{w - 20},0 Q{w},0 {w},20 L{w},{h - 20} Q{w},{h} {w - 20},{h} L20,{h} Q0,{h} 0,{h - 20} Z "
                 f"M{b},{b} L{b},{h - b} L{w - b},{h - b} L{w - b},{b} Z", fill=chrome, stroke=O, stroke_width=4,
                 fill_rule="evenodd"))
    svg.add(rect(b - 3, b - 3, w - 2 * b + 6, h - 2 * b + 6, 4, fill="none", stroke=O, stroke_width=4))
    for x in range(50, w - 40, 48):
        svg.add(circle(x, 15, 5, fill="#FFF6C0", stroke=O, stroke_width=1.5),
                circle(x, h - 15, 5, fill="#FFF6C0", stroke=O, stroke_width=1.5))
    svg.save(f"{FOLDER}/reels_frame.svg")


def block():
    w, h = 100, 480
    svg = Svg(w, h)
    svg.add(rect(4, 6, w - 8, h - 8, 18, fill="#000000", opacity=0.3),
            rect(4, 2, w - 8, h - 8, 18, fill=svg.linear([(0, BARN_DARK), (0.5, BARN), (1, BARN_DARK)], 0, 0, 1, 0),
                 stroke=O, stroke_width=4),
            rect(14, 12, w - 28, h - 28, 10, fill="none", stroke=GOLD, stroke_width=3))
    for k in range(6):
        cy = 50 + k * 76
        svg.add(path(star_points(w / 2, cy, 20, 9), fill=GOLD, stroke=O, stroke_width=2, stroke_linejoin="round"))
    svg.save(f"{FOLDER}/block.svg")


def blick():
    # A soft band of light, brightest in its middle, that fades to nothing at its edges.
    w, h = 100, 70
    svg = Svg(w, h)
    for k, opacity in enumerate((0.10, 0.14, 0.2, 0.28)):
        inset = k * 8
        svg.add(ellipse(w / 2, h / 2, w * 0.75 - inset, h / 2 - inset, fill="#FFF6C0", opacity=opacity))
    svg.add(path(f"M0,{h * 0.62} L{w},{h * 0.38}", stroke=WHITE, stroke_width=4, opacity=0.5))
    svg.save(f"{FOLDER}/blick.svg")


def popup_board():
    """Red velvet in a gold frame lit with marquee bulbs, as the reels' frame: its pop-ups' board."""
    w, h = 800, 560
    svg = Svg(w, h)
    chrome = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.add(rect(6, 14, w - 12, h - 16, 36, fill="#000000", opacity=0.3),
            rect(6, 6, w - 12, h - 16, 36, fill=chrome, stroke=O, stroke_width=5),
            rect(36, 36, w - 72, h - 76, 22, fill=svg.linear([(0, "#A01A2C"), (0.55, "#7A1020"), (1, "#3A0612")]),
                 stroke=O, stroke_width=4))
    svg.add(*rays(w / 2, h / 2 - 20, GOLD_LIGHT, 20, 420, 0.07))
    svg.add(rect(48, 48, w - 96, h - 100, 16, fill="none", stroke=GOLD, stroke_width=3, opacity=0.85))
    # The bulbs run round the frame, in its middle.
    svg.add(*bulbs(21, 60, w - 60, 40, "#FFF6C0"), *bulbs(h - 25, 60, w - 60, 40, "#FFF6C0"))
    for x in (21, w - 21):
        svg.add(*[circle(x, y, 5, fill="#FFF6C0", stroke=O, stroke_width=1.5) for y in range(70, h - 60, 40)])
    svg.save(f"{FOLDER}/popup_board.svg")


def title_ribbon():
    """The pop-ups' title: a royal-blue banner, the blue seven's colour, with a gold rim."""
    svg = Svg(620, 130)
    parts = ribbon(svg, 310, 62, 480, 84, colour="#3A6EE0", dark="#15307E")
    svg.add(*parts[:2])
    svg.add(rect(66, 16, 488, 92, 24, fill=GOLD, stroke=O, stroke_width=3), *parts[2:])
    svg.save(f"{FOLDER}/title_ribbon.svg")


def plate_seven(svg):
    # The scatter's blue seven, small, at the plate's left end.
    return [group(seven(svg, "#6EC3F0", "#1E5AA8")[1:], transform="translate(52 58) scale(0.36) translate(-100 -110)")]


def main():
    for name, tier, art in SYMBOLS:
        make_symbol(name, tier, art, folder=f"{FOLDER}/symbols")
    background("background", "#7A1020", "#2A0610", GOLD_LIGHT, GOLD)
    background("background_free_game", "#2E1A6A", "#0C0628", SKY_LIGHT, "#B27BEA")
    reels_back()
    reels_frame()
    block()
    blick()
    free_game_plate(plate_seven).save(f"{FOLDER}/free_game_plate.svg")
    popup_board()
    title_ribbon()


if __name__ == "__main__":
    main()
