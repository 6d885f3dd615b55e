#!/usr/bin/env python3
"""Fails, naming file and line, on an `#include` that goes against the layers,
and on a recorded call (a seam) whose class no header defines.

Layers, lowest first; a file may include its own layer and the ones below:

  1. engine/          knows nothing outside engine/
  2. platform/
  3. backend_client/
  4. core/            reaches a game folder only for a header listed, with
                      its reason, in scripts/check-deps.allow
  5. board/ progression/ restaurant/ online/ liveops/ monetization/
                      (the game folders: they may include each other)
  6. core/startup/ core/devtools/
  7. app/

An allow entry that no file uses fails too, so the list only shrinks or is
argued for.

Usage: python3 scripts/check-deps.py [ROOT]   (ROOT defaults to the repository)
"""

import re
import sys
from pathlib import Path

from seam_check import find_unknown_seams

# Folder (relative to the root) -> layer rank. The longest matching folder wins.
LAYERS = {
    "engine": 1,
    "platform": 2,
    "backend_client": 3,
    "core": 4,
    "board": 5,
    "progression": 5,
    "restaurant": 5,
    "online": 5,
    "liveops": 5,
    "monetization": 5,
    "core/startup": 6,
    "core/devtools": 6,
    "app": 7,
}
CORE = LAYERS["core"]
GAME = LAYERS["board"]
ALLOW_FILE = Path("scripts/check-deps.allow")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s+(?:"([^"]+)"|<([^>]+)>)')


def folder_of(path):
    """The layer folder of a path relative to the root, or None."""
    parts = Path(path).parts
    for depth in (2, 1):
        folder = "/".join(parts[:depth])
        if len(parts) > depth and folder in LAYERS:
            return folder
    return None


def source_files(root):
    """Every C++ source of the layer folders, as paths relative to `root`."""
    for top in sorted({folder.split("/")[0] for folder in LAYERS}):
        base = root / top
        if base.is_dir():
            for path in sorted(base.rglob("*")):
                if path.suffix in SOURCE_SUFFIXES and path.is_file():
                    yield path.relative_to(root)


def project_includes(root, path):
    """(line number, included name) of each `#include "..."` of a source, and
    of each `#include <...>` of a layer folder's header (others are the
    system's and the libraries')."""
    text = (root / path).read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), start=1):
        match = INCLUDE.match(line)
        if match and match.group(1):
            yield number, match.group(1)
        elif match and folder_of(match.group(2)):
            yield number, match.group(2)


def resolve(root, path, name):
    """What an include names, relative to the root: the file next to the
    includer when there is one (as the compiler looks first), else the name
    itself (includes go from the root, or from engine/include and the
    platform folders' include/, whose first folder names the layer)."""
    beside = ((root / path).parent / name).resolve()
    if beside.is_file() and beside.is_relative_to(root.resolve()):
        return beside.relative_to(root.resolve()).as_posix()
    return Path(name).as_posix()


def read_allow(root):
    """{header: line number} of the allow file, and its malformed lines."""
    allowed, problems = {}, []
    file = root / ALLOW_FILE
    if not file.is_file():
        return allowed, problems
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        header, *reason = line.split(None, 1)
        where = f"{ALLOW_FILE}:{number}"
        if not reason:
            problems.append(f"{where}: '{header}' needs its reason after it")
        elif LAYERS.get(folder_of(header)) != GAME:
            problems.append(f"{where}: '{header}' is not a header of a game folder")
        elif header in allowed:
            problems.append(f"{where}: '{header}' is listed twice")
        else:
            allowed[header] = number
    return allowed, problems


def check_layers(root):
    """The layer rule over every include of the source folders."""
    allowed, problems = read_allow(root)
    used = set()
    for path in source_files(root):
        source = folder_of(path)
        for number, name in project_includes(root, path):
            target_path = resolve(root, path, name)
            target = folder_of(target_path)
            where = f"{path.as_posix()}:{number}"
            if target is None:
                problems.append(f'{where}: cannot tell the layer of "{name}"')
                continue
            rank, target_rank = LAYERS[source], LAYERS[target]
            if target_rank <= rank:
                continue
            if rank == CORE and target_rank == GAME and target_path in allowed:
                used.add(target_path)
                continue
            hint = f" (not in {ALLOW_FILE})" if rank == CORE and target_rank == GAME else ""
            problems.append(f'{where}: {source}/ may not include "{name}" of {target}/{hint}')
    for header, number in allowed.items():
        if header not in used:
            problems.append(f"{ALLOW_FILE}:{number}: '{header}' is no longer included by core/")
    return problems


def check_seams(root):
    """Every recorded call names a class some header defines (seam_check.py)."""
    return [
        f'{file}:{line}: recorded call "{name}" is not "Class::Operation" of a declared class'
        for file, line, name in find_unknown_seams(root)
    ]


# Each check takes the root (a Path) and returns its problems as
# "file:line: what"; a check kept in a module of its own beside this script
# joins by being imported here and added to the list.
CHECKS = [check_layers, check_seams]


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    problems = [problem for check in CHECKS for problem in check(root)]
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check-deps: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
