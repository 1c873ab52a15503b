"""Measures a set of levels on seeds that the tuner never saw, and holds it to its promises.

It ends with a failure if one is broken. With --pictures it redraws those of docs/levels.md.
"""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from statistics import mean

import curve
import pictures
from trial import ROOT, SETS, play, source_path

from pipeline.job import read_json  # isort: skip (trial has put it on the path)

SEED = 987654
PLAYS = 200
RANDOM_PLAYS = 50
PRICE_OF_MOVES = 10


def cash_for_three_stars():
    config = read_json(ROOT / "content/config/data/main_config.json")
    rewards = {reward["ident"]: reward for reward in config["reward_prototypes"]}
    cash = {ident: reward["value"] if reward.get("subType") == "cash" else 0 for ident, reward in rewards.items()}
    weights = {ident: reward.get("weight", 0) for ident, reward in rewards.items()}
    drawn = sum(cash[ident] * weight for ident, weight in weights.items()) / sum(weights.values())
    return drawn + sum(cash[ident] for ident in config["default_rewards"][0]["rewards"])


def findings(greedy, random):
    """Yields each figure with whether it is as promised."""
    wins = {number: result["wins"] / PLAYS for number, result in greedy.items()}
    stuck = sum(result["stuck"] for results in (greedy, random) for result in results.values())
    yield f"stuck plays: {stuck}", stuck == 0

    for first, last, floor in ((1, 10, 0.9), (11, 30, 0.55), (31, len(wins), 0.15)):
        hardest = min(range(first, last + 1), key=wins.get)
        yield f"hardest of {first}-{last}: level {hardest}, won {wins[hardest]:.1%}", wins[hardest] >= floor

    regions = [mean(share for number, share in wins.items() if curve.region(number) == region) for region in range(6)]
    falling = regions == sorted(regions, reverse=True) and abs(regions[-1] - 0.35) < 0.05
    yield "won by region: " + ", ".join(f"{share:.0%}" for share in regions), falling

    unrelieved = [number for number in wins if curve.is_hard(number) and wins.get(number + 1, 1) <= wins[number]]
    yield f"hard levels with no easier one after them: {unrelieved or 'none'}", not unrelieved

    careful = mean(wins[number] for number in random)
    careless = mean(result["wins"] / RANDOM_PLAYS for result in random.values())
    yield f"after level 30, greedy wins {careful:.1%} and random {careless:.1%}", careful >= 2 * careless

    starred = min(1 - result["stars"][0] / result["wins"] for result in greedy.values())
    yield f"wins with a star, on the worst level: {starred:.1%}", starred >= 0.95
    three = mean(result["stars"][3] / result["wins"] for result in greedy.values())
    yield f"wins with three stars: {three:.1%}", 0.1 <= three <= 0.35

    levels = PRICE_OF_MOVES / (three * cash_for_three_stars())
    yield f"levels to earn five extra moves, without replaying: {levels:.1f}", 4 <= levels <= 6


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--set", choices=SETS, default="main")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--pictures", action="store_true")
    options = parser.parse_args()

    texts = {number: source_path(options.set, number).read_text() for number in range(1, SETS[options.set][1] + 1)}
    later = [number for number in texts if number > 30]
    with ThreadPoolExecutor(options.jobs) as pool:
        greedy = dict(zip(texts, pool.map(lambda number: play(texts[number], PLAYS, SEED), texts)))
        random = dict(zip(later, pool.map(lambda number: play(texts[number], RANDOM_PLAYS, SEED, "random"), later)))

    if options.pictures:
        shares = [{n: result["wins"] / result["plays"] for n, result in results.items()} for results in (greedy, random)]
        pictures.plot(*shares).save(ROOT / "docs/images/difficulty.png", optimize=True)
        pictures.contact_sheet(texts).save(ROOT / "docs/images/boards.png", optimize=True)

    results = list(findings(greedy, random))
    for line, kept in results:
        print(f"{options.set}: {line}" + ("" if kept else "  <- not as promised"))
    sys.exit(not all(kept for _, kept in results))


if __name__ == "__main__":
    main()
