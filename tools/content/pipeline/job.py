"""All that a step needs to know about the builder."""

import json
import re
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence


@dataclass(frozen=True)
class Job:
    """One piece of work. It runs again when one of its inputs or its step's code has changed.

    Jobs run side by side on threads.
    """

    source: Path  # the file or folder that errors name and that --only matches
    inputs: Sequence[Path | bytes]  # all that `build` depends on
    build: Callable[[], dict[str, bytes]]  # gives the files by their path in the package
    fallback: bool = False  # gives way to another step's job for the same source


class ContentError(Exception):
    """A fault in a source file."""

    def __init__(self, source, problem):
        super().__init__(f"{source}: {problem}")


@contextmanager
def blame(source):
    """Reports whatever goes wrong inside as a fault of `source`."""
    try:
        yield
    except ContentError:
        raise
    except ValueError as error:
        raise ContentError(source, error) from error
    except KeyError as error:
        raise ContentError(source, f"{error} is missing") from error
    except Exception as error:
        raise ContentError(source, f"{type(error).__name__}: {error}") from error


def read_json(path):
    """Parses a JSON source, which may have `//` lines but no key twice in one object."""
    with blame(path):
        text = re.sub(r"(?m)^[ \t]*//.*$", "", path.read_text(encoding="utf-8-sig"))
        return json.loads(text, object_pairs_hook=_without_duplicates)


def json_bytes(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def check_keys(mapping, known, what):
    """Refuses a misspelt key, which would otherwise silently do nothing."""
    for key in mapping:
        if key not in known:
            raise ValueError(f"{what} has the unknown key '{key}'")


def _without_duplicates(pairs):
    result = {}
    for key, value in pairs:
        if key in result:
            raise ValueError(f"the key '{key}' comes twice")
        result[key] = value
    return result
