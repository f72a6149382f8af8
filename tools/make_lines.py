#!/usr/bin/env python3
"""Draws the pay-line pictures of a machine from its content file.

Each picture covers the whole reels area (columns x rows cells of CELL units) and is stretched
over it by the win presentation, so a line's path runs through the centres of its cells.
Usage: tools/make_lines.py content/machines/ViredOrad.json farm/lines   (output under content/art/)
"""
import json
import sys

from art_kit import Svg, circle, path

CELL = 160
# Bright, distinct colours that read over every symbol tile; cycled when a machine has more lines.
COLOURS = ["#E53935", "#1E88E5", "#43A047", "#FDD835", "#8E24AA", "#FB8C00", "#00ACC1", "#D81B60",
           "#7CB342", "#5E35B1", "#F4511E", "#039BE5", "#C0CA33", "#6D4C41", "#EC407A", "#26A69A",
           "#FFB300", "#3949AB", "#9CCC65", "#AB47BC"]
OUTLINE = "#3B2314"


def main(machine_file, out_folder):
    machine = json.load(open(machine_file))
    columns, rows = machine["columns"], machine["rows"]
    width, height = columns * CELL, rows * CELL
    for line in machine["lines"]:
        colour = COLOURS[(line["number"] - 1) % len(COLOURS)]
        # y grows downward in SVG while row 0 is the bottom row of the grid.
        points = [(c * CELL + CELL / 2, height - (r * CELL + CELL / 2)) for c, r in line["cells"]]
        first, last = points[0], points[-1]
        # The line runs from the frame's left edge to its right edge through the cell centres.
        points = [(6, first[1])] + points + [(width - 6, last[1])]
        d = "M" + " L".join(f"{x:.0f},{y:.0f}" for x, y in points)
        svg = Svg(width, height)
        svg.add(path(d, fill="none", stroke=OUTLINE, stroke_width=16, stroke_linecap="round",
                     stroke_linejoin="round", opacity=0.85),
                path(d, fill="none", stroke=colour, stroke_width=9, stroke_linecap="round",
                     stroke_linejoin="round"),
                circle(14, first[1], 13, fill=colour, stroke=OUTLINE, stroke_width=4),
                circle(width - 14, last[1], 13, fill=colour, stroke=OUTLINE, stroke_width=4))
        svg.save(f"{out_folder}/line_{line['number']}.svg")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
