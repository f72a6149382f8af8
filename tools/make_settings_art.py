"""The settings panels and the social dialogs, in the farm machine's wood-and-parchment style."""
import math

from art_kit import *  # noqa: F401,F403
from make_ui import board

O = OUTLINE
BLUE = ("#7ACCFF", "#2A7AC8")
GREEN = ("#A8F06A", "#3F8A2A")
RED = ("#FF8A6A", "#B8391F")


def round_icon_button(path_name, size, colours, icon):
    light, dark = colours
    svg = Svg(size, size)
    c, r = size / 2, size / 2 - 4
    svg.add(
        circle(c, c + 4, r, fill="#000000", opacity=0.25),
        circle(c, c, r, fill=GOLD, stroke=O, stroke_width=4),
        circle(c, c, r * 0.84, fill=svg.radial([(0, light), (1, dark)], cy=0.35, r=0.7), stroke=O, stroke_width=3),
        ellipse(c, c - r * 0.45, r * 0.55, r * 0.25, fill=WHITE, opacity=0.35),
        *icon(c, r),
    )
    svg.save(path_name)


def gear(c, r):
    teeth = []
    for k in range(8):
        a = math.radians(k * 45)
        teeth.append(f"M{c + r * 0.28 * math.cos(a):.1f},{c + r * 0.28 * math.sin(a):.1f} "
                     f"L{c + r * 0.56 * math.cos(a):.1f},{c + r * 0.56 * math.sin(a):.1f}")
    d = " ".join(teeth)
    return [path(d, stroke=O, stroke_width=r * 0.3, stroke_linecap="round"),
            circle(c, c, r * 0.42, fill=WHITE, stroke=O, stroke_width=3),
            path(d, stroke=WHITE, stroke_width=r * 0.16, stroke_linecap="round"),
            circle(c, c, r * 0.17, fill=BLUE[1], stroke=O, stroke_width=2.5)]


def speaker(svg, x, y, s, on):
    body = path(f"M{x},{y + 10 * s} L{x + 10 * s},{y + 10 * s} L{x + 22 * s},{y} L{x + 22 * s},{y + 40 * s} "
                f"L{x + 10 * s},{y + 30 * s} L{x},{y + 30 * s} Z", fill=WHITE, stroke=O, stroke_width=3,
                stroke_linejoin="round")
    if on:
        waves = [path(f"M{x + 28 * s},{y + 12 * s} Q{x + 36 * s},{y + 20 * s} {x + 28 * s},{y + 28 * s}", fill="none",
                      stroke=O, stroke_width=4, stroke_linecap="round"),
                 path(f"M{x + 33 * s},{y + 5 * s} Q{x + 47 * s},{y + 20 * s} {x + 33 * s},{y + 35 * s}", fill="none",
                      stroke=O, stroke_width=4, stroke_linecap="round")]
    else:
        waves = [path(f"M{x + 30 * s},{y + 12 * s} L{x + 44 * s},{y + 28 * s} M{x + 44 * s},{y + 12 * s} "
                      f"L{x + 30 * s},{y + 28 * s}", stroke=BARN, stroke_width=5, stroke_linecap="round")]
    return [body, *waves]


def toggle(name, on):
    svg = Svg(120, 60)
    track = GREEN if on else ("#C9B79A", "#8A7556")
    knob_x = 88 if on else 32
    svg.add(rect(4, 8, 112, 50, 25, fill="#000000", opacity=0.25),
            rect(4, 4, 112, 50, 25, fill=svg.linear([(0, track[0]), (1, track[1])]), stroke=O, stroke_width=4),
            circle(knob_x, 29, 20, fill=svg.radial([(0, WHITE), (1, CREAM)], cy=0.35), stroke=O, stroke_width=3))
    svg.save(f"settings/{name}.svg")


def slider():
    track = Svg(400, 36)
    track.add(rect(2, 6, 396, 24, 12, fill="#5A3A22", stroke=O, stroke_width=3),
              rect(8, 10, 384, 8, 4, fill="#000000", opacity=0.25))
    track.save("settings/slider_track.svg")
    fill = Svg(400, 36)
    fill.add(rect(2, 6, 396, 24, 12, fill=fill.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke=O, stroke_width=3),
             rect(12, 10, 376, 6, 3, fill=WHITE, opacity=0.45))
    fill.save("settings/slider_fill.svg")
    handle = Svg(52, 52)
    handle.add(circle(26, 29, 22, fill="#000000", opacity=0.25),
               circle(26, 26, 22, fill=handle.radial([(0, GOLD_LIGHT), (1, GOLD_DARK)], cy=0.35), stroke=O,
                      stroke_width=4),
               circle(26, 26, 8, fill=WHITE, opacity=0.6))
    handle.save("settings/slider_handle.svg")


def icons():
    for on in (True, False):
        svg = Svg(64, 48)
        svg.add(*speaker(svg, 6, 4, 1, on))
        svg.save(f"settings/icon_sound_{'on' if on else 'off'}.svg")
    note = Svg(48, 48)
    note.add(path("M18,38 L18,10 L40,4 L40,32", fill="none", stroke=O, stroke_width=5, stroke_linejoin="round"),
             ellipse(13, 38, 8, 6, fill=WHITE, stroke=O, stroke_width=3),
             ellipse(35, 32, 8, 6, fill=WHITE, stroke=O, stroke_width=3))
    note.save("settings/icon_music.svg")
    friends = Svg(96, 72)
    for cx, colour in ((32, SKY), (64, GRASS)):
        friends.add(circle(cx, 22, 14, fill=CREAM, stroke=O, stroke_width=3),
                    path(f"M{cx - 22},66 Q{cx - 22},40 {cx},40 Q{cx + 22},40 {cx + 22},66 Z", fill=colour, stroke=O,
                         stroke_width=3, stroke_linejoin="round"))
    friends.save("social/icon_friends.svg")
    camera = Svg(96, 72)
    camera.add(rect(6, 16, 84, 50, 10, fill=camera.linear([(0, "#8FA0B8"), (1, "#4A5A70")]), stroke=O, stroke_width=4),
               rect(30, 6, 36, 16, 5, fill="#4A5A70", stroke=O, stroke_width=3),
               circle(48, 41, 17, fill=SKY_LIGHT, stroke=O, stroke_width=4),
               circle(48, 41, 8, fill=SKY, stroke=O, stroke_width=2),
               circle(76, 26, 4, fill=GOLD, stroke=O, stroke_width=2))
    camera.save("social/icon_camera.svg")


def buttons():
    round_icon_button("settings/button_settings.svg", 70, BLUE, gear)

    def minus(c, r):
        d = f"M{c - r * 0.38},{c} L{c + r * 0.38},{c}"
        return [path(d, stroke=O, stroke_width=r * 0.34, stroke_linecap="round"),
                path(d, stroke=WHITE, stroke_width=r * 0.18, stroke_linecap="round")]

    def plus(c, r):
        d = f"M{c - r * 0.38},{c} L{c + r * 0.38},{c} M{c},{c - r * 0.38} L{c},{c + r * 0.38}"
        return [path(d, stroke=O, stroke_width=r * 0.34, stroke_linecap="round"),
                path(d, stroke=WHITE, stroke_width=r * 0.18, stroke_linecap="round")]
    round_icon_button("social/button_minus.svg", 70, ("#FFC46A", "#E0701A"), minus)
    round_icon_button("social/button_plus.svg", 70, ("#FFC46A", "#E0701A"), plus)
    for name, colours in (("button_blue", BLUE), ("button_red", RED), ("button_green", GREEN)):
        w, h = 260, 86
        svg = Svg(w, h)
        svg.add(rect(4, 8, w - 8, h - 10, (h - 10) / 2, fill="#000000", opacity=0.25),
                rect(4, 4, w - 8, h - 10, (h - 10) / 2, fill=svg.linear([(0, colours[0]), (1, colours[1])]), stroke=O,
                     stroke_width=4),
                rect(16, 10, w - 32, (h - 10) * 0.3, (h - 10) * 0.15, fill=WHITE, opacity=0.35))
        svg.save(f"settings/{name}.svg")


def boards():
    board("settings_panel", 760, 600).save("settings/settings_panel.svg")
    board("dialog_frame", 640, 420).save("social/dialog_frame.svg")
    menu = Svg(260, 250)
    menu.add(rect(4, 10, 252, 236, 22, fill="#000000", opacity=0.3),
             rect(4, 4, 252, 236, 22, fill=menu.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)]), stroke=O, stroke_width=4),
             rect(16, 16, 228, 212, 14, fill=menu.linear([(0, CREAM), (1, "#F0D8A4")]), stroke=O, stroke_width=3),
             path("M200,4 L214,-10 L228,4", fill=WOOD_LIGHT, stroke=O, stroke_width=3, stroke_linejoin="round"))
    menu.save("settings/menu_plate.svg")
    row = Svg(560, 70)
    row.add(rect(2, 2, 556, 66, 18, fill="#E8CFA0", stroke="#C9A36A", stroke_width=3))
    row.save("settings/row_plate.svg")


def main():
    boards()
    buttons()
    toggle("toggle_on", True)
    toggle("toggle_off", False)
    slider()
    icons()


if __name__ == "__main__":
    main()
