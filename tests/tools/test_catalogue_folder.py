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
        # catalogue there cannot be built.
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch).resolve()
            shutil.copytree(TINY_CATALOGUE, scratch / "cat;x/lists")
            for build, (lists, typed) in enumerate((
                    (scratch / "cat;x/lists", True), (scratch / "cat;x/lists", False),
                    ("cat;x/lists", False), (scratch / "cat\\;x/lists", False),
                    (scratch / "no;such_lists", True))):
                with self.subTest(lists=str(lists), typed=typed):
                    # Each in a new build folder, as a first configuring.
                    result = configure(scratch / f"build{build}", lists, cwd=scratch, typed=typed)
                    self.assertNotEqual(result.returncode, 0, result.stdout)
                    message = ("TAMODATA_CATALOGUE_DIR holds a \";\", which the build cannot "
                               f"carry: {lists}")
                    # CMake breaks a long message into lines.
                    self.assertEqual(" ".join(result.stderr.split()).count(message), 1,
                                     result.stderr)
                    self.assertEqual(result.stderr.count("CMake Error"), 1, result.stderr)
                    self.assertNotIn("Master data", result.stdout)

    def test_a_relative_path_that_becomes_one_with_a_semicolon_stops_with_both(self):
        # The working folder holds the ";", which only the absolute path then shows.
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch).resolve()
            working = scratch / "cat;x"
            shutil.copytree(TINY_CATALOGUE, working / "lists")
            for build, (lists, typed) in enumerate((
                    ("lists", True), ("lists", False), ("./lists", True), ("./lists", False),
                    (".", False), ("no_such_lists", True))):
                with self.subTest(lists=lists, typed=typed):
                    result = configure(scratch / f"build{build}", lists, cwd=working, typed=typed)
                    self.assertNotEqual(result.returncode, 0, result.stdout)
                    folder = os.path.normpath(working / lists)
                    message = ("TAMODATA_CATALOGUE_DIR holds a \";\", which the build cannot "
                               f"carry: {lists}, which became {folder}")
                    self.assertEqual(" ".join(result.stderr.split()).count(message), 1,
                                     result.stderr)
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
