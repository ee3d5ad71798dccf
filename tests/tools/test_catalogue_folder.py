"""Configures the project with catalogue folders: one that cannot be read must stop it at once, and a
relative one counts from the working folder."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TINY_CATALOGUE = ROOT / "tests/tools/tiny_catalogue"
CMAKE = os.environ.get("CMAKE", "cmake")


def configure(build, lists, cwd=None, typed=True):
    # Typed unless asked, because CMake splits an untyped path at a ";" and makes each part
    # absolute.
    definition = f"-DTAMODATA_CATALOGUE_DIR{':PATH' if typed else ''}={lists}"
    return subprocess.run(
        [CMAKE, "-S", ROOT, "-B", build, "-G", "Ninja", "-DBUILD_TESTING=OFF", definition],
        cwd=cwd, capture_output=True, text=True, check=False)


class CatalogueFolderTest(unittest.TestCase):
    def test_configuring_stops_with_one_message_that_names_what_is_missing(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            (scratch / "a_file").write_text("")
            (scratch / "empty").mkdir()
            shutil.copytree(TINY_CATALOGUE, scratch / "lacking")
            (scratch / "lacking/kennzahlen.tsv").unlink()
            for lists, fault in (
                    (scratch / "no_such_lists", "names no folder"),
                    (scratch / "a_file", "names no folder"),
                    (scratch / "empty", "holds no blocktexte.tsv"),
                    (scratch / "lacking", "holds no kennzahlen.tsv")):
                with self.subTest(lists=lists.name):
                    result = configure(scratch / "build", lists)
                    self.assertNotEqual(result.returncode, 0, result.stdout)
                    message = f"TAMODATA_CATALOGUE_DIR {fault}: {lists}"
                    self.assertEqual(result.stderr.count(message), 1, result.stderr)
                    self.assertEqual(result.stderr.count("CMake Error"), 1, result.stderr)

    def test_a_path_that_holds_a_semicolon_stops_with_the_path_as_given(self):
        # The build hands the path to its tools in a list, which a ";" splits, so even a complete
        # catalogue there cannot be built. A relative path may take the ";" from the working folder,
        # which the folder that it becomes then shows.
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch).resolve()
            working = scratch / "cat;x"
            shutil.copytree(TINY_CATALOGUE, working / "lists")
            became = lambda lists: f", which became {os.path.normpath(working / lists)}"
            for build, (lists, typed, cwd, named) in enumerate((
                    (working / "lists", True, scratch, ""),
                    (working / "lists", False, scratch, ""),
                    ("cat;x/lists", False, scratch, ""),
                    (scratch / "cat\\;x/lists", False, scratch, ""),
                    (scratch / "no;such_lists", True, scratch, ""),
                    ("lists", True, working, became("lists")),
                    ("lists", False, working, became("lists")),
                    ("./lists", True, working, became("lists")),
                    ("./lists", False, working, became("lists")),
                    (".", False, working, became(".")),
                    ("no_such_lists", True, working, became("no_such_lists")))):
                with self.subTest(lists=str(lists), typed=typed, cwd=cwd.name):
                    # Each in a new build folder, as a first configuring.
                    result = configure(scratch / f"build{build}", lists, cwd=cwd, typed=typed)
                    self.assertNotEqual(result.returncode, 0, result.stdout)
                    message = ("TAMODATA_CATALOGUE_DIR holds a \";\", which the build cannot "
                               f"carry: {lists}{named}")
                    # CMake breaks a long message into lines.
                    said = " ".join(result.stderr.split())
                    self.assertEqual(said.count(message), 1, result.stderr)
                    self.assertEqual("which became" in said, bool(named), result.stderr)
                    self.assertEqual(result.stderr.count("CMake Error"), 1, result.stderr)
                    self.assertNotIn("Master data", result.stdout)

    def test_a_relative_folder_stays_the_one_under_the_working_folder(self):
        # Its name holds a blank, which the build carries.
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch).resolve()
            shutil.copytree(TINY_CATALOGUE, scratch / "the lists")
            build = scratch / "build"
            named = f"-- Master data: the catalogue in {scratch / 'the lists'}\n"
            result = configure(build, "the lists", cwd=scratch)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn(named, result.stdout)
            # The build configures again, from the build folder, once the cache is newer.
            (build / "CMakeCache.txt").touch()
            result = subprocess.run([CMAKE, "--build", build, "--target", "catalogue_tables"],
                                    capture_output=True, text=True, check=False)
            self.assertEqual(result.returncode, 0, result.stdout)
            self.assertIn(named, result.stdout)


if __name__ == "__main__":
    unittest.main()
