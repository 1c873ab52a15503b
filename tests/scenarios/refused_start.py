"""Starts the game on data directories whose lock cannot be taken, and expects each start to end.

Each start must fail with one line that names the directory and the reason, and must leave the
directory as it found it: no save, no store and nothing made through a link. The status is not 0
unless every start holds to that.
"""

import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = "until startScreen\n"

def link_to_the_state(data):
    (data / "data").mkdir()
    (data / "data" / "state.json").write_text('[{"cash": 20}]')
    (data / ".lock").symlink_to("data/state.json")


CASES = (
    (".lock is a directory", lambda data: (data / ".lock").mkdir()),
    (".lock is a symbolic link", lambda data: (data / ".lock").symlink_to("made-through-the-link")),
    (".lock is a symbolic link", link_to_the_state),
)


def contents(folder):
    return sorted(str(path.relative_to(folder)) for path in folder.rglob("*"))


def main(drive):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        script = Path(scratch) / "start.drive"
        script.write_text(SCRIPT)
        for number, (reason, prepare) in enumerate(CASES):
            data = Path(scratch) / f"data-{number}"
            data.mkdir()
            prepare(data)
            before = contents(data)
            run = subprocess.run([drive, "--fast", "--data-dir", str(data), str(script)],
                                 capture_output=True, text=True, timeout=60)
            said = run.stderr
            expected = f"Cannot keep the game's data in {data}: {reason}"
            if run.returncode == 0 or said.count("\n") != 1 or expected not in said:
                failures.append(f"{reason}: status {run.returncode}, said {said!r}")
            elif contents(data) != before:
                failures.append(f"{reason}: the directory became {contents(data)}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
