"""The lobby's art (background, tiles, bottom bar, notice) and the machines' loading screens."""
import math

from art_kit import *  # noqa: F401,F403
from make_symbols import horseshoe, windmill
from make_ui import cloud

O = OUTLINE

# Each machine's theme: (sky top, sky foot, ground light, ground dark).
THEMES = {
    "farm": ("#4FB0E8", "#E6F7FF", GRASS_LIGHT, GRASS),
    "gems": ("#3A1F6E", "#8E4FD6", "#5AD1C8", "#1E8C8A"),
    "classic_seven": ("#8E1A1A", "#E8452B", GOLD_LIGHT, GOLD_DARK),
    "zombie": ("#1C2A1E", "#4F6B3A", "#6B5A3A", "#3A2E1A"),
    "moon": ("#0E1A44", "#3A5AA8", "#6A7AB8", "#2A3A78"),
    "mill": ("#FF9F5A", "#FFE0A0", "#C9D95B", "#7FA83A"),
}


def star(cx, cy, r, colour=GOLD):
    return path(star_points(cx, cy, r, r * 0.45), fill=colour, stroke=O, stroke_width=3, stroke_linejoin="round")


def gem(cx, cy, s, light, dark):
    pts = [(0, -40), (36, -14), (22, 36), (-22, 36), (-36, -14)]
    d = "M" + " L".join(f"{cx + x * s:.0f},{cy + y * s:.0f}" for x, y in pts) + " Z"
    facet = f"M{cx - 36 * s:.0f},{cy - 14 * s:.0f} L{cx + 36 * s:.0f},{cy - 14 * s:.0f} M{cx:.0f},{cy - 40 * s:.0f} L{cx:.0f},{cy + 36 * s:.0f}"
    return [path(d, fill=light, stroke=O, stroke_width=4, stroke_linejoin="round"),
            path(facet, stroke=dark, stroke_width=3, opacity=0.8),
            ellipse(cx - 12 * s, cy - 18 * s, 8 * s, 5 * s, fill=WHITE, opacity=0.6)]


def seven(cx, cy, s, colour=BARN):
    d = (f"M{cx - 30 * s:.0f},{cy - 40 * s:.0f} L{cx + 32 * s:.0f},{cy - 40 * s:.0f} "
         f"L{cx - 2 * s:.0f},{cy + 44 * s:.0f}")
    return [path(d, fill="none", stroke=O, stroke_width=f"{26 * s:.0f}", stroke_linecap="round", stroke_linejoin="round"),
            path(d, fill="none", stroke=colour, stroke_width=f"{16 * s:.0f}", stroke_linecap="round", stroke_linejoin="round"),
            path(d, fill="none", stroke=WHITE, stroke_width=f"{4 * s:.0f}", opacity=0.4, stroke_linecap="round")]


def zombie_hand(cx, cy, s):
    green = "#8FB85A"
    fingers = [path(f"M{cx + dx * s:.0f},{cy:.0f} L{cx + (dx + tilt) * s:.0f},{cy - h * s:.0f}", stroke=O,
                    stroke_width=f"{18 * s:.0f}", stroke_linecap="round") for dx, h, tilt in
               ((-24, 50, -8), (-8, 64, -2), (8, 66, 2), (24, 54, 8))]
    inner = [path(f"M{cx + dx * s:.0f},{cy:.0f} L{cx + (dx + tilt) * s:.0f},{cy - h * s:.0f}", stroke=green,
                  stroke_width=f"{11 * s:.0f}", stroke_linecap="round") for dx, h, tilt in
             ((-24, 50, -8), (-8, 64, -2), (8, 66, 2), (24, 54, 8))]
    return fingers + [rect(cx - 34 * s, cy - 6 * s, 68 * s, 70 * s, 14 * s, fill=green, stroke=O, stroke_width=4)] + inner


def grave(cx, cy, s):
    return [path(f"M{cx - 40 * s:.0f},{cy + 50 * s:.0f} L{cx - 40 * s:.0f},{cy - 10 * s:.0f} "
                 f"Q{cx:.0f},{cy - 70 * s:.0f} {cx + 40 * s:.0f},{cy - 10 * s:.0f} L{cx + 40 * s:.0f},{cy + 50 * s:.0f} Z",
                 fill="#9A9AA8", stroke=O, stroke_width=4),
            path(f"M{cx:.0f},{cy - 20 * s:.0f} L{cx:.0f},{cy + 20 * s:.0f} M{cx - 14 * s:.0f},{cy - 6 * s:.0f} "
                 f"L{cx + 14 * s:.0f},{cy - 6 * s:.0f}", stroke="#5A5A68", stroke_width=6, stroke_linecap="round")]


def moon(cx, cy, r):
    return [circle(cx, cy, r, fill="#FFF2B0", stroke=O, stroke_width=4),
            circle(cx + r * 0.35, cy - r * 0.2, r * 0.85, fill="#0E1A44", opacity=0.0),
            circle(cx - r * 0.3, cy - r * 0.25, r * 0.18, fill="#E8D890"),
            circle(cx + r * 0.25, cy + r * 0.3, r * 0.12, fill="#E8D890"),
            circle(cx + r * 0.35, cy - r * 0.35, r * 0.08, fill="#E8D890")]


def wolf(cx, cy, s):
    d = (f"M{cx - 50 * s:.0f},{cy + 40 * s:.0f} L{cx - 30 * s:.0f},{cy - 10 * s:.0f} L{cx - 20 * s:.0f},{cy - 50 * s:.0f} "
         f"L{cx - 8 * s:.0f},{cy - 30 * s:.0f} L{cx + 10 * s:.0f},{cy - 60 * s:.0f} L{cx + 14 * s:.0f},{cy - 20 * s:.0f} "
         f"L{cx + 40 * s:.0f},{cy - 6 * s:.0f} L{cx + 30 * s:.0f},{cy + 40 * s:.0f} Z")
    return [path(d, fill="#2A2E4A", stroke=O, stroke_width=4, stroke_linejoin="round")]


def scene(svg, theme, w, h, horizon):
    top, foot, ground, ground_dark = THEMES[theme]
    return [rect(0, 0, w, h, fill=svg.linear([(0, top), (1, foot)])),
            path(f"M0,{horizon} Q{w * 0.3:.0f},{horizon - h * 0.08:.0f} {w * 0.55:.0f},{horizon} "
                 f"Q{w * 0.8:.0f},{horizon + h * 0.06:.0f} {w},{horizon - h * 0.03:.0f} L{w},{h} L0,{h} Z",
                 fill=svg.linear([(0, ground), (1, ground_dark)]))]


def motif(svg, theme, cx, cy, s):
    """The machine's emblem, drawn at scale `s` around (cx, cy)."""
    if theme == "farm":
        return [*windmill(svg, cx, cy, s * 1.1)]
    if theme == "mill":
        return [*windmill(svg, cx - 30 * s, cy, s * 0.9), *horseshoe(svg, cx + 50 * s, cy + 40 * s, s * 0.6)]
    if theme == "gems":
        return (gem(cx - 45 * s, cy + 10 * s, s * 0.9, "#5AD1F0", "#1E7AB8") + gem(cx + 45 * s, cy + 10 * s, s * 0.9, "#F06AA8", "#A8285A")
                + gem(cx, cy - 25 * s, s * 1.2, "#7AF07A", "#2A9A3A"))
    if theme == "classic_seven":
        return seven(cx - 55 * s, cy, s * 0.8) + seven(cx, cy, s * 0.8, GOLD) + seven(cx + 55 * s, cy, s * 0.8)
    if theme == "zombie":
        return grave(cx - 30 * s, cy - 10 * s, s) + zombie_hand(cx + 40 * s, cy + 20 * s, s * 0.8)
    if theme == "moon":
        return moon(cx, cy - 20 * s, 60 * s) + wolf(cx + 10 * s, cy + 60 * s, s * 0.9)
    raise ValueError(theme)


def tile_picture(theme):
    svg = Svg(250, 300)
    svg.add(*scene(svg, theme, 250, 300, 200))
    if theme in ("farm", "mill"):
        svg.add(cloud(60, 50, 0.6), cloud(200, 80, 0.5))
    elif theme in ("moon", "zombie", "gems"):
        svg.add(*[circle(x, y, 2.5, fill=WHITE, opacity=0.8) for x, y in ((30, 30), (90, 60), (200, 25), (160, 90), (230, 140))])
    else:
        svg.add(*[path(f"M125,150 L{125 + 300 * math.cos(math.radians(a)):.0f},{150 + 300 * math.sin(math.radians(a)):.0f} "
                       f"L{125 + 300 * math.cos(math.radians(a + 10)):.0f},{150 + 300 * math.sin(math.radians(a + 10)):.0f} Z",
                       fill=GOLD_LIGHT, opacity=0.25) for a in range(0, 360, 30)])
    svg.add(*motif(svg, theme, 125, 150, 1.0))
    svg.add(rect(3, 3, 244, 294, 18, fill="none", stroke=O, stroke_width=6))
    svg.save(f"lobby/tile_{theme}.svg")


def loading_screen(theme):
    svg = Svg(1280, 720)
    svg.add(*scene(svg, theme, 1280, 720, 470))
    if theme == "farm":
        svg.add(cloud(220, 120, 1.3), cloud(700, 90, 1.0), cloud(1080, 160, 1.2))
    else:
        svg.add(*[circle((k * 263) % 1280, (k * 97) % 380, 3, fill=WHITE, opacity=0.7) for k in range(1, 40)])
    svg.add(ellipse(640, 520, 260, 40, fill="#000000", opacity=0.2))
    svg.add(*motif(svg, theme, 640, 330, 2.6))
    # the plate behind the progress bar
    svg.add(rect(250, 570, 780, 120, 30, fill=svg.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)]), stroke=O, stroke_width=6))
    svg.save(f"loading/{theme}.svg")


def lobby_background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 720, fill=svg.linear([(0, "#3FA0E0"), (0.55, "#A8DEF7"), (1, "#E6F7FF")])))
    svg.add(*[path(f"M640,-120 L{640 + 1500 * math.cos(math.radians(a)):.0f},{-120 + 1500 * math.sin(math.radians(a)):.0f} "
                   f"L{640 + 1500 * math.cos(math.radians(a + 6)):.0f},{-120 + 1500 * math.sin(math.radians(a + 6)):.0f} Z",
                   fill="#FFF6C8", opacity=0.18) for a in range(0, 180, 14)])
    svg.add(cloud(140, 160, 1.2), cloud(1150, 190, 1.0), cloud(420, 120, 0.8), cloud(900, 110, 0.9))
    svg.add(path("M0,520 Q320,440 640,510 Q960,440 1280,500 L1280,720 L0,720 Z", fill=svg.linear([(0, GRASS_LIGHT), (1, GRASS)])))
    # the wooden stage the tiles stand on
    svg.add(rect(20, 120, 1240, 470, 34, fill=svg.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)]), stroke=O, stroke_width=6, opacity=0.92))
    svg.add(rect(40, 140, 1200, 430, 24, fill="#5A3418", opacity=0.55))
    svg.add(*[star(x, y, 9, GOLD_LIGHT) for x, y in ((48, 150), (1232, 150), (48, 560), (1232, 560))])
    svg.save("lobby/background.svg")


def tile_frame():
    svg = Svg(270, 390)
    svg.add(rect(4, 10, 262, 376, 22, fill="#000000", opacity=0.3),
            rect(4, 4, 262, 376, 22, fill=svg.linear([(0, CREAM), (1, "#E8C890")]), stroke=O, stroke_width=5))
    svg.save("lobby/tile_frame.svg")


def tile_highlight():
    svg = Svg(294, 414)
    svg.add(rect(6, 6, 282, 402, 28, fill="none", stroke=GOLD, stroke_width=12),
            rect(6, 6, 282, 402, 28, fill="none", stroke=O, stroke_width=3),
            *[sparkle(x, y, 12) for x, y in ((20, 20), (274, 394), (274, 20), (20, 394))])
    svg.save("lobby/tile_highlight.svg")


def coming_soon():
    svg = Svg(270, 390)
    svg.add(rect(4, 10, 262, 376, 22, fill="#000000", opacity=0.3),
            rect(4, 4, 262, 376, 22, fill=svg.linear([(0, PURPLE), (1, PURPLE_DARK)]), stroke=O, stroke_width=5),
            *[star(x, y, r) for x, y, r in ((135, 130, 46), (70, 220, 20), (200, 230, 24), (135, 290, 16))],
            *lettering("SOON", 135, 320, 36, fill=GOLD_LIGHT))
    svg.save("lobby/tile_coming_soon.svg")


def play_button(name="button_play", light="#8EE05A", dark="#3C9A2A"):
    svg = Svg(220, 62)
    svg.add(rect(4, 8, 212, 52, 26, fill="#000000", opacity=0.25),
            rect(4, 4, 212, 52, 26, fill=svg.linear([(0, light), (1, dark)]), stroke=O, stroke_width=4),
            rect(18, 9, 184, 14, 7, fill=WHITE, opacity=0.35))
    svg.save(f"lobby/{name}.svg")


def arrow():
    svg = Svg(56, 96)
    svg.add(path("M12,8 L48,48 L12,88 Z", fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke=O, stroke_width=5,
                 stroke_linejoin="round"))
    svg.save("lobby/arrow.svg")


def bottom_bar():
    svg = Svg(1280, 120)
    svg.add(rect(0, 6, 1280, 114, fill=svg.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)])),
            *[path(f"M0,{6 + k * 38} L1280,{6 + k * 38}", stroke=WOOD_DARK, stroke_width=3, opacity=0.6) for k in (1, 2)],
            rect(0, 0, 1280, 12, fill=GRASS, stroke=O, stroke_width=3),
            # the wheel's and the present's plates
            *[circle(x, 64, 50, fill="#5A3418", stroke=O, stroke_width=4, opacity=0.8) for x in (120, 1160)])
    svg.save("lobby/bottom_bar.svg")


def notice_plate():
    svg = Svg(520, 110)
    svg.add(rect(4, 8, 512, 100, 40, fill="#000000", opacity=0.3),
            rect(4, 4, 512, 100, 40, fill=svg.linear([(0, PURPLE), (1, PURPLE_DARK)]), stroke=O, stroke_width=5),
            rect(24, 12, 472, 20, 10, fill=WHITE, opacity=0.25))
    svg.save("lobby/notice_plate.svg")


def progress_bar():
    back = Svg(720, 48)
    back.add(rect(2, 2, 716, 44, 22, fill="#3A2212", stroke=O, stroke_width=4))
    back.save("loading/progress_back.svg")
    fill = Svg(700, 30)
    fill.add(rect(0, 0, 700, 30, 15, fill=fill.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])),
             rect(10, 4, 680, 8, 4, fill=WHITE, opacity=0.4))
    fill.save("loading/progress_fill.svg")


def main():
    lobby_background()
    for theme in THEMES:
        tile_picture(theme)
    for theme in ("farm", "gems", "classic_seven", "zombie", "moon"):
        loading_screen(theme)
    tile_frame()
    tile_highlight()
    coming_soon()
    play_button()
    play_button("button_locked", "#B4B4B4", "#6E6E6E")  # a locked tile's grey, disabled button
    arrow()
    bottom_bar()
    notice_plate()
    progress_bar()


if __name__ == "__main__":
    main()
