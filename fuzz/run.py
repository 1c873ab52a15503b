"""Runs the built fuzzers, prints how far each got, and fails if one of them found something."""

import argparse
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
from seeds import write_seeds

BUILD = Path(__file__).resolve().parent.parent / "build/fuzz"
SECONDS_TO_CALL_A_HANG = 20


def prepare_corpus(name):
    """The corpus outlasts the run, so the next one goes on from there."""
    return write_seeds(name, BUILD / "package", BUILD / "corpus" / name)


def run(name, seconds):
    log = BUILD / f"{name}.log"
    command = [
        BUILD / "bin" / f"{name}_fuzzer",
        prepare_corpus(name),
        f"-max_total_time={seconds}",
        f"-timeout={SECONDS_TO_CALL_A_HANG}",
        f"-artifact_prefix={BUILD}/findings/{name}-",
        "-print_final_stats=1",
        "-print_funcs=0",
    ]
    start = time.monotonic()
    with log.open("wb") as output:
        clean = subprocess.run(command, stdout=output, stderr=output).returncode == 0
    output = log.read_bytes()
    executions = re.search(rb"number_of_executed_units: (\d+)", output)
    count = executions[1].decode() if executions else "?"
    # The last status line tells how much of the code the inputs reached, in edges and in features.
    reached = re.findall(rb"cov: (\d+) ft: (\d+)", output)
    edges, features = (number.decode() for number in reached[-1]) if reached else ("?", "?")
    verdict = "clean" if clean else f"FOUND SOMETHING: see {log}"
    print(
        f"{name:8} {time.monotonic() - start:5.0f} s {count:>9} executions {edges:>6} edges {features:>6} features  {verdict}",
        flush=True,
    )
    return clean


def main():
    built = sorted(program.name.removesuffix("_fuzzer") for program in BUILD.glob("bin/*_fuzzer"))
    parser = argparse.ArgumentParser(prog="./dev fuzz", description=__doc__)
    parser.add_argument("seconds", nargs="?", type=int, default=300, help="for each fuzzer (default: 300)")
    parser.add_argument("names", nargs="*", help=f"any of {', '.join(built)} (default: all)")
    parser.add_argument("--jobs", type=int, default=1, help="how many run at once")
    options = parser.parse_args()
    if unknown := set(options.names) - set(built):
        parser.error(f"no such fuzzer: {', '.join(sorted(unknown))}")

    (BUILD / "findings").mkdir(exist_ok=True)
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda name: run(name, options.seconds), options.names or built))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
