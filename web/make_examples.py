#!/usr/bin/env python3
"""Writes the BASIC page's examples (a script setting MQ_EXAMPLES) from the
*.BAS files of the first of the folders given that holds any. An example
whose script (FOLDER/scripts/NAME.txt) runs it with "# run: --adapter X"
names that adapter, which the page then picks with it.

    make_examples.py OUT.js FOLDER [FOLDER...]
"""
import json
import os
import sys
from pathlib import Path


def adapter_of(source):
    """The adapter the example's script runs it on, or None."""
    script = source.parent / "scripts" / (source.stem + ".txt")
    if not script.is_file():
        return None
    for line in script.read_text(encoding="latin-1").splitlines():
        if line.startswith("# run:"):
            words = line[len("# run:"):].split()
            if "--adapter" in words[:-1]:
                return words[words.index("--adapter") + 1]
    return None


def example(source):
    entry = {"name": source.name, "text": source.read_text(encoding="latin-1")}
    adapter = adapter_of(source)
    if adapter:
        entry["adapter"] = adapter
    return entry


def main():
    if len(sys.argv) < 3 or sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(sys.argv) > 1 else 2
    out = Path(sys.argv[1])
    examples = []
    for folder in map(Path, sys.argv[2:]):
        files = sorted(p for p in folder.glob("*") if p.suffix.upper() == ".BAS") if folder.is_dir() else []
        if files:
            examples = [example(p) for p in files]
            break
    temp = out.with_name(out.name + ".tmp")
    temp.write_text("const MQ_EXAMPLES = " + json.dumps(examples, indent=1) + ";\n", encoding="utf-8")
    os.replace(temp, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
