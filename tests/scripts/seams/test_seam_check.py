"""The seam check tells a recorded call whose class exists from one whose class
is declared nowhere."""

import io
import sys
import tempfile
import unittest
from contextlib import redirect_stdout
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[2] / "scripts"))
sys.dont_write_bytecode = True

import seam_check  # noqa: E402

FIXTURES = HERE / "fixtures"


def tree(files):
    """A temporary source tree holding {relative path: text}."""
    root = tempfile.TemporaryDirectory()
    for relative, text in files.items():
        path = Path(root.name) / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return root


PANEL_HEADER = "class Panel {\npublic:\n    static void Spawn();\n};\n"


class SeamCheckTest(unittest.TestCase):
    def test_fixture_folders(self):
        self.assertEqual(seam_check.find_unknown_seams(FIXTURES / "with_class"), [])
        self.assertEqual(seam_check.find_unknown_seams(FIXTURES / "without_class"),
                         [("board/Board.cpp", 5, "RewardPanel::Spawn")])

    def test_cases(self):
        cases = [
            ("a class defined in a header",
             {"core/Panel.h": PANEL_HEADER, "board/A.cpp": 'ServiceCalls::Record("Panel::Spawn");'},
             []),
            ("a class in a namespace, with bases",
             {"backend_client/Client.h": "namespace ZTR {\nclass Client final : public Base {};\n}",
              "online/A.cpp": 'ServiceCalls::Record("Client::Send", {{"id", 1}});'},
             []),
            ("a name recorded over two lines",
             {"board/A.cpp": 'ServiceCalls::Record(\n    "Panel::Spawn",\n    {});'},
             [("board/A.cpp", 2, "Panel::Spawn")]),
            ("only a forward declaration",
             {"core/A.h": "class Panel;\n", "board/A.cpp": 'ServiceCalls::Record("Panel::Spawn");'},
             [("board/A.cpp", 1, "Panel::Spawn")]),
            ("a class defined in a source file only",
             {"board/A.cpp": 'class Panel {};\nServiceCalls::Record("Panel::Spawn");'},
             [("board/A.cpp", 2, "Panel::Spawn")]),
            ("an enumeration of that name",
             {"core/A.h": "enum class Panel { Open };\n",
              "board/A.cpp": 'ServiceCalls::Record("Panel::Open");'},
             [("board/A.cpp", 1, "Panel::Open")]),
            ("a name without its class",
             {"core/Panel.h": PANEL_HEADER, "board/A.cpp": 'ServiceCalls::Record("Spawn");'},
             [("board/A.cpp", 1, "Spawn")]),
            ("a class outside the source folders",
             {"tests/Panel.h": PANEL_HEADER, "board/A.cpp": 'ServiceCalls::Record("Panel::Spawn");'},
             [("board/A.cpp", 1, "Panel::Spawn")]),
            ("a name built at run time is not read",
             {"board/A.cpp": 'ServiceCalls::Record(std::string(Name()) + "::UpdateData");'},
             []),
        ]
        for what, files, expected in cases:
            with self.subTest(what), tree(files) as root:
                self.assertEqual(seam_check.find_unknown_seams(Path(root)), expected)

    def test_exit_code_and_report(self):
        for folder, code, report in [
                ("with_class", 0, ""),
                ("without_class", 1, 'board/Board.cpp:5: recorded call "RewardPanel::Spawn"')]:
            with self.subTest(folder), redirect_stdout(io.StringIO()) as out:
                self.assertEqual(seam_check.main(["seam_check.py", str(FIXTURES / folder)]), code)
            self.assertTrue(out.getvalue().startswith(report), out.getvalue())
            self.assertEqual(bool(out.getvalue()), bool(code))


if __name__ == "__main__":
    unittest.main()
