#!/usr/bin/env python3
"""Writes the BASIC page's examples (a script setting MQ_EXAMPLES) from the
*.BAS files of the first of the folders given that holds any.

    make_examples.py OUT.js FOLDER [FOLDER...]
"""
import json
import os
import sys
from pathlib import Path


def main():
    if len(sys.argv) < 3 or sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(sys.argv) > 1 else 2
    out = Path(sys.argv[1])
    examples = []
    for folder in map(Path, sys.argv[2:]):
        files = sorted(p for p in folder.glob("*") if p.suffix.upper() == ".BAS") if folder.is_dir() else []
        if files:
            examples = [{"name": p.name, "text": p.read_text(encoding="latin-1")} for p in files]
            break
    temp = out.with_name(out.name + ".tmp")
    temp.write_text("const MQ_EXAMPLES = " + json.dumps(examples, indent=1) + ";\n", encoding="utf-8")
    os.replace(temp, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
