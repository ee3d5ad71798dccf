"""Runs the scripts as a user meets them: beside a client of the user's own, without root or sudo,
and on a program that is not there. Each works on a copy of the script in a folder of its own.

    test_scripts.py [TEST ...]    RunWin32Test needs Wine, and runs only when named.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

UNFORMATTED = "int  main( void ){return 0;}\n"


def scratch_copy(test, *files):
    """A folder that anyone may read, which holds copies of the project's files, and is removed
    after the test."""
    folder = Path(tempfile.mkdtemp())
    test.addCleanup(shutil.rmtree, folder)
    folder.chmod(0o755)
    for name in files:
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(ROOT / name, folder / name)
    return folder


class FormatTest(unittest.TestCase):
    def test_the_check_leaves_out_a_client_beside_the_sources_and_finds_a_fault_in_them(self):
        folder = scratch_copy(self, "scripts/format", ".clang-format", "examples/tax_return.c")
        for sources in ("benchmarks", "fuzz", "source", "tests"):
            (folder / sources).mkdir()
        # A client as the README builds it, with the sources that CMake writes into its build.
        for client in ("my_client/main.c",
                       "my_client/build-linux/CMakeFiles/3.25.1/CompilerIdC/CMakeCCompilerId.c"):
            (folder / client).parent.mkdir(parents=True, exist_ok=True)
            (folder / client).write_text(UNFORMATTED)

        def check():
            return subprocess.run([folder / "scripts/format", "--check"], capture_output=True,
                                  text=True, check=False)

        done = check()
        self.assertEqual(done.returncode, 0, done.stderr)
        (folder / "source/Fault.c").write_text(UNFORMATTED)
        done = check()
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("source/Fault.c", done.stderr)
        self.assertNotIn("my_client", done.stderr)


class SetupTest(unittest.TestCase):
    def test_without_root_or_sudo_it_names_the_command_that_prepares_every_preset_first(self):
        folder = scratch_copy(self, "scripts/setup")
        # Nothing is installed, and there is no sudo to be found.
        tools = folder / "tools"
        tools.mkdir()
        (tools / "dpkg-query").write_text("#!/bin/sh\necho not-installed\n")
        (tools / "dpkg-query").chmod(0o755)
        for tool in ("bash", "realpath"):
            (tools / tool).symlink_to(shutil.which(tool))
        command = [folder / "scripts/setup", "linux"]
        if os.geteuid() == 0:
            if not shutil.which("setpriv"):
                self.skipTest("root, and no setpriv to run as another user")
            command = [shutil.which("setpriv"), "--reuid=65534", "--regid=65534", "--clear-groups", *command]

        done = subprocess.run(command, capture_output=True, text=True, check=False,
                              env={"PATH": str(tools)})

        self.assertEqual(done.returncode, 1, done.stderr)
        lines = done.stderr.splitlines()
        self.assertTrue(lines[0].startswith("Missing packages: clang-format cmake"), lines)
        self.assertEqual(lines[2], f"  {folder.resolve()}/scripts/setup", lines)
        self.assertTrue(lines[4].startswith("  apt-get update && apt-get install"), lines)
        self.assertEqual(len(lines), 5, lines)


class RunWin32Test(unittest.TestCase):
    def test_a_program_that_is_not_there_is_named(self):
        missing = ROOT / "build/no_such_folder/no_such_program.exe"
        done = subprocess.run([ROOT / "scripts/run-win32", missing], capture_output=True,
                              text=True, check=False)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn(f"run-win32: {missing} does not exist", done.stderr)


if __name__ == "__main__":
    names = sys.argv[1:] or ["FormatTest", "SetupTest"]
    unittest.main(argv=[sys.argv[0], *names])
