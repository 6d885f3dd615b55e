#!/usr/bin/env python3
"""The dependency check over small trees: each case writes its sources and its
allow file into a fresh folder, runs the script on it and reads what it says."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-deps.py"

# A tree that keeps every rule: includes down, sideways between game folders,
# beside the file, and one listed header of a game folder used by core/.
CLEAN = {
    "engine/include/engine/Log.h": "",
    "engine/src/Log.cpp": '#include "engine/Log.h"\n#include "Local.h"\n',
    "engine/src/Local.h": "",
    "platform/device/include/platform/Device.h": '#include "engine/Log.h"\n',
    "backend_client/Session.h": '#include "platform/Device.h"\n',
    "core/Data.h": '#include "backend_client/Session.h"\n#include "board/Record.h"\n',
    "board/Record.h": '#include "core/Data.h"\n',
    "board/Board.cpp": '#include "online/Api.h"\n',
    "online/Api.h": '#include "board/Record.h"\n',
    "core/startup/Start.cpp": '#include "online/Api.h"\n#include "core/devtools/Fps.h"\n',
    "core/devtools/Fps.h": '#include "board/Record.h"\n',
    "app/main.cpp": '#include "core/startup/Start.h"\n#include "core/devtools/Fps.h"\n',
}
CLEAN_ALLOW = "# comment\n\nboard/Record.h  data record: the board's saved items\n"


def tree(changes=None, allow=CLEAN_ALLOW):
    files = dict(CLEAN)
    files.update(changes or {})
    files["scripts/check-deps.allow"] = allow
    return files


CASES = [
    ("a clean tree passes", tree(), []),
    (
        "core including an unlisted header of a game folder",
        tree({"core/Timer.cpp": '#include "core/Data.h"\n\n#include "online/Api.h"\n'}),
        ['core/Timer.cpp:3: core/ may not include "online/Api.h" of online/ (not in'],
    ),
    (
        "a game folder including a tester's tool",
        tree({"board/Board.cpp": '#include "core/devtools/Fps.h"\n'}),
        ['board/Board.cpp:1: board/ may not include "core/devtools/Fps.h" of core/devtools/'],
    ),
    (
        "core including the start-up wiring",
        tree({"core/Scenes.cpp": '#include "core/startup/Start.h"\n'}),
        ['core/Scenes.cpp:1: core/ may not include "core/startup/Start.h" of core/startup/'],
    ),
    (
        "the engine including anything outside it",
        tree({"engine/src/Http.cpp": '#include "platform/Device.h"\n'}),
        ['engine/src/Http.cpp:1: engine/ may not include "platform/Device.h" of platform/'],
    ),
    (
        "an upward include in angle brackets",
        tree({"platform/device/src/Device.cpp": "#include <string>\n#include <core/Data.h>\n"}),
        ['platform/device/src/Device.cpp:2: platform/ may not include "core/Data.h" of core/'],
    ),
    (
        "an allow entry no file uses",
        tree(allow=CLEAN_ALLOW + "online/Api.h  manager call: none any more\n"),
        ["scripts/check-deps.allow:4: 'online/Api.h' is no longer included by core/"],
    ),
    (
        "an allow entry without its reason",
        tree(allow=CLEAN_ALLOW + "online/Api.h\n"),
        ["scripts/check-deps.allow:4: 'online/Api.h' needs its reason"],
    ),
    (
        "a recorded call whose class exists nowhere",
        tree({"board/Board.cpp": 'void F() { ServiceCalls::Record("TaskListPanel::Create"); }\n'}),
        ['board/Board.cpp:1: recorded call "TaskListPanel::Create" is not'],
    ),
    (
        "an include the check cannot place",
        tree({"core/Data.h": '#include "nowhere/Thing.h"\n#include "board/Record.h"\n'}),
        ['core/Data.h:1: cannot tell the layer of "nowhere/Thing.h"'],
    ),
]


class CheckDepsTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            return subprocess.run(
                [sys.executable, str(SCRIPT), root], capture_output=True, text=True
            )

    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name):
                result = self.run_on(files)
                problems = [line for line in result.stderr.splitlines() if ": " in line]
                if not expected:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    continue
                self.assertEqual(result.returncode, 1, result.stderr)
                # Exactly the planted problems, and a count at the end.
                self.assertEqual(len(problems), len(expected) + 1, result.stderr)
                for want, got in zip(expected, problems):
                    self.assertTrue(got.startswith(want), f"{got!r} is not {want!r}")
                self.assertIn(f"check-deps: {len(expected)} problem(s)", result.stderr)


if __name__ == "__main__":
    unittest.main()
