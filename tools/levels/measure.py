"""Measures a set of levels on seeds that the tuner never saw, and holds it to its promises.

It ends with a failure if one is broken. With --pictures it redraws those of docs/levels.md.
"""

import argparse
import math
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
# The game's price of the first offer of extra moves, unless the configuration sets another.
USUAL_PRICE_OF_MOVES = 10


def rewards(level_count):
    """The cheapest buy of a booster or of extra moves, in cash, and what each level gives, at the
    game's own prices: the boosters of its first pass, and the reward of its first three stars, which
    is its override or else the defaults and the mean of the draw. Lives and time give nothing here."""
    config = read_json(ROOT / "content/config/data/main_config.json")
    boosters = {booster["ident"]: booster for booster in config["booster_prototypes"]}

    def cash(money):
        return money["value"] if money and money["type"] == "cash" else math.inf

    tunables = {entry["ident"]: entry["value"] for entry in config.get("bubble_settings", [])}
    price_of_moves = float(str(tunables.get("bubbleBuyCostBase", USUAL_PRICE_OF_MOVES)).split()[0])
    cheapest = min(price_of_moves, *(booster["packSize"] * cash(booster.get("price")) for booster in boosters.values()))

    prototypes = {}
    for entry in config["reward_prototypes"]:
        prototype = prototypes.setdefault(entry["ident"], {"worth": 0, "weight": 0})
        prototype["weight"] = entry.get("weight", prototype["weight"])
        if entry["type"] == "money" and entry.get("subType") == "cash":
            prototype["worth"] += entry["value"]
        elif entry["type"] == "booster":
            prototype["worth"] += entry["value"] * cash(boosters[entry["ident"]].get("price"))

    def worth(idents):
        return sum(prototypes[ident]["worth"] for ident in idents if ident in prototypes)

    drawn = [prototype for ident, prototype in prototypes.items() if prototype["weight"]]
    draw = sum(p["worth"] * p["weight"] for p in drawn) / sum(p["weight"] for p in drawn) if drawn else 0
    defaults = [ident for entry in config.get("default_rewards", []) if "mode" not in entry for ident in entry["rewards"]]
    overrides = {}
    for entry in config.get("reward_overrides", []):
        overrides.setdefault(int(entry["level"]), []).extend(entry["rewards"])
    three_stars = {n: worth(overrides[n]) if n in overrides else worth(defaults) + draw for n in range(1, level_count + 1)}

    first_pass = dict.fromkeys(three_stars, 0)
    for booster in boosters.values():
        if booster.get("rewardOnLevel", 0) in first_pass:
            first_pass[booster["rewardOnLevel"]] += booster["packSize"] * cash(booster.get("price"))
    return cheapest, first_pass, three_stars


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

    # A player who moves on after the first win gets the three-star reward with that win's odds.
    cheapest, first_pass, three_stars = rewards(len(greedy))
    earned = sum(first_pass[n] + three_stars[n] * result["stars"][3] / result["wins"] for n, result in greedy.items())
    levels = cheapest * len(greedy) / earned
    yield f"levels to earn a booster or extra moves ({cheapest:g} cash), without replaying: {levels:.1f}", 4 <= levels <= 6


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
