#!/usr/bin/env python3
"""Lists recorded calls whose class is declared nowhere.

A body that only records its call (`ServiceCalls::Record("Class::Operation",
...)`) stands for a part not built yet; its class lives in the part's own
folder so that the later work fills it in place. This check reads every
recorded name written as a text literal in the source folders and fails on a
name that is not "Class::Operation", or whose class no header of the source
folders defines (a forward declaration does not count).

Usage: python3 scripts/seam_check.py [ROOT]
Exit code 0 when every recorded name has its class, 1 with one line
"file:line: name" per problem otherwise.
"""

import re
import sys
from pathlib import Path

SOURCE_FOLDERS = ("engine", "platform", "backend_client", "core", "board", "progression",
                  "restaurant", "online", "liveops", "monetization", "app")
SOURCE_SUFFIXES = (".h", ".cpp")

RECORD = re.compile(r'\bServiceCalls::Record\(\s*"([^"\\]*)"')
SEAM_NAME = re.compile(r"^([A-Za-z_]\w*)::[A-Za-z_]\w*$")
# A class or struct definition: the name, then bases or nothing, then the body.
CLASS_DEFINITION = re.compile(
    r"(?<![\w:])(enum\s+)?(?:class|struct)\s+([A-Za-z_]\w*)(?:\s+final)?\s*(?::[^;{}()]*)?\{")


def source_files(root):
    for folder in SOURCE_FOLDERS:
        base = Path(root) / folder
        if base.is_dir():
            yield from sorted(p for p in base.rglob("*") if p.suffix in SOURCE_SUFFIXES)


def declared_classes(files):
    names = set()
    for path in files:
        if path.suffix != ".h":
            continue
        for match in CLASS_DEFINITION.finditer(path.read_text(errors="replace")):
            if not match.group(1):
                names.add(match.group(2))
    return names


def recorded_names(path):
    text = path.read_text(errors="replace")
    for match in RECORD.finditer(text):
        yield text.count("\n", 0, match.start(1)) + 1, match.group(1)


def find_unknown_seams(root):
    """(file relative to root, line, name) of each recorded name without its class."""
    files = list(source_files(root))
    classes = declared_classes(files)
    unknown = []
    for path in files:
        for line, name in recorded_names(path):
            seam = SEAM_NAME.match(name)
            if not seam or seam.group(1) not in classes:
                unknown.append((path.relative_to(root).as_posix(), line, name))
    return unknown


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    unknown = find_unknown_seams(root)
    for file, line, name in unknown:
        print(f'{file}:{line}: recorded call "{name}" is not "Class::Operation" '
              "of a class some header defines")
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
