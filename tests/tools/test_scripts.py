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


class LintTest(unittest.TestCase):
    def test_it_says_what_it_checks_before_it_prepares_anything(self):
        folder = scratch_copy(self, "scripts/lint", "examples/tax_return.c")
        (folder / "source").mkdir()
        # Each step that takes time only writes its name, so that the order shows.
        (folder / "tools").mkdir()
        for stub in ("tools/cmake", "tools/clang-tidy", "scripts/setup"):
            (folder / stub).write_text(f'#!/bin/sh\necho "{Path(stub).name}" >&2\n')
            (folder / stub).chmod(0o755)
        done = subprocess.run([folder / "scripts/lint"], capture_output=True, text=True,
                              check=False,
                              env=dict(os.environ, PATH=f"{folder / 'tools'}:{os.environ['PATH']}"))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr.splitlines(), [
            "lint: clang-tidy, with the checks in .clang-tidy, over the C and C++ files in source "
            "examples", "setup", "cmake"])
        # The script passes on what clang-tidy writes.
        self.assertEqual(done.stdout, "clang-tidy\n")


class RunWin32Test(unittest.TestCase):
    def test_a_program_that_is_not_there_is_named(self):
        folder = scratch_copy(self)
        missing = ROOT / "build/no_such_folder/no_such_program.exe"
        # Given by its path, or by a bare name that Wine looks for in its system folders.
        for program, status, named in ((missing, None, True), ("nothing.exe", None, True),
                                       ("nothing", None, True), ("cmd", 3, False),
                                       ("CMD.EXE", 3, False)):
            with self.subTest(program=str(program)):
                done = subprocess.run([ROOT / "scripts/run-win32", program, "/c", "exit 3"],
                                      cwd=folder, capture_output=True, text=True, check=False)
                if status is None:
                    self.assertNotEqual(done.returncode, 0)
                else:
                    self.assertEqual(done.returncode, status, done.stderr)
                self.assertEqual(f"run-win32: {program} does not exist" in done.stderr, named,
                                 done.stderr)

    def test_a_first_run_says_where_it_prepares_wine_and_when_it_tries_again(self):
        root = scratch_copy(self)
        # A time limit that gives up the first step at once, as when Wine's start hangs.
        tools = scratch_copy(self)
        (tools / "timeout").write_text(
            f'#!/bin/sh\n[ -e "{tools}/given_up" ] || {{ : >"{tools}/given_up"; exit 137; }}\n'
            f'exec {shutil.which("timeout")} "$@"\n')
        (tools / "timeout").chmod(0o755)
        environment = dict(os.environ, WIN32_RUNNER_DIR=str(root),
                           PATH=f"{tools}:{os.environ['PATH']}")

        def run():
            return subprocess.run([ROOT / "scripts/run-win32", "cmd", "/c", "exit"],
                                  capture_output=True, text=True, check=False, env=environment)

        done = run()
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr.splitlines(), [
            f"run-win32: preparing Wine, once, in {root}; its log is {root}/start.log",
            "run-win32: preparing Wine was given up; trying again"])
        done = run()
        self.assertEqual((done.returncode, done.stderr), (0, ""))


if __name__ == "__main__":
    names = sys.argv[1:] or ["FormatTest", "SetupTest", "LintTest"]
    unittest.main(argv=[sys.argv[0], *names])
