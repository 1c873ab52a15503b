#!/usr/bin/python3
"""Turns the sources in content/ into the game's package. docs/content.md describes both."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline.builder import Builder  # noqa: E402

PROJECT = Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the package folder")
    parser.add_argument("--content", type=Path, default=PROJECT / "content", help="the source folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many to run at once")
    parser.add_argument("--only", metavar="GLOB", help="build just these sources, such as 'art/img/*'")
    options = parser.parse_args()

    builder = Builder(options.content, options.out, options.jobs, os.environ.get("VAVAR_CONTENT_CACHE"))
    report = builder.run(options.only)
    for error in report.errors:
        print(f"error: {error}", file=sys.stderr)
    print(f"content: {len(report.built)} built, {len(report.reused)} from the cache, {len(report.current)} up to date")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
