"""Checks that the libraries under src/ form layers.

Every source file belongs to exactly one library, no library depends on itself through others,
and a file includes only headers of its own library and of those that it depends on.
The build writes the list of libraries: one to a line, as "name|dependencies|files".
"""

import graphlib
import re
import sys
from pathlib import Path

SOURCE_ROOT = Path(__file__).resolve().parents[2] / "src"
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def read_libraries(listing):
    dependencies, homes = {}, {}
    for line in listing.read_text().splitlines():
        name, needs, files = line.split("|")
        dependencies[name] = set(filter(None, needs.split(";")))
        for file in filter(None, files.split(";")):
            homes.setdefault(Path(file).resolve(), []).append(name)
    return dependencies, homes


def reachable(dependencies):
    """Maps each library to all that it may include from, itself among them."""
    allowed = {}
    for name in graphlib.TopologicalSorter(dependencies).static_order():
        allowed[name] = {name}.union(*(allowed[need] for need in dependencies.get(name, ())))
    return allowed


def problems(dependencies, homes):
    allowed = reachable(dependencies)
    for file in sorted([*SOURCE_ROOT.rglob("*.h"), *SOURCE_ROOT.rglob("*.cpp")]):
        libraries = homes.get(file, [])
        if len(libraries) != 1:
            yield f"{file}: must belong to one library, but belongs to {libraries or 'none'}"
            continue
        for header in INCLUDE.findall(file.read_text()):
            theirs = homes.get(SOURCE_ROOT / header)
            if theirs and theirs[0] not in allowed[libraries[0]]:
                yield f"{file}: {libraries[0]} may not include {header}, which belongs to {theirs[0]}"


def main():
    try:
        found = list(problems(*read_libraries(Path(sys.argv[1]))))
    except graphlib.CycleError as error:
        found = ["libraries depend on each other: " + " -> ".join(error.args[1])]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
