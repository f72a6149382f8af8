"""The farm machine's screen art, the shared interface pieces and the mill bonus."""
import math

from art_kit import *  # noqa: F401,F403
from make_symbols import horseshoe, scarecrow_face, windmill

O = OUTLINE


def cloud(cx, cy, s):
    puffs = [(-40, 8, 22), (-14, -6, 30), (18, -10, 26), (42, 6, 20), (0, 10, 24)]
    return group([circle(cx + x * s, cy + y * s, r * s, fill=WHITE) for x, y, r in puffs] +
                 [ellipse(cx, cy + 16 * s, 58 * s, 12 * s, fill="#E6F4FB")], opacity=0.95)


def background():
    svg = Svg(1280, 720)
    sun_rays = [path(f"M1090,110 L{1090 + 260 * math.cos(math.radians(a)):.0f},{110 + 260 * math.sin(math.radians(a)):.0f} "
                     f"L{1090 + 260 * math.cos(math.radians(a + 8)):.0f},{110 + 260 * math.sin(math.radians(a + 8)):.0f} Z",
                     fill="#FFF6C8", opacity=0.25) for a in range(0, 360, 24)]
    svg.add(
        rect(0, 0, 1280, 720, fill=svg.linear([(0, "#4FB0E8"), (0.6, "#A8DEF7"), (1, "#E6F7FF")])),
        *sun_rays,
        circle(1090, 110, 62, fill=svg.radial([(0, "#FFFBE0"), (0.6, "#FFE066"), (1, "#FFC83D")])),
        cloud(200, 110, 1.3), cloud(560, 70, 0.9), cloud(880, 150, 1.1), cloud(1220, 260, 0.8),
        path("M0,430 Q200,330 420,410 Q640,320 880,400 Q1080,330 1280,400 L1280,720 L0,720 Z",
             fill=svg.linear([(0, "#9ED36A"), (1, "#6BB544")])),
        path("M0,500 Q260,410 560,490 Q860,420 1280,480 L1280,720 L0,720 Z",
             fill=svg.linear([(0, GRASS_LIGHT), (1, GRASS)])),
        # the barn at the left, with its white trim and hay loft
        path("M40,560 L40,400 L130,330 L220,400 L220,560 Z", fill=svg.linear([(0, "#E85A3A"), (1, BARN_DARK)]), stroke=O,
             stroke_width=5, stroke_linejoin="round"),
        path("M26,410 L130,318 L234,410", fill="none", stroke="#6A2A1A", stroke_width=16, stroke_linecap="round",
             stroke_linejoin="round"),
        rect(90, 450, 80, 110, 4, fill="#B8391F", stroke=CREAM, stroke_width=7),
        path("M90,450 L170,560 M170,450 L90,560", stroke=CREAM, stroke_width=7),
        rect(110, 370, 40, 34, 3, fill="#5A2A18", stroke=CREAM, stroke_width=6),
        # silo
        rect(232, 380, 56, 180, 6, fill=svg.linear([(0, "#D8D8E0"), (1, "#9A9AA8")], 0, 0, 1, 0), stroke=O,
             stroke_width=5),
        path("M232,384 Q260,340 288,384 Z", fill="#8A8A98", stroke=O, stroke_width=5, stroke_linejoin="round"),
        path("M232,430 L288,430 M232,480 L288,480 M232,530 L288,530", stroke="#7A7A88", stroke_width=3),
        # a far windmill on the right hill
        group(windmill(svg, 1160, 300, 0.9)),
        # the fence along the front
        *[rect(x, 590, 18, 110, 4, fill=WOOD_LIGHT, stroke=O, stroke_width=3) for x in range(10, 1280, 90)],
        rect(0, 610, 1280, 16, 4, fill=WOOD, stroke=O, stroke_width=3),
        rect(0, 650, 1280, 16, 4, fill=WOOD, stroke=O, stroke_width=3),
        rect(0, 690, 1280, 30, fill=GRASS_DARK),
        *[circle(x, 700 - (x * 7) % 20, 7, fill=c) for x, c in
          zip(range(40, 1280, 73), ["#FFFFFF", "#FFD84A", "#FF8AA0", "#FFFFFF", "#C8A0FF"] * 5)],
    )
    svg.save("farm/background.svg")


def reels_frame():
    """A wooden frame around the 5x3 grid. The window is 800x480 at (30,30); the frame is 860x540."""
    svg = Svg(860, 540)
    wood = svg.linear([(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)])
    svg.add(
        path("M14,0 L846,0 Q860,0 860,14 L860,526 Q860,540 846,540 L14,540 Q0,540 0,526 L0,14 Q0,0 14,0 Z "
             "M30,30 L30,510 L830,510 L830,30 Z", fill=wood, fill_rule="evenodd", stroke=O, stroke_width=4),
        rect(30, 30, 800, 480, 0, fill="none", stroke=O, stroke_width=4),
        rect(8, 8, 844, 524, 10, fill="none", stroke=GOLD, stroke_width=4, opacity=0.8),
        *[circle(x, y, 7, fill=GOLD, stroke=O, stroke_width=2.5) for x in (16, 844) for y in (16, 270, 524)],
        *[circle(x, y, 7, fill=GOLD, stroke=O, stroke_width=2.5) for x in (270, 430, 590) for y in (16, 524)],
    )
    svg.save("farm/reels_frame.svg")
    back = Svg(800, 480)
    back.add(rect(0, 0, 800, 480, 0, fill=back.linear([(0, "#FFF8E6"), (1, "#F2DDB0")])))
    back.add(*[rect(c * 160 + 4, 4, 152, 472, 14, fill=WHITE, opacity=0.35) for c in range(5)])
    back.add(*[path(f"M{c * 160},0 L{c * 160},480", stroke="#C9A36A", stroke_width=3) for c in range(1, 5)])
    back.save("farm/reels_back.svg")


def panel_bar(name, w, h, top_edge):
    svg = Svg(w, h)
    wood = svg.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)])
    y = 6 if top_edge else 0
    svg.add(
        rect(0, y, w, h - 6, 0, fill=wood),
        *[path(f"M0,{y + k * (h - 6) / 3:.0f} L{w},{y + k * (h - 6) / 3:.0f}", stroke=WOOD_DARK, stroke_width=3,
               opacity=0.6) for k in (1, 2)],
        rect(0, h - 10 if not top_edge else 0, w, 10, 0, fill=GRASS, stroke=O, stroke_width=3),
        rect(0, y, w, h - 6, 0, fill="none", stroke=O, stroke_width=4),
    )
    svg.save(f"ui/{name}.svg")


def round_button(name, size, colours, icon, ring=GOLD):
    light, dark = colours
    svg = Svg(size, size)
    c, r = size / 2, size / 2 - 4
    svg.add(
        circle(c, c + 4, r, fill="#000000", opacity=0.25),
        circle(c, c, r, fill=ring, stroke=O, stroke_width=4),
        circle(c, c, r * 0.84, fill=svg.radial([(0, light), (1, dark)], cy=0.35, r=0.7), stroke=O, stroke_width=3),
        ellipse(c, c - r * 0.45, r * 0.55, r * 0.25, fill=WHITE, opacity=0.35),
        *icon(svg, c, r),
    )
    svg.save(f"ui/{name}.svg")


def pill_button(name, w, h, colours, icon=None):
    light, dark = colours
    svg = Svg(w, h)
    svg.add(
        rect(4, 8, w - 8, h - 10, (h - 10) / 2, fill="#000000", opacity=0.25),
        rect(4, 4, w - 8, h - 10, (h - 10) / 2, fill=svg.linear([(0, light), (1, dark)]), stroke=O, stroke_width=4),
        rect(16, 10, w - 32, (h - 10) * 0.3, (h - 10) * 0.15, fill=WHITE, opacity=0.35),
    )
    if icon:
        svg.add(*icon(svg, w / 2, (h - 6) / 2))
    svg.save(f"ui/{name}.svg")


GREEN = ("#8EE05A", "#3C9A2A")
RED = ("#FF7A5A", "#C42A1A")
BLUE = ("#7ACCFF", "#2A7AC8")
ORANGE_BTN = ("#FFC04A", "#E0701A")


def words(text, size, fill=WHITE):
    return lambda svg, cx, cy: lettering(text, cx, cy - size / 2, size, fill=fill, weight=0.22)


def buttons():
    round_button("button_spin", 180, GREEN, lambda svg, c, r: lettering("SPIN", c, c - 18, 36, weight=0.22))
    round_button("button_spin_pressed", 180, ("#6AC040", "#2A7A1E"),
                 lambda svg, c, r: lettering("SPIN", c, c - 16, 34, fill="#E8F5D8", weight=0.22))
    round_button("button_spin_disabled", 180, ("#C8C8C8", "#8A8A8A"),
                 lambda svg, c, r: lettering("SPIN", c, c - 18, 36, fill="#EEEEEE", weight=0.22), ring="#B0B0B0")
    pill_button("button_auto", 160, 76, BLUE, words("AUTO", 26))
    pill_button("button_auto_active", 160, 76, RED, words("STOP", 26))

    def sign(plus):
        def icon(svg, c, r):
            d = f"M{c - r * 0.4},{c} L{c + r * 0.4},{c}" + (f" M{c},{c - r * 0.4} L{c},{c + r * 0.4}" if plus else "")
            return [path(d, stroke=O, stroke_width=r * 0.36, stroke_linecap="round"),
                    path(d, stroke=WHITE, stroke_width=r * 0.2, stroke_linecap="round")]
        return icon
    round_button("button_bet_minus", 80, ORANGE_BTN, sign(False))
    round_button("button_bet_plus", 80, ORANGE_BTN, sign(True))
    pill_button("button_max_bet", 170, 76, RED, words("MAX BET", 22))

    def store(svg, cx, cy):
        # The coin sits in the pill's round left end, clear of the "S".
        return coin(svg, cx - 56, cy, 16) + lettering("STORE", cx + 14, cy - 10, 20, weight=0.22)
    pill_button("button_store", 180, 70, GREEN, store)

    def home(svg, c, r):
        d = f"M{c - r * 0.45},{c - r * 0.02} L{c},{c - r * 0.45} L{c + r * 0.45},{c - r * 0.02}"
        return [path(f"M{c - r * 0.3},{c - r * 0.1} L{c - r * 0.3},{c + r * 0.4} L{c + r * 0.3},{c + r * 0.4} "
                     f"L{c + r * 0.3},{c - r * 0.1} L{c},{c - r * 0.35} Z", fill=WHITE, stroke=O, stroke_width=3,
                     stroke_linejoin="round"),
                rect(c - r * 0.1, c + r * 0.1, r * 0.2, r * 0.3, 2, fill=BARN, stroke=O, stroke_width=2),
                path(d, fill="none", stroke=O, stroke_width=r * 0.26, stroke_linecap="round", stroke_linejoin="round"),
                path(d, fill="none", stroke=BARN, stroke_width=r * 0.13, stroke_linecap="round", stroke_linejoin="round")]
    round_button("button_home", 90, BLUE, home)

    def info(svg, c, r):
        return [circle(c, c - r * 0.36, r * 0.12, fill=WHITE, stroke=O, stroke_width=2.5),
                path(f"M{c},{c - r * 0.08} L{c},{c + r * 0.42}", stroke=O, stroke_width=r * 0.3, stroke_linecap="round"),
                path(f"M{c},{c - r * 0.08} L{c},{c + r * 0.42}", stroke=WHITE, stroke_width=r * 0.16,
                     stroke_linecap="round")]
    round_button("button_info", 90, BLUE, info)

    def cross(svg, c, r):
        d = f"M{c - r * 0.3},{c - r * 0.3} L{c + r * 0.3},{c + r * 0.3} M{c + r * 0.3},{c - r * 0.3} L{c - r * 0.3},{c + r * 0.3}"
        return [path(d, stroke=O, stroke_width=r * 0.32, stroke_linecap="round"),
                path(d, stroke=WHITE, stroke_width=r * 0.18, stroke_linecap="round")]
    round_button("button_close", 80, RED, cross)

    def check(svg, c, r):
        d = f"M{c - r * 0.38},{c} L{c - r * 0.1},{c + r * 0.3} L{c + r * 0.42},{c - r * 0.32}"
        return [path(d, fill="none", stroke=O, stroke_width=r * 0.32, stroke_linecap="round", stroke_linejoin="round"),
                path(d, fill="none", stroke=WHITE, stroke_width=r * 0.18, stroke_linecap="round", stroke_linejoin="round")]
    round_button("button_ok", 90, GREEN, check)
    pill_button("button_collect", 260, 86, GREEN)  # the game writes "COLLECT" (or an amount) on it


def icons():
    svg = Svg(64, 64)
    svg.add(*coin(svg, 32, 30, 27))
    svg.save("ui/coin.svg")
    svg = Svg(32, 32)
    svg.add(*coin(svg, 16, 15, 13))
    svg.save("ui/coin_particle.svg")

    back = Svg(320, 36)
    back.add(rect(2, 2, 316, 32, 16, fill="#5A3A22", stroke=O, stroke_width=3),
             rect(6, 6, 308, 12, 6, fill="#000000", opacity=0.25))
    back.save("ui/exp_bar_back.svg")
    fill = Svg(320, 36)
    fill.add(rect(2, 2, 316, 32, 16, fill=fill.linear([(0, "#A8F06A"), (0.5, "#5CC83A"), (1, "#2E8A1E")])),
             rect(12, 6, 296, 9, 4.5, fill=WHITE, opacity=0.45))
    fill.save("ui/exp_bar_fill.svg")

    star = Svg(96, 96)
    star.add(path(star_points(48, 52, 44, 20), fill="#000000", opacity=0.25),
             path(star_points(48, 48, 44, 20), fill=star.radial([(0, GOLD_LIGHT), (1, GOLD_DARK)], cy=0.4), stroke=O,
                  stroke_width=4, stroke_linejoin="round"),
             path(star_points(48, 48, 26, 12), fill=WHITE, opacity=0.25))
    star.save("ui/level_star.svg")

    particle = Svg(48, 48)
    particle.add(path(star_points(24, 24, 22, 10), fill=particle.radial([(0, WHITE), (1, GOLD)]),
                      stroke=GOLD_DARK, stroke_width=2, stroke_linejoin="round"))
    particle.save("ui/particle_star.svg")
    glint = Svg(48, 48)
    glint.add(circle(24, 24, 10, fill=WHITE, opacity=0.35), sparkle(24, 24, 22))
    glint.save("ui/particle_sparkle.svg")


def board(name, w, h, inner_colour=CREAM):
    """A wooden board with a parchment centre: pop-ups, the pay table, the bonus start."""
    svg = Svg(w, h)
    svg.add(
        rect(6, 14, w - 12, h - 16, 36, fill="#000000", opacity=0.3),
        rect(6, 6, w - 12, h - 16, 36, fill=svg.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)]), stroke=O, stroke_width=5),
        rect(30, 30, w - 60, h - 64, 24, fill=svg.linear([(0, inner_colour), (1, "#F0D8A4")]), stroke=O,
             stroke_width=4),
        rect(40, 40, w - 80, h - 84, 18, fill="none", stroke="#D8B880", stroke_width=3),
        *[circle(x, y, 8, fill=GOLD, stroke=O, stroke_width=2.5) for x in (20, w - 20) for y in (20, h - 30)],
    )
    return svg


def popups():
    board("popup_board", 800, 560).save("ui/popup_board.svg")
    title = Svg(620, 130)
    title.add(*ribbon(title, 310, 62, 480, 84))
    title.save("ui/ribbon_title.svg")
    pay = board("paytable_board", 1100, 620)
    for row in range(2):  # light slots the game fills with the line symbols and their pays
        for col in range(4):
            pay.add(rect(70 + col * 245, 78 + row * 180, 225, 170, 20, fill=WHITE, opacity=0.45))
    for col in range(3):  # and a row below for the wild and the scatters, picture and label
        pay.add(rect(70 + col * 325, 436, 310, 104, 20, fill=WHITE, opacity=0.45))
    pay.save("ui/paytable_board.svg")
    help_page = board("help_board", 1100, 620)
    # a light slot for the pay-line patterns and one below it for the feature rules
    help_page.add(rect(50, 75, 1000, 285, 20, fill=WHITE, opacity=0.45),
                  rect(50, 372, 1000, 202, 20, fill=WHITE, opacity=0.45))
    help_page.save("ui/help_board.svg")
    rules_page = board("help_board_rules", 1100, 620)
    # a machine without pay lines: one slot for its rules
    rules_page.add(rect(50, 75, 1000, 499, 20, fill=WHITE, opacity=0.45))
    rules_page.save("ui/help_board_rules.svg")

    free_game_plate(lambda plate: horseshoe(plate, 52, 58, 0.42)).save("farm/free_game_plate.svg")


def free_game_plate(icon):
    """The free-game panel's plate; `icon(svg)` gives the machine's mark at its left end."""
    plate = Svg(420, 110)
    plate.add(rect(4, 8, 412, 98, 30, fill="#000000", opacity=0.25),
              rect(4, 4, 412, 98, 30, fill=plate.linear([(0, PURPLE), (1, PURPLE_DARK)]), stroke=O, stroke_width=4),
              rect(14, 14, 392, 78, 22, fill="none", stroke=GOLD, stroke_width=3),
              *icon(plate))
    return plate


def mill():
    slots = 12
    wheel = Svg(600, 600)
    c, r = 300, 280
    segments = []
    for k in range(slots):
        a0, a1 = math.radians(k * 30 - 90 - 15), math.radians(k * 30 - 90 + 15)
        colour = "#FFE07A" if k % 2 else "#F26B3A"
        segments.append(path(f"M{c},{c} L{c + r * math.cos(a0):.1f},{c + r * math.sin(a0):.1f} "
                             f"A{r},{r} 0 0 1 {c + r * math.cos(a1):.1f},{c + r * math.sin(a1):.1f} Z",
                             fill=colour, stroke=O, stroke_width=3, stroke_linejoin="round"))
    bulbs = [circle(f"{c + (r + 6) * math.cos(math.radians(k * 15)):.1f}",
                    f"{c + (r + 6) * math.sin(math.radians(k * 15)):.1f}", 6,
                    fill=GOLD_LIGHT if k % 2 else WHITE, stroke=O, stroke_width=2) for k in range(24)]
    wheel.add(circle(c, c + 8, r + 16, fill="#000000", opacity=0.25),
              circle(c, c, r + 16, fill=wheel.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke=O, stroke_width=5),
              *segments, circle(c, c, r, fill="none", stroke=O, stroke_width=5),
              circle(c, c, r * 0.55, fill="none", stroke=WHITE, stroke_width=r * 0.5, opacity=0.12),
              *bulbs)
    wheel.save("farm/mill/mill_wheel.svg")

    arrow = Svg(100, 140)
    arrow.add(path("M50,132 L12,56 Q6,12 50,8 Q94,12 88,56 Z", fill=arrow.linear([(0, "#FF6A4A"), (1, BARN_DARK)]),
                   stroke=O, stroke_width=5, stroke_linejoin="round"),
              circle(50, 46, 16, fill=GOLD, stroke=O, stroke_width=4),
              ellipse(36, 30, 10, 6, fill=WHITE, opacity=0.5))
    arrow.save("farm/mill/mill_arrow.svg")
    glow = Svg(140, 180)
    glow.add(path("M70,170 L18,70 Q10,10 70,6 Q130,10 122,70 Z", fill="none", stroke=GOLD_LIGHT, stroke_width=14,
                  stroke_linejoin="round", opacity=0.7))
    glow.save("farm/mill/mill_arrow_glow.svg")

    hub = Svg(140, 140)
    hub.add(circle(70, 74, 62, fill="#000000", opacity=0.25),
            circle(70, 70, 62, fill=hub.radial([(0, WOOD_LIGHT), (1, WOOD_DARK)]), stroke=O, stroke_width=5),
            *[rect(66, 14, 8, 112, 3, fill=WOOD_LIGHT, opacity=0.6, transform=f"rotate({a} 70 70)") for a in (0, 45, 90, 135)],
            circle(70, 70, 28, fill=hub.radial([(0, GOLD_LIGHT), (1, GOLD_DARK)], cx=0.4, cy=0.35), stroke=O,
                   stroke_width=4),
            ellipse(60, 60, 9, 5, fill=WHITE, opacity=0.6))
    hub.save("farm/mill/mill_hub.svg")

    back = Svg(1280, 720)
    stone = back.linear([(0, "#F6E6C6"), (1, "#D2B282")], 0, 0, 1, 0)
    back.add(rect(0, 0, 1280, 720, fill=back.linear([(0, "#F6A85A"), (0.5, "#FFD98A"), (1, "#FFF2C8")])),
             circle(640, 380, 330, fill="#FFF6D8", opacity=0.5),
             path("M0,520 Q320,450 640,500 Q960,450 1280,520 L1280,720 L0,720 Z", fill=GRASS),
             # the mill tower behind the wheel: the wheel sits on its face like sails
             path("M470,720 L520,180 L760,180 L810,720 Z", fill=stone, stroke=O, stroke_width=6, stroke_linejoin="round"),
             path("M490,190 L640,60 L790,190 Z", fill=back.linear([(0, "#F0604A"), (1, BARN_DARK)]), stroke=O,
                  stroke_width=6, stroke_linejoin="round"),
             *[path(f"M{500 + k * 4},{260 + k * 90} L{780 - k * 4},{260 + k * 90}", stroke="#C49A62", stroke_width=4)
               for k in range(5)],
             rect(600, 610, 80, 110, 40, fill=WOOD, stroke=O, stroke_width=5),
             *[rect(x, 640, 16, 80, 3, fill=WOOD_LIGHT, stroke=O, stroke_width=3) for x in range(20, 440, 70)],
             *[rect(x, 640, 16, 80, 3, fill=WOOD_LIGHT, stroke=O, stroke_width=3) for x in range(860, 1280, 70)],
             rect(0, 660, 440, 14, 4, fill=WOOD, stroke=O, stroke_width=3),
             rect(856, 660, 424, 14, 4, fill=WOOD, stroke=O, stroke_width=3))
    back.save("farm/mill/mill_backdrop.svg")

    # No lettering of its own: the pop-up's title ribbon covers the board's top and names the
    # bonus. The windmill stands in the open parchment between that ribbon and the START button.
    start = board("mill_start_board", 800, 560)
    start.add(*windmill(start, 400, 283, 1.5),
              sparkle(200, 260, 20), sparkle(610, 330, 16), sparkle(590, 200, 12))
    start.save("farm/mill/mill_start_board.svg")

    prizes()


def badge(svg, colours):
    light, dark = colours
    return [circle(60, 64, 52, fill="#000000", opacity=0.25),
            circle(60, 60, 52, fill=svg.radial([(0, light), (1, dark)], cy=0.35), stroke=O, stroke_width=4),
            circle(60, 60, 45, fill="none", stroke=WHITE, stroke_width=3, opacity=0.5)]


def prizes():
    def save(name, *elements):
        svg = Svg(120, 120)
        for element in elements:
            made = element(svg) if callable(element) else element
            svg.add(*(made if isinstance(made, list) else [made]))
        svg.save(f"farm/mill/prize_{name}.svg")

    save("coins", lambda s: [
        ellipse(60, 104, 40, 8, fill="#000000", opacity=0.25),
        path("M32,48 Q18,100 40,104 L80,104 Q102,100 88,48 Z", fill=s.linear([(0, "#D9B07A"), (1, "#9A6A3A")]),
             stroke=O, stroke_width=4, stroke_linejoin="round"),
        path("M40,48 Q36,30 46,22 L74,22 Q84,30 80,48 Z", fill="#C99A62", stroke=O, stroke_width=4,
             stroke_linejoin="round"),
        rect(36, 42, 48, 10, 5, fill=BARN, stroke=O, stroke_width=3)] + coin(s, 60, 78, 17) + coin(s, 34, 30, 11)
        + coin(s, 90, 34, 10))
    for value in (2, 3):
        save(f"x{value}", lambda s: badge(s, TIER_BONUS), lambda s, v=value: lettering(f"x{v}", 60, 34, 50, fill=GOLD_LIGHT))
    save("mill_spin", lambda s: badge(s, TIER_LOW), lambda s: [
        path("M30,60 A30,30 0 1 1 60,90", fill="none", stroke=O, stroke_width=13, stroke_linecap="round"),
        path("M30,60 A30,30 0 1 1 60,90", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round"),
        path("M48,80 L64,90 L50,102 Z", fill=WHITE, stroke=O, stroke_width=3, stroke_linejoin="round")],
        lambda s: lettering("+1", 62, 44, 32, fill=GOLD_LIGHT))
    save("mill_arrow", lambda s: badge(s, TIER_HIGH), lambda s: [
        path("M50,96 L28,52 Q24,24 50,22 Q76,24 72,52 Z", fill=BARN, stroke=O, stroke_width=4, stroke_linejoin="round"),
        circle(50, 44, 9, fill=GOLD, stroke=O, stroke_width=3)],
        lambda s: lettering("+", 86, 60, 34, fill=GOLD_LIGHT, weight=0.3))
    save("expand_wild", lambda s: badge(s, TIER_WILD), lambda s: [
        rect(38, 14, 44, 92, 10, fill=BARN, stroke=O, stroke_width=4),
        *scarecrow_face(s, 60, 58, 0.4),
        path("M60,8 L50,20 L70,20 Z M60,112 L50,100 L70,100 Z", fill=WHITE, stroke=O, stroke_width=2.5,
             stroke_linejoin="round")])
    for spins in (2, 5, 10):
        save(f"free_spins_{spins}", lambda s: badge(s, TIER_FREE), lambda s: horseshoe(s, 60, 56, 0.5),
             lambda s, n=spins: lettering(f"+{n}", 60, 70, 30, fill=GOLD_LIGHT))


def main():
    background()
    reels_frame()
    panel_bar("top_bar", 1280, 90, top_edge=False)
    panel_bar("bottom_bar", 1280, 130, top_edge=True)
    buttons()
    icons()
    popups()
    mill()


if __name__ == "__main__":
    main()
