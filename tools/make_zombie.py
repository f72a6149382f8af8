"""The zombie machine's pop-up art (content/art/zombie/): the board of its pop-ups (the grave
bonus's win, the free games' total) and their title ribbon, in the colours of its grave-bonus
start board: night purple rimmed in ghoul green."""
import math

from art_kit import *  # noqa: F401,F403  (palette and shape helpers)

FOLDER = "zombie"
NIGHT, NIGHT_DARK = "#4A3A6A", "#1E1230"
GHOUL, GHOUL_DARK = "#7CF27A", "#2E7A2C"
STONE = "#8A9690"


def bat(cx, cy, s):
    """A bat's silhouette, wings spread."""
    d = (f"M{cx},{cy - 6 * s} L{cx - 8 * s},{cy - 12 * s} Q{cx - 22 * s},{cy - 20 * s} {cx - 40 * s},{cy - 6 * s} "
         f"Q{cx - 30 * s},{cy - 6 * s} {cx - 28 * s},{cy + 4 * s} Q{cx - 20 * s},{cy - 2 * s} {cx - 14 * s},{cy + 6 * s} "
         f"Q{cx - 8 * s},{cy} {cx},{cy + 8 * s} Q{cx + 8 * s},{cy} {cx + 14 * s},{cy + 6 * s} "
         f"Q{cx + 20 * s},{cy - 2 * s} {cx + 28 * s},{cy + 4 * s} Q{cx + 30 * s},{cy - 6 * s} {cx + 40 * s},{cy - 6 * s} "
         f"Q{cx + 22 * s},{cy - 20 * s} {cx + 8 * s},{cy - 12 * s} Z")
    return path(d, fill=NIGHT_DARK, opacity=0.85)


def tombstone(x, bottom, w, h):
    return path(f"M{x},{bottom} L{x},{bottom - h + w / 2} A{w / 2},{w / 2} 0 0 1 {x + w},{bottom - h + w / 2} "
                f"L{x + w},{bottom} Z", fill=STONE, stroke=NIGHT_DARK, stroke_width=3, opacity=0.55)


def popup_board():
    w, h = 800, 560
    svg = Svg(w, h)
    svg.add(rect(6, 14, w - 12, h - 16, 40, fill="#000000", opacity=0.35),
            rect(6, 6, w - 12, h - 16, 40, fill=svg.linear([(0, NIGHT), (1, NIGHT_DARK)]), stroke=GHOUL,
                 stroke_width=6))
    # A full moon in the top right corner, clear of the title ribbon, a few bats crossing it.
    svg.add(circle(712, 172, 44, fill=svg.radial([(0, "#FFFBE0"), (0.7, "#E8E2B8"), (1, "#B8B48A")]), opacity=0.35))
    svg.add(bat(690, 160, 0.8), bat(742, 218, 0.55), bat(96, 190, 0.7))
    # Graves along the bottom edge, the ground over their feet.
    for x, gw, gh in ((70, 60, 80), (150, 44, 58), (600, 52, 70), (680, 62, 90)):
        svg.add(tombstone(x, h - 40, gw, gh))
    svg.add(path(f"M20,{h - 44} Q{w / 2},{h - 70} {w - 20},{h - 44} L{w - 20},{h - 24} Q{w / 2},{h - 14} 20,{h - 24} Z",
                 fill="#3A2A22", opacity=0.7))
    svg.add(rect(26, 26, w - 52, h - 56, 30, fill="none", stroke=GHOUL_DARK, stroke_width=3))
    svg.save(f"{FOLDER}/popup_board.svg")


def title_ribbon():
    svg = Svg(620, 130)
    tails_body_shine = ribbon(svg, 310, 62, 480, 84, colour="#5FBF4A", dark=GHOUL_DARK)
    svg.add(*tails_body_shine[:2])
    # Drips off the banner's lower edge, their tops under it.
    for x, length in ((130, 20), (205, 30), (320, 16), (425, 26), (495, 14)):
        svg.add(path(f"M{x - 10},96 L{x - 5},{100 + length - 6} Q{x},{100 + length + 6} {x + 5},{100 + length - 6} "
                     f"L{x + 10},96 Z", fill="#4FA83C", stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"))
    svg.add(*tails_body_shine[2:])
    svg.save(f"{FOLDER}/title_ribbon.svg")


def main():
    popup_board()
    title_ribbon()


if __name__ == "__main__":
    main()
