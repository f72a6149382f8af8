"""The lobby's free-coin rewards: the bonus wheel, its pointer and buttons, the day marks, the
daily-reward strip and the present. Writes content/art/lobby/. Lettering and amounts are drawn
by the game's labels, never here.

    python3 tools/make_lobby_rewards.py
"""
import math

from art_kit import (GOLD, GOLD_DARK, GOLD_LIGHT, BARN, BARN_DARK, CREAM, GRASS, GRASS_DARK, OUTLINE as O,
                     PURPLE, PURPLE_DARK, SKY, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Svg, circle, coin, ellipse,
                     path, rect, sparkle, star_points)
from make_ui import board

SEGMENTS = 15
# Prize tiers by segment (the wheel's table in lobby/KoBonusWheel.cpp): 3 coins for the big
# prizes, 2 for the middle ones, 1 for the small ones.
TIERS = [3, 3, 3, 2, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 3]
WEDGE_COLOURS = [("#FF7A5A", BARN_DARK), ("#FFE07A", GOLD_DARK), ("#8EE05A", GRASS_DARK), ("#7ACCFF", "#2A7AC8"),
                 ("#B27BEA", PURPLE_DARK)]


def polar(c, r, degrees):
    a = math.radians(degrees)
    return c + r * math.cos(a), c + r * math.sin(a)


def wheel():
    # Segment i is centred 24 x i degrees clockwise of the top, so the game turns the wheel
    # 24 x i degrees the other way to bring it under the pointer.
    svg = Svg(600, 600)
    c, r = 300, 290
    parts = [circle(c, c + 8, r, fill="#000000", opacity=0.25)]
    step = 360 / SEGMENTS
    for i in range(SEGMENTS):
        light, dark = WEDGE_COLOURS[i % len(WEDGE_COLOURS)]
        a0, a1 = -90 + step * i - step / 2, -90 + step * i + step / 2
        (x0, y0), (x1, y1) = polar(c, r, a0), polar(c, r, a1)
        fill = svg.radial([(0, light), (1, dark)], r=0.6)
        parts.append(path(f"M{c},{c} L{x0:.1f},{y0:.1f} A{r},{r} 0 0 1 {x1:.1f},{y1:.1f} Z", fill=fill, stroke=O,
                          stroke_width=3, stroke_linejoin="round"))
        # The prize's size as a stack of coins near the rim; the amount is the game's label.
        for k in range(TIERS[i]):
            spread = (k - (TIERS[i] - 1) / 2) * 6
            x, y = polar(c, r * 0.87, -90 + step * i + spread)
            parts.extend(coin(svg, round(x, 1), round(y, 1), 13))
    parts += [circle(c, c, r, fill="none", stroke=O, stroke_width=5),
              circle(c, c, r * 0.5, fill="none", stroke=WHITE, stroke_width=r * 0.45, opacity=0.1)]
    svg.add(*parts)
    svg.save("lobby/wheel.svg")


def ring():
    svg = Svg(660, 660)
    c, outer, inner = 330, 326, 292
    band = (f"M{c - outer},{c} A{outer},{outer} 0 1 0 {c + outer},{c} A{outer},{outer} 0 1 0 {c - outer},{c} Z "
            f"M{c - inner},{c} A{inner},{inner} 0 1 1 {c + inner},{c} A{inner},{inner} 0 1 1 {c - inner},{c} Z")
    bulbs = []
    for k in range(30):
        x, y = polar(c, (outer + inner) / 2, k * 12)
        bulbs.append(circle(f"{x:.1f}", f"{y:.1f}", 7, fill=GOLD_LIGHT if k % 2 else WHITE, stroke=O, stroke_width=2))
    svg.add(path(band, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]), stroke=O, stroke_width=5,
                 fill_rule="evenodd"), *bulbs)
    svg.save("lobby/wheel_ring.svg")


def pointer():
    svg = Svg(90, 120)
    svg.add(path("M45,114 L10,44 Q4,6 45,6 Q86,6 80,44 Z", fill=svg.linear([(0, "#FF6A4A"), (1, BARN_DARK)]), stroke=O,
                 stroke_width=5, stroke_linejoin="round"),
            circle(45, 38, 14, fill=GOLD, stroke=O, stroke_width=4),
            ellipse(32, 22, 9, 5, fill=WHITE, opacity=0.5))
    svg.save("lobby/wheel_pointer.svg")


def round_plate(name, size, colours, ring_colour=GOLD, extra=lambda svg, c, r: []):
    light, dark = colours
    svg = Svg(size, size)
    c, r = size / 2, size / 2 - 5
    svg.add(circle(c, c + 4, r, fill="#000000", opacity=0.25),
            circle(c, c, r, fill=ring_colour, stroke=O, stroke_width=4),
            circle(c, c, r * 0.82, fill=svg.radial([(0, light), (1, dark)], cy=0.35, r=0.7), stroke=O, stroke_width=3),
            ellipse(c, c - r * 0.45, r * 0.5, r * 0.22, fill=WHITE, opacity=0.35),
            *extra(svg, c, r))
    svg.save(f"lobby/{name}.svg")


def mini_wheel(svg, c, r):
    """The lobby's wheel button: a small prize wheel with its pointer."""
    parts = []
    rr = r * 0.7
    for i in range(8):
        light, dark = WEDGE_COLOURS[i % len(WEDGE_COLOURS)]
        (x0, y0), (x1, y1) = polar(c, rr, i * 45 - 22.5), polar(c, rr, i * 45 + 22.5)
        parts.append(path(f"M{c},{c} L{x0:.1f},{y0:.1f} A{rr},{rr} 0 0 1 {x1:.1f},{y1:.1f} Z", fill=light, stroke=O,
                          stroke_width=2.5, stroke_linejoin="round"))
    parts += [circle(c, c, rr, fill="none", stroke=GOLD_DARK, stroke_width=6),
              circle(c, c, rr * 0.22, fill=GOLD, stroke=O, stroke_width=3),
              path(f"M{c},{c - rr + 18} L{c - 12},{c - rr - 10} L{c + 12},{c - rr - 10} Z", fill=BARN, stroke=O,
                   stroke_width=3, stroke_linejoin="round")]
    return parts


def pill(name, w, h, colours, outline_colour=O, folder="lobby"):
    light, dark = colours
    svg = Svg(w, h)
    svg.add(rect(3, 5, w - 6, h - 7, (h - 7) / 2, fill="#000000", opacity=0.25),
            rect(3, 3, w - 6, h - 7, (h - 7) / 2, fill=svg.linear([(0, light), (1, dark)]), stroke=outline_colour,
                 stroke_width=3),
            rect(12, 7, w - 24, (h - 7) * 0.28, (h - 7) * 0.14, fill=WHITE, opacity=0.3))
    svg.save(f"{folder}/{name}.svg")


def day_marks():
    pill("day_mark", 220, 64, (CREAM, "#E8CC96"))
    on = Svg(220, 64)
    on.add(rect(3, 3, 214, 57, 28, fill=on.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke=O, stroke_width=4),
           rect(10, 8, 200, 14, 7, fill=WHITE, opacity=0.4),
           sparkle(200, 14, 10), sparkle(18, 50, 7))
    on.save("lobby/day_mark_on.svg")
    side = board("day_board", 300, 640)
    side.save("lobby/day_board.svg")


def daily():
    board("daily_board", 1160, 480).save("lobby/daily_board.svg")
    tile = Svg(136, 180)
    tile.add(rect(4, 8, 128, 168, 22, fill="#000000", opacity=0.25),
             rect(4, 4, 128, 168, 22, fill=tile.linear([(0, WOOD_LIGHT), (1, WOOD)]), stroke=O, stroke_width=4),
             rect(12, 12, 112, 36, 14, fill=WOOD_DARK, opacity=0.6),  # under the day's number
             rect(12, 128, 112, 36, 14, fill=WOOD_DARK, opacity=0.6),  # under the amount
             *coin(tile, 68, 88, 30), sparkle(98, 62, 8))
    tile.save("lobby/day_tile.svg")
    glow = Svg(156, 200)
    glow.add(rect(2, 2, 152, 196, 30, fill=GOLD_LIGHT, opacity=0.55),
             rect(6, 6, 144, 188, 26, fill="none", stroke=GOLD, stroke_width=8),
             sparkle(18, 18, 14), sparkle(140, 184, 12), sparkle(142, 20, 9))
    glow.save("lobby/day_tile_today.svg")


def present_box(svg, cx, cy, s):
    """A gift box with a red ribbon and bow, `s` = 1 for 120 units wide."""
    w, h = 84 * s, 62 * s
    x, y = cx - w / 2, cy - h / 2 + 14 * s
    return [ellipse(cx, y + h + 4 * s, w * 0.55, 8 * s, fill="#000000", opacity=0.22),
            rect(x, y, w, h, 6 * s, fill=svg.linear([(0, "#B27BEA"), (1, PURPLE_DARK)]), stroke=O, stroke_width=4),
            rect(x - 6 * s, y - 18 * s, w + 12 * s, 22 * s, 6 * s, fill=svg.linear([(0, "#C99AF2"), (1, PURPLE)]),
                 stroke=O, stroke_width=4),
            rect(cx - 8 * s, y - 18 * s, 16 * s, h + 18 * s, 2 * s, fill=svg.linear([(0, "#FF7A5A"), (1, BARN_DARK)]),
                 stroke=O, stroke_width=3),
            path(f"M{cx},{y - 18 * s} Q{cx - 34 * s},{y - 52 * s} {cx - 30 * s},{y - 24 * s} Z", fill=BARN, stroke=O,
                 stroke_width=3, stroke_linejoin="round"),
            path(f"M{cx},{y - 18 * s} Q{cx + 34 * s},{y - 52 * s} {cx + 30 * s},{y - 24 * s} Z", fill=BARN, stroke=O,
                 stroke_width=3, stroke_linejoin="round"),
            circle(cx, y - 18 * s, 7 * s, fill="#FF7A5A", stroke=O, stroke_width=3),
            rect(x + 6 * s, y + 6 * s, w * 0.3, 8 * s, 4 * s, fill=WHITE, opacity=0.3),
            sparkle(cx + w * 0.55, y - 26 * s, 9 * s)]


def present():
    box = Svg(120, 120)
    box.add(*present_box(box, 60, 60, 1))
    box.save("lobby/present_box.svg")
    round_plate("present_button", 170, ("#7ACCFF", "#2A7AC8"))
    pill("present_bar_back", 150, 40, (WOOD_DARK, "#3E2414"))
    pill("present_bar_fill", 150, 40, ("#8EE05A", GRASS_DARK))


def main():
    wheel()
    ring()
    pointer()
    round_plate("wheel_spin_button", 150, ("#8EE05A", "#3C9A2A"),
                extra=lambda svg, c, r: [path(star_points(c, c - r * 0.05, r * 0.2, r * 0.09), fill=GOLD_LIGHT,
                                              opacity=0.35)])
    round_plate("wheel_button", 170, ("#FFE07A", GOLD_DARK), ring_colour=BARN, extra=mini_wheel)
    pill("spin_it", 110, 56, ("#FF7A5A", BARN_DARK))
    pill("timer_board", 150, 44, (WOOD_DARK, "#3E2414"))
    day_marks()
    daily()
    present()


if __name__ == "__main__":
    main()
