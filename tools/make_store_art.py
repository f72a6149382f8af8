"""The coin store and the rewarded videos: the store board, its pack cards, coin piles and price
plates, the purchase dialog, and the video overlay's screen, frame, progress bar, countdown badge
and the lobby's video button. Writes content/art/store/ and content/art/ads/. Lettering, amounts
and prices are drawn by the game's labels, never here.

    python3 tools/make_store_art.py
"""
from art_kit import (CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, GRASS, GRASS_DARK, GRASS_LIGHT, OUTLINE as O, BARN,
                     BARN_DARK, SKY, SKY_LIGHT, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Svg, circle, coin, ellipse, path,
                     rect, sparkle)
from make_lobby_rewards import pill
from make_ui import board


def pack_card():
    svg = Svg(300, 210)
    svg.add(rect(6, 12, 288, 194, 26, fill="#000000", opacity=0.3),
            rect(6, 6, 288, 194, 26, fill=svg.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)]), stroke=O, stroke_width=4),
            rect(18, 18, 264, 170, 18, fill=svg.linear([(0, CREAM), (1, "#F0D8A4")]), stroke=O, stroke_width=3),
            rect(26, 24, 248, 30, 12, fill=WHITE, opacity=0.35))
    svg.save("store/pack.svg")


# Coins of the three piles, back to front: the dearer packs show bigger piles.
PILES = {
    "small": ((44, 60, 21), (86, 60, 21), (65, 40, 20)),
    "medium": ((30, 56, 22), (100, 56, 22), (65, 60, 24), (46, 36, 21), (84, 36, 21), (65, 20, 19)),
    "large": ((18, 62, 16), (112, 62, 16), (30, 56, 22), (100, 56, 22), (65, 60, 24), (46, 36, 21), (84, 36, 21),
              (28, 28, 15), (102, 28, 15), (65, 18, 19)),
}


def coin_piles():
    for name, coins in PILES.items():
        svg = Svg(130, 86)
        svg.add(ellipse(65, 78, 58, 8, fill="#000000", opacity=0.25))
        for cx, cy, r in coins:
            svg.add(*coin(svg, cx, cy, r))
        svg.add(sparkle(112, 12, 7), sparkle(16, 20, 5))
        svg.save(f"store/pack_coins_{name}.svg")


def video_scene():
    """A bright farm morning: the picture the video's coin hops across."""
    svg = Svg(800, 450)
    svg.add(rect(0, 0, 800, 450, 0, fill=svg.linear([(0, SKY), (1, SKY_LIGHT)])),
            circle(660, 90, 52, fill=GOLD_LIGHT), circle(660, 90, 40, fill=GOLD),
            *[ellipse(x, y, rx, ry, fill=WHITE, opacity=0.9) for x, y, rx, ry in
              ((150, 80, 70, 24), (200, 64, 46, 24), (430, 110, 60, 20), (470, 96, 40, 20))],
            path("M0,300 Q200,230 400,290 T800,270 L800,450 L0,450 Z", fill=svg.linear([(0, GRASS_LIGHT), (1, GRASS)])),
            path("M0,350 Q260,300 520,350 T800,340 L800,450 L0,450 Z", fill=svg.linear([(0, GRASS), (1, GRASS_DARK)])),
            # the barn on the hill
            rect(560, 210, 150, 110, 4, fill=svg.linear([(0, BARN), (1, BARN_DARK)]), stroke=O, stroke_width=4),
            path("M548,214 L635,150 L722,214 Z", fill=BARN_DARK, stroke=O, stroke_width=4, stroke_linejoin="round"),
            rect(610, 255, 50, 65, 3, fill=CREAM, stroke=O, stroke_width=3),
            path("M610,255 L660,320 M660,255 L610,320", stroke=O, stroke_width=3),
            # furrows of the field in front
            *[path(f"M{x},450 Q{x + 40},400 {x + 120},380", stroke=GRASS_DARK, stroke_width=5, fill="none",
                   opacity=0.5) for x in range(-40, 800, 110)])
    svg.save("ads/video_scene.svg")


def video_frame():
    """A wooden frame around the video: four bars, so the picture shows through."""
    w, h, b = 840, 490, 22
    svg = Svg(w, h)
    wood = svg.linear([(0, WOOD_LIGHT), (1, WOOD_DARK)])
    svg.add(*[rect(x, y, bw, bh, 8, fill=wood, stroke=O, stroke_width=4) for x, y, bw, bh in
              ((2, 2, w - 4, b), (2, h - b - 2, w - 4, b), (2, 2, b, h - 4), (w - b - 2, 2, b, h - 4))],
            *[circle(x, y, 7, fill=GOLD, stroke=O, stroke_width=2.5) for x in (13, w - 13) for y in (13, h - 13)])
    svg.save("ads/video_frame.svg")


def video_button():
    """The lobby's video entry: a green plate with a play sign and a coin; the game letters it."""
    svg = Svg(170, 110)
    svg.add(rect(4, 10, 162, 96, 26, fill="#000000", opacity=0.25),
            rect(4, 4, 162, 96, 26, fill=svg.linear([(0, "#8EE05A"), (1, "#3C9A2A")]), stroke=O, stroke_width=4),
            rect(16, 10, 138, 20, 10, fill=WHITE, opacity=0.35),
            rect(44, 18, 70, 46, 10, fill=O),
            path("M70,28 L92,41 L70,54 Z", fill=WHITE),
            *coin(svg, 126, 40, 16))
    svg.save("ads/button_video.svg")


def main():
    board("store_board", 1040, 600).save("store/store_board.svg")
    board("confirm_board", 700, 400).save("store/confirm_board.svg")
    pack_card()
    coin_piles()
    pill("price_plate", 170, 50, ("#8EE05A", "#3C9A2A"), folder="store")
    pill("button_cancel", 230, 80, ("#FF7A5A", BARN_DARK), folder="store")
    video_scene()
    video_frame()
    video_button()
    pill("progress_back", 760, 18, (WOOD_DARK, "#3E2414"), folder="ads")
    pill("progress_fill", 760, 18, (GOLD_LIGHT, GOLD_DARK), folder="ads")
    pill("countdown_badge", 230, 56, (WOOD, WOOD_DARK), folder="ads")


if __name__ == "__main__":
    main()
