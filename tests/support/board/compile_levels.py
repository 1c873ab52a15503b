"""compile_levels.py OUT_DIR SOURCE...: writes NAME.json for each NAME.level, and then a stamp."""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
from steps.levels import compile_level

folder = Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)
for source in map(Path, sys.argv[2:]):
    (folder / f"{source.stem}.json").write_text(json.dumps(compile_level(source.read_text(encoding="utf-8"))))
(folder / "stamp").touch()
