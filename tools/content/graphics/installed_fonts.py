"""The outline fonts of the machine's Debian packages."""

import subprocess
from pathlib import Path

FONT_FOLDER = Path("/usr/share/fonts")


def font_path(file_name):
    for path in sorted(FONT_FOLDER.rglob(file_name)):
        return path
    raise ValueError(f"the font {file_name} is not installed")


def licence_path(font):
    owner = subprocess.run(["dpkg-query", "--search", font], capture_output=True, text=True, check=True)
    return Path("/usr/share/doc", owner.stdout.split(":")[0], "copyright")
