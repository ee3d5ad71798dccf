"""Configures the project with a catalogue folder that cannot be read, which must stop at once."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class CatalogueFolderTest(unittest.TestCase):
    def test_configuring_stops_with_one_message_that_names_the_folder(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            (scratch / "a_file").write_text("")
            for lists in (scratch / "no_such_lists", scratch / "a_file"):
                with self.subTest(lists=lists.name):
                    result = subprocess.run(
                        [os.environ.get("CMAKE", "cmake"), "-S", ROOT, "-B", scratch / "build", "-G", "Ninja",
                         "-DBUILD_TESTING=OFF", f"-DTAMODATA_CATALOGUE_DIR={lists}"],
                        capture_output=True, text=True, check=False)
                    self.assertNotEqual(result.returncode, 0, result.stdout)
                    message = f"TAMODATA_CATALOGUE_DIR names no folder: {lists}"
                    self.assertEqual(result.stderr.count(message), 1, result.stderr)
                    self.assertEqual(result.stderr.count("CMake Error"), 1, result.stderr)


if __name__ == "__main__":
    unittest.main()
