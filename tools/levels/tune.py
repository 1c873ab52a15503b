"""Sets the goal counts, moves and stars of levels from the bot's results, to follow curve.py."""

from concurrent.futures import ThreadPoolExecutor
from itertools import accumulate

import curve
from compose import COLOURS
from trial import MOST_MOVES, play, read_options, setting, source_path, with_setting

FEWEST_MOVES = 10
FEWEST_WINS = 0.24
COLOUR_COUNTS = (10, 120)
# The first levels of the main set keep their goals, which are sized for learning.
LAST_LESSON = 4
FIRST_STARS = "1000 2000 3500"


def moves_for(text, share, plays, seed):
    """The moves with which the bot wins about that share of its plays."""
    result = play(with_setting(text, "moves", MOST_MOVES), plays, seed)
    shares = [wins / plays for wins in accumulate(result["winsByTurn"] + [0] * (MOST_MOVES + 1))]
    usable = [moves for moves in range(FEWEST_MOVES, MOST_MOVES + 1) if shares[moves] >= FEWEST_WINS]
    return min(usable, key=lambda moves: abs(shares[moves] - share), default=MOST_MOVES)


def with_colour_goals_scaled(text, factor):
    goals = []
    for name, count in (goal.split() for goal in setting(text, "goals").split(",")):
        if name in COLOURS:
            count = min(max(5 * round(int(count) * factor / 5), COLOUR_COUNTS[0]), COLOUR_COUNTS[1])
        goals.append(f"{name} {count}")
    return with_setting(text, "goals", ", ".join(goals))


def with_goals_sized(text, number, seed):
    """Raises or lowers the colour goals until the level is about as long as it should be."""
    for _ in range(5):
        factor = curve.wanted_moves(number) / moves_for(text, curve.wanted_wins(number), 30, seed)
        scaled = with_colour_goals_scaled(text, min(factor**1.3, 2.5))
        if abs(factor - 1) < 0.1 or scaled == text:
            break
        text = scaled
    return text


def stars_for(text, plays, seed):
    low, middle, high = play(text, plays, seed)["winScores"]
    one = max(round(0.6 * low, -2), 100)
    two = max(round((low + 2 * middle) / 3, -2), one + 100)
    three = max(round((middle + high) / 2, -2), two + 100)
    return f"{one:.0f} {two:.0f} {three:.0f}"


def tune(level_set, number, seed):
    path = source_path(level_set, number)
    text = path.read_text()
    is_lesson = level_set == "main" and number <= LAST_LESSON
    if not is_lesson:
        text = with_goals_sized(text, number, seed)
    moves = moves_for(text, curve.wanted_wins(number), 200, seed + 100)
    text = with_setting(text, "moves", max(moves, int(setting(text, "moves"))) if is_lesson else moves)
    text = with_setting(text, "stars", FIRST_STARS if is_lesson and number == 1 else stars_for(text, 100, seed + 200))
    path.write_text(text)


def main():
    options = read_options(__doc__)
    with ThreadPoolExecutor(options.jobs) as pool:
        list(pool.map(lambda number: tune(options.set, number, options.seed), options.numbers))


if __name__ == "__main__":
    main()
