"""Draws the difficulty curve and a contact sheet of the boards."""

from PIL import Image, ImageDraw, ImageFont

import curve

FONT = ImageFont.truetype("Dosis-Bold.otf", 15)
PAPER, INK, FAINT, GREEN, ORANGE = "#fffaf0", "#6b3a18", "#e8dcc4", "#2a801c", "#e8862a"

# The first of these that occurs in a cell gives its colour.
CELL_COLOURS = {
    "*": "#a8e4ff", "L": "#e8323c", "B": "#ff9ad0", "C": "#ffd91e", "N": "#b97a3c", "S": "#5f22a6", "T": "#58c23c",
    "F": "#8a5a2b", "K": "#8a5a2b", "U": "#8a5a2b", "~": "#e2c07c", "g": "#9a9a9a", "+": "#35d6c4", "-": PAPER, "#": PAPER,
}
PLAIN_CELL = "#3f6656"


def plot(greedy, random):
    """The share of wins by level, for both bots."""
    left, top, step, height = 50, 40, 5, 300
    image = Image.new("RGB", (left + step * len(greedy) + 20, top + height + 35), PAPER)
    pen = ImageDraw.Draw(image)

    def place(number, share):
        return left + step * number, top + height * (1 - share)

    for percent in range(0, 101, 20):
        pen.line([place(0, percent / 100), place(len(greedy), percent / 100)], FAINT)
        pen.text(place(-2, percent / 100), f"{percent}%", INK, FONT, anchor="rm")
    for number in range(0, len(greedy) + 1, curve.LEVELS_IN_A_REGION):
        pen.line([place(number, 0), place(number, 1)], FAINT)
        pen.text(place(number, -0.03), str(number), INK, FONT, anchor="mt")
    for offset, (name, shares, colour) in enumerate((("greedy", greedy, GREEN), ("random", random, ORANGE))):
        pen.line([place(*point) for point in shares.items()], colour, 2)
        pen.text((left + 200 * offset, 10), f"won by the {name} bot", colour, FONT)
    return image


def contact_sheet(texts, columns=20, cell=7):
    width, height = 8 * cell + 8, 8 * cell + 24
    image = Image.new("RGB", (columns * width + 8, -(-len(texts) // columns) * height + 8), PAPER)
    pen = ImageDraw.Draw(image)
    for index, (number, text) in enumerate(texts.items()):
        left, top = 8 + index % columns * width, 22 + index // columns * height
        pen.text((left, top - 19), str(number), INK, FONT)
        for y, row in enumerate(text.partition("\nboard\n")[2].splitlines()):
            for x, word in enumerate(row.split()):
                colour = next((colour for mark, colour in CELL_COLOURS.items() if mark in word), PLAIN_CELL)
                corner = left + x * cell, top + y * cell
                pen.rectangle([corner, (corner[0] + cell - 2, corner[1] + cell - 2)], colour)
    return image
