"""Runs the scripts as a user meets them: beside a client of the user's own, without root or sudo,
and on a program that is not there. Each works on a copy of the script in a folder of its own.

    test_scripts.py [TEST ...]    RunWin32Test, WineOfItsOwnTest, HungStartTest and
                                  PreparingWineTest need Wine, and run only when named; the first
                                  three also need the win32 preset built.
"""

import concurrent.futures
import contextlib
import fcntl
import functools
import json
import os
import random
import re
import select
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

UNFORMATTED = "int  main( void ){return 0;}\n"


def scratch_folder(add_cleanup):
    """A folder that anyone may read, which is removed through `add_cleanup`."""
    folder = Path(tempfile.mkdtemp()).resolve()
    add_cleanup(shutil.rmtree, folder)
    folder.chmod(0o755)
    return folder


def scratch_copy(test, *files):
    """A scratch folder that holds copies of the project's files, and is removed after the test."""
    folder = scratch_folder(test.addCleanup)
    for name in files:
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(ROOT / name, folder / name)
    return folder


def stub(folder, *names):
    """Writes a script in place of each named file of the folder, which only writes its name to
    standard error, so that the order of the steps shows."""
    for name in names:
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_text(f'#!/bin/sh\necho "{Path(name).name}" >&2\n')
        (folder / name).chmod(0o755)


def path_with(tools):
    return f"{tools}:{os.environ['PATH']}"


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
        stub(folder, "tools/cmake", "tools/clang-tidy", "scripts/setup")
        done = subprocess.run([folder / "scripts/lint"], capture_output=True, text=True,
                              check=False, env=dict(os.environ, PATH=path_with(folder / "tools")))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr.splitlines(), [
            "lint: clang-tidy, with the checks in .clang-tidy, over the C and C++ files in source "
            "examples", "setup", "cmake"])
        # The script passes on what clang-tidy writes.
        self.assertEqual(done.stdout, "clang-tidy\n")


class RunWin32UsageTest(unittest.TestCase):
    def test_without_a_program_it_gives_its_usage(self):
        script = ROOT / "scripts/run-win32"
        for command in ([], [""], ["", "3"], [" "], ["  ", "3"]):
            with self.subTest(command=command):
                done = subprocess.run([script, *command], capture_output=True, text=True,
                                      check=False)
                self.assertEqual((done.returncode, done.stderr),
                                 (2, f"usage: {script} PROGRAM.exe [ARG ...]\n"))


# Loads run-win32 as a module, holds its step's mark open, and prints how long a process of the
# step stands still for it over 1.5 s after a line that the log gains, for each process and line
# given, and whether the process is taken for Wine's server. A process holds the mark once it has
# begun, and the log is its standard output.
STILLNESS_CHECK = """
import importlib.machinery, importlib.util, json, os, subprocess, sys, tempfile, time
loader = importlib.machinery.SourceFileLoader("runner", sys.argv[1])
runner = importlib.util.module_from_spec(importlib.util.spec_from_loader("runner", loader))
loader.exec_module(runner)
runner.STEP = runner.Mark(runner.STEP_MARK)
wineserver = runner.WINESERVER

def still_for(code, line, server):
    runner.WINESERVER = os.path.realpath(sys.executable) if server else wineserver
    with tempfile.TemporaryFile() as log, runner.STEP:
        started = subprocess.Popen([sys.executable, "-c", code], stdout=log,
                                   pass_fds=(runner.STEP_MARK,))
        time.sleep(0.3)
        stillness = runner.Stillness(log.fileno(), runner.STEP.held_by)
        log.write(line.encode() + b"\\n")
        log.flush()
        end = time.monotonic() + 1.5
        while time.monotonic() < end:
            seconds = stillness.seconds()
            time.sleep(0.1)
        started.kill()
        started.wait()
        return seconds

print(json.dumps([still_for(*row) for row in json.loads(sys.argv[2])]))
"""
SPINS = "while True: pass"
SLEEPS = "import time; time.sleep(60)"
WRITES = "import time\nwhile True: print(end='.', flush=True); time.sleep(0.3)"
# Runs a fifth of the time, as a try that runs slowly does.
SLOW = ("import time\nwhile True:\n    end = time.monotonic() + 0.05\n"
        "    while time.monotonic() < end: pass\n    time.sleep(0.2)")


class StillnessTest(unittest.TestCase):
    def test_a_spin_stands_still_only_after_wine_names_an_unhandled_exception(self):
        # Wine's lines for a crash, and their near misses: the same words in a program's line,
        # or in another line of Wine's.
        crash = ("wine: Unhandled exception 0x00000003 in thread 104 at address 7B012345 "
                 "(thread 0104), starting debugger...")
        crashes = (crash, "wine: Unhandled page fault on read access to 00000000 at address "
                          "7B012345 (thread 0104), starting debugger...",
                   "wine: Assertion failed at address 0782A5A2 (thread 00b8), starting debugger...")
        others = ("Unhandled exception 0x00000003, starting debugger...",
                  " wine: Unhandled exception 0x00000003, starting debugger...",
                  "wine: Unhandled exception 0x00000003 in thread 104",
                  "wine: configuration in L\"/r/prefix\" has been updated.",
                  "wine: starting debugger...")
        # A process that sleeps stands still whatever the log says; one that spins after a crash
        # but writes a line of its own now and then does not, nor one that runs slowly. The
        # server's time is not the step's: it wakes now and then while its clients wait on it.
        rows = [(SPINS, line, False, True) for line in crashes] + [
            (SPINS, line, False, False) for line in others] + [
            (SLEEPS, others[-1], False, True), (WRITES, crash, False, False),
            (SLOW, crash, False, False), (SPINS, others[-1], True, True)]
        done = subprocess.run([sys.executable, "-c", STILLNESS_CHECK, ROOT / "scripts/run-win32",
                               json.dumps([row[:3] for row in rows])], capture_output=True,
                              text=True, check=True, timeout=120)
        for (code, line, server, still), seconds in zip(rows, json.loads(done.stdout)):
            with self.subTest(code=code, line=line, server=server):
                if still:
                    self.assertGreater(seconds, 1)
                else:
                    self.assertLess(seconds, 0.5)


# Under the emulator a step of Wine's start now and then hangs, and is then tried again.
TRIED_AGAIN = re.compile(r"run-win32: (preparing|starting) Wine was given up; trying again")
SCRIPT_LINE = re.compile(r"run-win32: .*|Wine does not start; see .*")
CANNOT_START = re.compile(r"run-win32: .* cannot start; these DLLs are .*:")
DLL_LINE = re.compile(r"  [^ ].*, needed by .*")


def script_lines(done, stubs=()):
    """What the script says on standard error, but for a step of Wine's start that is tried again:
    its own lines, and the DLLs that it names under "cannot start", with the lines of the stubs
    named; not what the program, Wine or the emulator write among them."""
    lines, naming_dlls = [], False
    for line in done.stderr.splitlines():
        if line in stubs or SCRIPT_LINE.fullmatch(line) and not TRIED_AGAIN.fullmatch(line):
            lines.append(line)
            naming_dlls = bool(CANNOT_START.fullmatch(line))
        elif naming_dlls and DLL_LINE.fullmatch(line):
            lines.append(line)
    return lines


class ScriptLinesTest(unittest.TestCase):
    def test_only_the_lines_of_run_win32_are_judged(self):
        header = ("run-win32: ./alone.exe cannot start; these DLLs are neither beside it nor in "
                  "Wine's system folder:")
        dll = "  tamodata.dll, needed by alone.exe"
        noise = ("qemu: uncaught target signal 11 (Segmentation fault) - core dumped",
                 "*** stack smashing detected ***: terminated",
                 "wine: Assertion failed at address 7BC4F1A2 (thread 0104), starting debugger...")
        cases = (
            (["run-win32: x does not exist", *noise], ["run-win32: x does not exist"]),
            ([*noise, "run-win32: sub is a folder, not a program"],
             ["run-win32: sub is a folder, not a program"]),
            (["Wine does not start; see /r/start.log"], ["Wine does not start; see /r/start.log"]),
            # What the program writes, however near to the script's own words.
            ([" run-win32: x does not exist", "run-win32 x does not exist", "run-win32:x",
              "wine: failed to open", "Wine does not start"], []),
            (["run-win32: starting Wine was given up; trying again",
              "run-win32: preparing Wine was given up; trying again"], []),
            (["run-win32: starting Wine was given up", "run-win32: starting Wine was given up; "
              "trying again later"], ["run-win32: starting Wine was given up",
                                      "run-win32: starting Wine was given up; trying again later"]),
            # DLLs only under the line that names them, whatever the emulator writes among them.
            ([header, dll, noise[0], "  libgcc_s_dw2-1.dll, needed by tamodata.dll"],
             [header, dll, "  libgcc_s_dw2-1.dll, needed by tamodata.dll"]),
            ([dll, " tamodata.dll, needed by alone.exe", header, "   x.dll, needed by y.exe",
              " x.dll, needed by y.exe", "  x.dll needed by y.exe"], [header]),
            ([header, "run-win32: x does not exist", dll], [header, "run-win32: x does not exist"]))
        for stderr, expected in cases:
            with self.subTest(stderr=stderr):
                done = subprocess.CompletedProcess([], 0, "", "".join(f"{l}\n" for l in stderr))
                self.assertEqual(script_lines(done), expected)


# A run of run-win32 takes about this many seconds at the most, with its program, where some tries
# of each step of Wine's start hang and are given up; a slow step is never given up.
RUN_SECONDS = 1200
# CTest stops a test of Wine after this many seconds, and the test stops what it runs a minute
# before, so that it says which run did not end.
DEADLINE = time.monotonic() + int(os.environ.get("WINE_TEST_SECONDS", 1800)) - 60


def seconds_left(most=RUN_SECONDS):
    """Seconds to wait for a run: `most`, or what is left before the deadline if that is less."""
    return max(1, min(most, DEADLINE - time.monotonic()))


def run_win32(*command, cwd=None, **environment):
    """Runs scripts/run-win32 with the environment changed as given, None removing a variable; one
    that does not end in time ends with status None. Bytes that are not UTF-8 stand for
    themselves, as surrogates."""
    environment = {name: value for name, value in dict(os.environ, **environment).items()
                   if value is not None}
    try:
        return subprocess.run([ROOT / "scripts/run-win32", *command], cwd=cwd, capture_output=True,
                              text=True, errors="surrogateescape", check=False, env=environment,
                              timeout=seconds_left())
    except subprocess.TimeoutExpired as expired:
        return subprocess.CompletedProcess(expired.cmd, None, "", "did not end\n")


def processes(chosen):
    """The command lines, by their ids, of the processes whose folder in /proc is `chosen`."""
    found = {}
    for entry in Path("/proc").iterdir():
        with contextlib.suppress(OSError):
            if entry.name.isdigit() and chosen(entry):
                found[int(entry.name)] = (entry / "cmdline").read_bytes().replace(b"\0", b" ")
    return {pid: line.decode(errors="replace").strip() for pid, line in found.items()}


def wine_processes(root, *words):
    """The processes of the Wine that run-win32 keeps in `root`, its server among them; with
    `words`, those whose command line holds one of them."""
    mark = f"WINEPREFIX={root}/prefix".encode()
    found = processes(lambda entry: mark in (entry / "environ").read_bytes().split(b"\0"))
    return {pid: line for pid, line in found.items()
            if not words or any(word in line for word in words)}


def preparing(root):
    """What run-win32 says when it prepares Wine in `root`."""
    return f"run-win32: preparing Wine, once, in {root}; its log is {root}/start.log"


def wait_for(condition, seconds):
    """Whether `condition()` holds within that many seconds."""
    end = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > end:
            return False
        time.sleep(0.1)
    return True


def end_wine(root):
    """Ends every process of the Wine in `root`, and waits until they are gone."""
    def ended():
        for pid in wine_processes(root):
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGKILL)
        return not wine_processes(root)

    if not wait_for(ended, 30):
        raise RuntimeError(f"the Wine in {root} does not end: {wine_processes(root)}")


# The command lines with which the steps of Wine's start begin: a preparation, a start of its
# services, and the end of an idle Wine.
STEP_COMMANDS = ("system32\\wineboot.exe --init", "system32\\cmd.exe /c exit", "wineserver --kill")


def is_server(line):
    return "wineserver" in line.split(" ", 1)[0]


class StoppedTries(threading.Thread):
    """Stops, as a hang does, each process but Wine's server of the first try of each of `steps`
    in the Wine in `root`: the try's first process, which a run of run-win32 starts, as soon as it
    runs, and every process that holds the pipe by which the run knows the processes of its step,
    until the run has ended them. It ends through `add_cleanup`."""

    def __init__(self, root, add_cleanup, steps=STEP_COMMANDS[:2]):
        super().__init__(daemon=True)
        self.root, self.steps, self.ended = root, steps, threading.Event()
        self.mark = f"WINEPREFIX={root}/prefix".encode()
        # When each step's first try was first stopped, and when its last process was gone; and
        # the processes stopped so far.
        self.hung, self.stopped = {}, set()
        self.start()
        add_cleanup(self.finish)

    def first_of_a_try(self, runs):
        """A step of `steps` that has not hung yet, its first process, and the pipe of its run,
        where a run has just started one in the Wine in `root`."""
        for run, pid, line in children_of(runs):
            step = next((step for step in self.steps if step in line), None)
            with contextlib.suppress(OSError):
                if step and step not in self.hung and self.mark in Path(
                        f"/proc/{pid}/environ").read_bytes().split(b"\0"):
                    return step, pid, step_mark(run)
        return None

    def run(self):
        trying, mark, runs, looked, swept = None, None, [], 0, 0
        # Once every step has hung, it ends, and leaves its time to the watches of other tests.
        while not self.ended.wait(0.002) and not all(
                isinstance(self.hung.get(step), tuple) for step in self.steps):
            now = time.monotonic()
            if now - looked > 0.05:
                runs, looked = runs_of_run_win32(), now
            if not trying:
                first = self.first_of_a_try(runs)
                if first and first[2]:
                    trying, pid, mark = first
                    os.kill(pid, signal.SIGSTOP)
                    self.hung[trying], self.stopped = now, {pid}
                continue
            if now - swept < 0.02:
                continue
            swept = now
            found = wine_processes(self.root)
            if not self.stopped & set(found):
                self.hung[trying] = (self.hung[trying], time.monotonic())
                trying = None
                continue
            for pid, line in found.items():
                if step_mark(pid) == mark and not is_server(line):
                    with contextlib.suppress(ProcessLookupError):
                        os.kill(pid, signal.SIGSTOP)
                    self.stopped.add(pid)

    def finish(self):
        self.ended.set()
        self.join(30)


def runs_of_run_win32():
    return [pid for pid, line in processes(lambda entry: True).items()
            if "scripts/run-win32" in line]


def children_of(runs):
    """Each process that one of `runs` has started, with that run and its command line."""
    for run in runs:
        with contextlib.suppress(OSError):
            for pid in map(int, Path(f"/proc/{run}/task/{run}/children").read_text().split()):
                with contextlib.suppress(OSError):
                    yield run, pid, Path(f"/proc/{pid}/cmdline").read_bytes().replace(
                        b"\0", b" ").decode(errors="replace").strip()


def step_mark(pid):
    """The pipe on fd 6 of the process, as its device and inode: for a run of run-win32 or a
    process of its step, the pipe by which it knows the processes of the step."""
    with contextlib.suppress(OSError):
        found = os.stat(f"/proc/{pid}/fd/6")
        if stat.S_ISFIFO(found.st_mode):
            return found.st_dev, found.st_ino
    return None


class Slowed(threading.Thread):
    """Stops every process of the Wine in `root` for all but a `factor`th of each second, until
    Wine is prepared there, as on a machine that many times slower."""

    def __init__(self, root, factor):
        super().__init__(daemon=True)
        self.root, self.factor, self.ended = root, factor, threading.Event()

    def signal_all(self, signum):
        for pid in wine_processes(self.root):
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signum)

    def run(self):
        while not self.ended.is_set() and not (self.root / "ready").exists():
            self.signal_all(signal.SIGSTOP)
            self.ended.wait(1 - 1 / self.factor)
            self.signal_all(signal.SIGCONT)
            self.ended.wait(1 / self.factor)
        self.signal_all(signal.SIGCONT)

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *_):
        self.ended.set()
        self.join(30)


def is_emulated(line):
    return line.startswith("qemu-i386 ")


def prefix_of(pid):
    """The real path of the prefix that the process names in WINEPREFIX, or None."""
    with contextlib.suppress(OSError):
        for variable in Path(f"/proc/{pid}/environ").read_bytes().split(b"\0"):
            if variable.startswith(b"WINEPREFIX="):
                return Path(os.fsdecode(variable[11:])).resolve()
    return None


class SeenProcesses(threading.Thread):
    """Notes the command line of each process of the Wine in `root`, by whatever spelling of the
    folder its prefix is named, for which `chosen(line)` holds, while it watches. With
    `started_by_runs`, it notes only what a run of run-win32 starts, looking each 2 ms, so that
    none is over before it is seen."""

    def __init__(self, root, chosen, started_by_runs=False):
        super().__init__(daemon=True)
        self.prefix, self.chosen, self.started_by_runs = root / "prefix", chosen, started_by_runs
        self.seen, self.ended = set(), threading.Event()
        self.start()

    def run(self):
        runs, looked = [], 0
        while not self.ended.wait(0.002 if self.started_by_runs else 0.01):
            if not self.started_by_runs:
                found = processes(lambda entry: prefix_of(entry.name) == self.prefix).values()
            else:
                if time.monotonic() - looked > 0.05:
                    runs, looked = runs_of_run_win32(), time.monotonic()
                found = [line for _, pid, line in children_of(runs)
                         if prefix_of(pid) == self.prefix]
            self.seen |= set(filter(self.chosen, found))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.ended.set()
        self.join(30)


def is_step(line):
    return any(step in line for step in STEP_COMMANDS)


@functools.cache
def kernel_runs_32_bit():
    return subprocess.run(["/usr/lib/wine/wine", "--version"], capture_output=True,
                          check=False).returncode == 0


def emulated():
    """Whether run-win32 runs Wine under the emulator."""
    return os.environ.get("WIN32_RUNNER_EMULATE") == "1" or not kernel_runs_32_bit()


def default_runner():
    """The folder of run-win32's Wine where the caller names none."""
    cache = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
    return Path(os.environ.get("WIN32_RUNNER_DIR") or Path(cache) / "tamodata-win32").resolve()


def waiting_for_lock(pid):
    """Whether the process waits for the lock of a file, as /proc/locks lists its waiters."""
    return any(fields[1:2] == ["->"] and fields[5:6] == [str(pid)]
               for fields in map(str.split, Path("/proc/locks").read_text().splitlines()))


def start_win32(*command, root, **options):
    """Starts scripts/run-win32 with its Wine in `root`, in a process group of its own, as a shell
    starts a command."""
    return subprocess.Popen([ROOT / "scripts/run-win32", *command], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, start_new_session=True,
                            env=dict(os.environ, WIN32_RUNNER_DIR=str(root)), **options)


def finish(started, root):
    """Ends a run that `start_win32` started, its group and the Wine in `root`, and reaps it."""
    with contextlib.suppress(ProcessLookupError):
        os.killpg(started.pid, signal.SIGKILL)
    end_wine(root)
    started.communicate(timeout=30)


def of_session(leader):
    """The command lines, by their ids, of the processes of the session that `leader` leads."""
    return processes(lambda entry: os.getsid(int(entry.name)) == leader)


def end_session(started):
    """Kills each process of the session that `started` leads, which may start groups of its own."""
    for pid in of_session(started.pid):
        with contextlib.suppress(ProcessLookupError):
            os.kill(pid, signal.SIGKILL)


def scratch_runner(add_cleanup):
    """A scratch folder for run-win32's Wine, whose processes are ended through `add_cleanup`
    before it is removed: Wine's server outlives its last program, and writes into the folder."""
    folder = scratch_folder(add_cleanup)
    add_cleanup(end_wine, folder)
    return folder


def win32_program(variable, name):
    """A program of the win32 build: the one that CTest names, or else that of the preset."""
    program = Path(os.environ.get(variable, ROOT / "build/win32/bin" / name))
    if not program.is_file():
        raise FileNotFoundError(f"{program} is missing; build the win32 preset first")
    return program


def own_wine_programs(folder):
    """Puts a cmd.exe, a wineboot.exe and a winepath.exe of one's own in `folder`, each a program
    that cannot start for want of its DLL."""
    for name in ("cmd.exe", "wineboot.exe", "winepath.exe"):
        shutil.copy(win32_program("HELPED_EXIT_STATUS", "helped_exit_status.exe"), folder / name)


# The names by which Wine runs the batch files t.bat and u.cmd.
BATCH_NAMES = ("t.bat", "./t.bat", "t", "u.cmd", "./u.cmd", "u")


class RunWin32Test(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Prepared and started here, where the first try of each step hangs, Wine says nothing
        # more to the rows.
        StoppedTries(default_runner(), cls.addClassCleanup)
        done = run_win32("cmd", "/c", "exit")
        if done.returncode != 0:
            raise RuntimeError(f"Wine does not start: {done.returncode} {done.stderr}")

    def run_rows(self, rows):
        """Runs each row, a command with its working folder, WINEPATH and any other variables, at
        once with the others, and gives what each did, in their order."""
        def run(command, cwd, winepath, environment=None):
            return run_win32(*command, cwd=cwd, WINEPATH=winepath, **(environment or {}))

        with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            return list(pool.map(lambda row: run(*row), rows))

    def test_only_a_program_that_wine_cannot_find_is_named_as_not_there(self):
        here = scratch_copy(self)
        elsewhere = scratch_copy(self)
        # A program that ends with the status that it is given, and one whose DLLs are not beside it.
        shutil.copy(win32_program("EXIT_STATUS", "exit_status.exe"), here / "exits.exe")
        shutil.copy(win32_program("UNSTARTABLE", "tax_return.exe"), here / "alone.exe")
        # A program that lies in a folder of its own, and the DLL that it needs elsewhere.
        (here / "bin").mkdir()
        shutil.copy(win32_program("HELPED_EXIT_STATUS", "helped_exit_status.exe"),
                    here / "bin/helped.exe")
        shutil.copy(win32_program("STATUS_HELPER", "status_helper.dll"), here)
        (elsewhere / "dlls").mkdir()
        shutil.copy(here / "status_helper.dll", elsewhere / "dlls")
        # Folders, one of which stands beside a program of its name.
        (here / "sub").mkdir()
        (elsewhere / "sub").mkdir()
        shutil.copy(here / "exits.exe", elsewhere / "sub.exe")
        # A folder whose name begins with a dash, and a cmd.exe of one's own that lacks its DLL.
        for folder in (here, elsewhere):
            (folder / "-d").mkdir()
        shutil.copy(here / "exits.exe", here / "-d")
        shutil.copy(here / "bin/helped.exe", elsewhere / "-d/needs.exe")
        (elsewhere / "mine").mkdir()
        shutil.copy(here / "bin/helped.exe", elsewhere / "mine/cmd.exe")
        # Wine's own programs, of one's own, which the script does not call.
        (here / "own").mkdir()
        own_wine_programs(here / "own")
        # A program beside a file of its name without ".exe", which Wine takes only if that is a
        # program too.
        for folder, text in (("noext", "status"), ("plain", "status.exe")):
            (here / folder).mkdir()
            shutil.copy(here / "exits.exe", here / folder / "status.exe")
            shutil.copy(here / "exits.exe", here / folder / "status")
            (here / folder / text).write_text("text\n")
        windows = "Z:" + str(here).replace("/", "\\")
        exits = lambda status: [str(status)]
        cmd = lambda status: ["/c", f"exit {status}"]

        # Each name of a program that Wine finds, from a working folder, with a WINEPATH, ends as
        # the program does, also with the statuses that Wine gives when it finds none; any other
        # status ends the script before it looks. Wine trims a name's final dots and blanks, and
        # resolves "..", before it looks.
        found = (
            ("exits", here, "", exits),
            ("EXITS", here, "", exits),
            ("exits", elsewhere, windows, exits),
            ("./exits.exe", here, "", exits),
            ("./EXITS.EXE", here, "", exits),
            (str(here / "exits.exe"), elsewhere, "", exits),
            (str(here / "EXITS.EXE"), elsewhere, "", exits),
            (f"{windows}\\exits.exe", elsewhere, "", exits),
            (f"{windows.lower()}\\Exits.Exe", elsewhere, "", exits),
            ("exits.exe.", here, "", exits),
            ("exits.exe ", here, "", exits),
            ("exits.exe. .", here, "", exits),
            ("./exits.exe.", here, "", exits),
            ("nosuch\\..\\exits.exe", here, "", exits),
            ("./nosuch/../exits.exe", here, "", exits),
            (f"{windows}\\nosuch\\..\\exits.exe", elsewhere, "", exits),
            ("sub", elsewhere, "", exits),
            ("./sub", elsewhere, "", exits),
            ("-d/exits.exe", here, "", exits),
            ("status", here / "noext", "", exits),
            ("status", here / "plain", "", exits),
            ("bin/helped.exe", here, "", exits),
            (str(here / "exits.exe"), here / "own", str(here / "own"), exits),
            (str(here / "bin/helped.exe"), elsewhere, str(elsewhere / "dlls"), exits),
            ("cmd", here, "", cmd),
            ("CMD.EXE", here, "", cmd),
            ("C:\\windows\\system32\\cmd.exe", here, "", cmd),
            ("c:\\WINDOWS\\System32\\Cmd.Exe", here, "", cmd))
        rows = [(*row, status) for row in found for status in (1, 3, 53)]
        ran = self.run_rows([([program, *told(status)], cwd, winepath)
                             for program, cwd, winepath, told, status in rows])
        for (program, cwd, winepath, _, status), done in zip(rows, ran):
            with self.subTest(program=program, cwd=cwd.name, winepath=winepath, status=status):
                self.assertEqual((done.returncode, script_lines(done)), (status, []), done.stderr)
                self.assertNotIn("objdump", done.stderr)

        # What such a program writes to standard error passes as it is, and the script adds nothing.
        ran = self.run_rows([(["cmd", "/c", f"echo its own line>&2& exit {status}"], here, "")
                             for status in (1, 53)])
        for status, done in zip((1, 53), ran):
            with self.subTest(status=status):
                self.assertEqual(done.returncode, status, done.stderr)
                self.assertIn("its own line", done.stderr.splitlines())
                self.assertEqual(script_lines(done), [])

        # A name that Wine finds nothing for ends with its status for that, 1 for a bare name and
        # 53 for a path, and is named. Wine adds ".exe" to a bare name, but not to one that ends in
        # a dot or a blank, nor to a path.
        missing = (
            ("exit", here, ""),
            ("exits.ex", here, ""),
            ("exits", elsewhere, ""),
            ("exit", elsewhere, windows),
            ("cmdx", here, ""),
            ("exits.", here, ""),
            ("exits ", here, ""),
            (" exits", here, ""),
            ("-d/nosuch.exe", here, ""),
            ("-d/exits", here, ""),
            ("./exits", here, ""),
            ("./exit.exe", here, ""),
            ("./EXITS", here, ""),
            ("./exits.", here, ""),
            ("./nosuch/../exit.exe", here, ""),
            ("sub\\..\\exits", here, ""),
            (str(here / "exit.exe"), elsewhere, ""),
            (str(here / "EXITS"), elsewhere, ""),
            (f"{windows}\\exits", elsewhere, ""),
            (f"{windows}\\exit.exe", elsewhere, ""),
            ("C:\\windows\\cmd.exe", here, ""),
            ("nosuch", here / "own", ""),
            ("nosuch", here, str(here / "own")))
        ran = self.run_rows([([program, "3"], cwd, winepath) for program, cwd, winepath in missing])
        for (program, cwd, winepath), done in zip(missing, ran):
            with self.subTest(program=program, cwd=cwd.name, winepath=winepath):
                path_given = any(mark in program for mark in "/\\:")
                self.assertEqual(done.returncode, 53 if path_given else 1, done.stderr)
                self.assertEqual(script_lines(done)[-1:], [f"run-win32: {program} does not exist"])

        # A folder ends at once, and is named as one, however it is named.
        folders = ("sub", "SUB", "sub.", "./sub", "./sub/", "sub\\", f"{windows}\\sub",
                   "nosuch/..", ".")
        ran = self.run_rows([([program], here, "") for program in folders])
        for program, done in zip(folders, ran):
            with self.subTest(program=program):
                self.assertNotEqual(done.returncode, 0, done.stderr)
                self.assertEqual(script_lines(done)[-1:],
                                 [f"run-win32: {program} is a folder, not a program"])

        # A program that is there but cannot start is not named as missing, but as it was given;
        # its DLLs are, where Windows looks for them, also for a DLL that Windows finds. Wine looks
        # for a bare name in the folders of WINEPATH before its own.
        shutil.copy(win32_program("UNSTARTABLE", "tax_return.exe").parent / "tamodata.dll",
                    elsewhere)
        alone = ["  tamodata.dll, needed by alone.exe"]
        helper = lambda program: [f"  status_helper.dll, needed by {program}"]
        unstartable = (("./alone.exe", here, "", alone),
                       ("./ALONE.EXE", here, "", alone),
                       ("alone", here, "", alone),
                       (f"{windows}\\alone.exe", here, "", alone),
                       (str(here / "alone.exe"), elsewhere, "", [
                           f"  {dll}, needed by tamodata.dll"
                           for dll in ("libgcc_s_dw2-1.dll", "libstdc++-6.dll", "tamoutil.dll")]),
                       (str(here / "bin/helped.exe"), elsewhere, "", helper("helped.exe")),
                       ("-d/needs.exe", elsewhere, "", helper("needs.exe")),
                       ("cmd", elsewhere, str(elsewhere / "mine"), helper("cmd.exe")))
        ran = self.run_rows([([program, "3"], cwd, winepath)
                             for program, cwd, winepath, _ in unstartable])
        for (program, cwd, winepath, dlls), done in zip(unstartable, ran):
            with self.subTest(program=program, cwd=cwd.name, winepath=winepath):
                self.assertEqual(done.returncode, 53, done.stderr)
                self.assertEqual(script_lines(done)[-1 - len(dlls):], [
                    f"run-win32: {program} cannot start; these DLLs are neither beside it nor in "
                    "Wine's system folder:", *dlls])

    def test_a_file_that_is_no_windows_program_or_dll_is_named_so(self):
        here = scratch_copy(self)
        (here / "text.exe").write_text("text\n")
        (here / "empty.exe").write_bytes(b"")
        # A program beside a DLL of the name that it needs, which is text, or for 64-bit Windows.
        for folder in ("textdll", "dll64"):
            (here / folder).mkdir()
            shutil.copy(win32_program("HELPED_EXIT_STATUS", "helped_exit_status.exe"),
                        here / folder / "helped.exe")
        (here / "textdll/status_helper.dll").write_text("text\n")
        # A DLL under a name without ".exe", alone and beside a program of that name.
        shutil.copy(win32_program("STATUS_HELPER", "status_helper.dll"), here / "helper.dll")
        for folder in ("dllonly", "dllbeside"):
            (here / folder).mkdir()
            shutil.copy(here / "helper.dll", here / folder / "helper")
        shutil.copy(win32_program("EXIT_STATUS", "exit_status.exe"), here / "dllbeside/helper.exe")
        (here / "helper64.c").write_text("int status_of;\n")
        subprocess.run(["clang", "--target=x86_64-pc-windows-msvc", "-shared", "-fuse-ld=lld",
                        "-nostdlib", "-Wl,/noentry", "-o", here / "dll64/status_helper.dll",
                        here / "helper64.c"], check=True, timeout=60)
        # A program whose C runtime comes from API sets, which Wine resolves without files.
        shutil.copy(win32_program("API_SET_EXIT_STATUS", "api_set_exit_status.exe"),
                    here / "ucrt.exe")
        # A DLL named as a program, and a text with an extension of its own.
        shutil.copy(here / "helper.dll", here / "library.exe")
        (here / "notes.txt").write_text("text\n")
        # A text that stands in the working folder before a program of its name on WINEPATH.
        for folder in ("shadowed", "bin"):
            (here / folder).mkdir()
        (here / "shadowed/exits.exe").write_text("text\n")
        shutil.copy(win32_program("EXIT_STATUS", "exit_status.exe"), here / "bin/exits.exe")
        elsewhere = scratch_copy(self)
        no_dll = lambda folder: [
            f"run-win32: {here}/{folder}/status_helper.dll is not a 32-bit Windows DLL"]

        no_program = lambda name: [f"run-win32: {name} is not a 32-bit Windows program"]

        rows = ((["./text.exe"], here, "", 1, no_program("./text.exe")),
                (["./empty.exe", "3"], here, "", 1, no_program("./empty.exe")),
                (["text"], here, "", 1, no_program("text")),
                (["textdll/helped.exe", "3"], here, "", 53, no_dll("textdll")),
                (["dll64/helped.exe", "3"], here, "", 53, no_dll("dll64")),
                *((["./ucrt.exe", str(status)], here, "", status, []) for status in (1, 3, 53)),
                # Wine takes a file without ".exe" only for a program, and a DLL for none.
                (["./helper.dll", "3"], here, "", 1, no_program("./helper.dll")),
                (["./helper", "3"], here / "dllonly", "", 1, no_program("./helper")),
                (["helper", "3"], here / "dllonly", "", 1, no_program("helper")),
                (["helper", "3"], here / "dllbeside", "", 3, []),
                # A bare name with an extension leads to the first file of that name where Wine
                # looks, as its path does; without that file, the name does not exist.
                *(row for name in ("helper.dll", "library.exe", "text.exe", "notes.txt")
                  for row in (([name, "3"], here, "", 1, no_program(name)),
                              ([f"./{name}", "3"], here, "", 1, no_program(f"./{name}")),
                              ([name, "3"], elsewhere, str(here), 1, no_program(name)))),
                (["exits.exe", "3"], here / "shadowed", str(here / "bin"), 1,
                 no_program("exits.exe")),
                (["exits.exe", "1"], elsewhere, str(here / "bin"), 1, []),
                (["notes", "3"], here, "", 1, ["run-win32: notes does not exist"]),
                (["notes.txt", "3"], elsewhere, "", 1, ["run-win32: notes.txt does not exist"]))
        ran = self.run_rows([(command, cwd, winepath) for command, cwd, winepath, _, _ in rows])
        for (command, cwd, winepath, status, lines), done in zip(rows, ran):
            with self.subTest(command=command, cwd=cwd.name, winepath=winepath):
                self.assertEqual((done.returncode, script_lines(done)), (status, lines),
                                 done.stderr)
                self.assertNotIn("objdump", done.stderr)

    def test_no_line_gainsays_a_file_of_the_name_that_wine_ran_instead(self):
        here = scratch_copy(self)
        exits = win32_program("EXIT_STATUS", "exit_status.exe")
        # A file that is no program beside a program of its name with ".exe", which Wine runs.
        for name, no_program in (("x.y", "text"), ("t.exe", "text"), ("h.dll", "dll")):
            shutil.copy(exits, here / f"{name}.exe")
            if no_program == "text":
                (here / name).write_text("text\n")
            else:
                shutil.copy(win32_program("STATUS_HELPER", "status_helper.dll"), here / name)
        (here / "beside").mkdir()
        (here / "beside/status").write_text("text\n")
        shutil.copy(exits, here / "beside/status.exe")
        # Batch files, which Wine runs.
        (here / "batch").mkdir()
        for name in ("t.bat", "u.cmd"):
            (here / "batch" / name).write_text("@echo a line of its own\r\n@exit /b %1\r\n")
        # Its shell takes a program of the name with ".com", but none with ".pif" or ".scr".
        for folder, extensions in (("com", ("com",)), ("pif", ("pif", "scr"))):
            (here / folder).mkdir()
            (here / folder / "x.y").write_text("text\n")
            for extension in extensions:
                shutil.copy(exits, here / folder / f"x.y.{extension}")
        shutil.copy(exits, here / "com/v.com")
        # For a bare name, its shell looks anew from the working folder on, and runs the name with
        # ".com", ".bat" or ".cmd" from a folder before that of the text that Wine took, or with
        # ".com" from that one; not one from a later folder.
        (here / "first").mkdir()
        shutil.copy(exits, here / "first/v.com")
        (here / "first/x.y.bat").write_text("@exit /b %1\r\n")
        (here / "later").mkdir()
        for name in ("first/v.exe", "later/t.exe", "later/u.exe", "later/v.exe", "later/x.y"):
            (here / name).write_text("text\n")
        # Outside the working folder, Wine takes a name without an extension with ".exe" from any
        # folder before the name itself, and that from the first folder that holds it.
        for folder, names in (("bare", ("w", "z", "r")), ("progs", ("z", "s"))):
            (here / folder).mkdir()
            for name in names:
                shutil.copy(exits, here / folder / name)
        for name in ("bare/z", "bare/r", "progs/s.exe"):
            (here / name).write_text("text\n")
        (here / "progs/r.bat").write_text("@exit /b %1\r\n")
        both = f"{here / 'bare'};{here / 'progs'}"
        # A folder cmd.exe, at which Wine stops, and a folder cmd, which it passes over.
        for folder, name in (("stops", "cmd.exe"), ("passes", "cmd")):
            (here / folder / name).mkdir(parents=True)
        cmd = lambda status: ["/c", f"exit {status}"]
        ran = [((name, str(status)), cwd, "", status)
               for name, cwd in (("x.y", here), ("t.exe", here), ("h.dll", here),
                                 ("./status", here / "beside"), ("x.y", here / "com"),
                                 ("v", here / "com"),
                                 *((name, here / "batch") for name in BATCH_NAMES))
               for status in (3, 1, 53)]
        ran += [(("cmd", *cmd(status)), here / "passes", "", status) for status in (3, 1, 53)]
        ran += [((name, str(status)), cwd, winepath, status)
                for name, cwd, winepath in (
                    ("v", here, str(here / "com")), ("v", here / "first", ""),
                    ("t", here / "batch", str(here / "later")),
                    ("u", here / "batch", str(here / "later")),
                    ("x.y", here / "first", str(here / "later")),
                    ("v", here / "com", str(here / "later")),
                    ("w", here, str(here / "bare")), ("r", here, both))
                for status in (3, 1, 53)]
        folder = ["run-win32: cmd is a folder, not a program"]
        stopped = [(("cmd", *cmd(status)), cwd, winepath, 1, folder) for status in (3, 1, 53)
                   for cwd, winepath in ((here / "stops", ""), (here, str(here / "stops")))]
        not_run = [((name, str(status)), cwd, winepath, 1,
                    [f"run-win32: {name} is not a 32-bit Windows program"])
                   for name, cwd, winepath in (("x.y", here / "pif", ""),
                                               ("t", here / "later", str(here / "batch")),
                                               ("x.y", here / "later", str(here / "first")),
                                               ("z", here, both), ("s", here, str(here / "progs")))
                   for status in (3, 1, 53)]
        # A path leads to its own file alone: Wine adds no extension to it, nor does its shell.
        missing = [((name, "3"), cwd, "", 53, [f"run-win32: {name} does not exist"])
                   for name, cwd in (("./t", here / "batch"), ("./u", here / "batch"),
                                     ("batch/t", here), ("./v", here / "com"))]
        rows = [(*row, []) for row in ran] + stopped + not_run + missing
        done = self.run_rows([(command, cwd, winepath) for command, cwd, winepath, _, _ in rows])
        for (command, cwd, winepath, status, lines), run in zip(rows, done):
            with self.subTest(command=command, cwd=cwd.name, winepath=winepath):
                self.assertEqual((run.returncode, script_lines(run)), (status, lines), run.stderr)
                if command[0] in BATCH_NAMES and not lines:
                    self.assertIn("a line of its own", run.stdout)

    def test_names_and_arguments_reach_wine_as_under_a_utf8_locale(self):
        here = scratch_copy(self)
        shutil.copy(win32_program("EXIT_STATUS", "exit_status.exe"), here / "Grüße.exe")
        unset = {name: None for name in os.environ if name == "LANG" or name.startswith("LC_")}
        # The caller's locale, and what the program sees of it: a C or POSIX one, none, or one that
        # is not installed, for which glibc takes C, becomes C.UTF-8; any other is kept.
        utf8 = {"LC_CTYPE": "C.UTF-8"}
        cases = (({}, utf8),
                 ({"LANG": "C"}, {"LANG": "C", **utf8}),
                 ({"LANG": "POSIX"}, {"LANG": "POSIX", **utf8}),
                 ({"LANG": "C.UTF-8", "LC_CTYPE": "POSIX"}, {"LANG": "C.UTF-8", **utf8}),
                 ({"LC_ALL": "C"}, {"LC_ALL": "C.UTF-8"}),
                 ({"LC_ALL": "POSIX", "LANG": "C.UTF-8"}, {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}),
                 ({"LANG": "C.UTF-8"}, {"LANG": "C.UTF-8"}),
                 ({"LANG": "C.utf8"}, {"LANG": "C.utf8"}),
                 ({"LANG": "C.UTF8"}, {"LANG": "C.UTF8"}),
                 ({"LC_ALL": "C.UTF-8", "LANG": "C"}, {"LC_ALL": "C.UTF-8", "LANG": "C"}),
                 ({"LANG": "C.UTF-9"}, {"LANG": "C.UTF-9", **utf8}),
                 ({"LANG": "de_XX.UTF-8"}, {"LANG": "de_XX.UTF-8", **utf8}),
                 ({"LANG": "C.UTF-8", "LC_CTYPE": "de_XX.UTF-8"}, {"LANG": "C.UTF-8", **utf8}),
                 ({"LC_ALL": "en_XX.UTF-8"}, {"LC_ALL": "C.UTF-8"}),
                 ({"LC_ALL": "en_XX.UTF-8", "LC_CTYPE": "C.UTF-8"},
                  {"LC_ALL": "C.UTF-8", "LC_CTYPE": "C.UTF-8"}))

        def locale_of(done):
            pairs = (line.split("=", 1) for line in done.stdout.splitlines() if "=" in line)
            return {name: value for name, value in pairs
                    if name == "LANG" or name.startswith("LC_")}

        ran = self.run_rows([(["cmd", "/c", "set"], here, "", dict(unset, **caller))
                             for caller, _ in cases])
        for (caller, seen), done in zip(cases, ran):
            with self.subTest(caller=caller):
                self.assertEqual(locale_of(done), seen, done.stderr)

        # Under each, a name and an argument arrive whole; cmd writes to a pipe in the Windows code
        # page, 1252.
        umlauts = ((["./Grüße.exe", "7"], 7, ""), (["cmd", "/c", "echo", "Grüße"], 0,
                                                   "Gr\udcfc\udcdfe\n"))
        rows = [(caller, *command) for caller, _ in cases for command in umlauts]
        ran = self.run_rows([(command, here, "", dict(unset, **caller))
                             for caller, command, _, _ in rows])
        for (caller, command, status, output), done in zip(rows, ran):
            with self.subTest(caller=caller, command=command):
                self.assertEqual((done.returncode, done.stdout, script_lines(done)),
                                 (status, output, []), done.stderr)

    def test_a_name_with_a_character_that_windows_allows_in_no_name_is_named_so(self):
        here = scratch_copy(self)
        # Those characters, and their neighbours, which Windows allows.
        forbidden = ('"', "*", "<", ">", "?", "|", "\x01", "\t", "\x1f")
        allowed = ("!", "#", ")", "+", ";", "=", "@", "{", "}", " ", "\x7f")
        for mark in (*forbidden, *allowed):
            shutil.copy(win32_program("EXIT_STATUS", "exit_status.exe"), here / f"a{mark}b.exe")
        holds = lambda name: [f"run-win32: {name} holds a character that Windows allows in no name"]
        rows = [row for mark in forbidden for row in (
                    (f"./a{mark}b.exe", 53, holds(f"./a{mark}b.exe")),
                    (f"a{mark}b", 1, holds(f"a{mark}b")),
                    (f"./n{mark}x.exe", 53, holds(f"./n{mark}x.exe")))]
        rows += [row for mark in allowed for row in (
                     (f"./a{mark}b.exe", 3, []),
                     (f"./n{mark}x.exe", 53, [f"run-win32: ./n{mark}x.exe does not exist"]))]
        ran = self.run_rows([([program, "3"], here, "") for program, _, _ in rows])
        for (program, status, lines), done in zip(rows, ran):
            with self.subTest(program=program):
                self.assertEqual((done.returncode, script_lines(done)), (status, lines),
                                 done.stderr)

    def test_a_program_with_com_is_taken_before_one_with_exe_and_a_file_in_the_folder_is_named(
            self):
        here = scratch_copy(self)
        exits = win32_program("EXIT_STATUS", "exit_status.exe")
        helped = win32_program("HELPED_EXIT_STATUS", "helped_exit_status.exe")
        # In one folder, Wine runs foo.com before foo.exe; across folders, the first folder's.
        for folder, com, exe in (("ran", exits, helped), ("lacks", helped, exits),
                                 ("first", None, exits), ("later", helped, None)):
            (here / folder).mkdir()
            for extension, program in ((".com", com), (".exe", exe)):
                if program:
                    shutil.copy(program, here / folder / f"foo{extension}")
        (here / "plain").write_text("text\n")
        lacks = ["run-win32: foo cannot start; these DLLs are neither beside it nor in Wine's "
                 "system folder:", "  status_helper.dll, needed by foo.com"]
        rows = [(here / "ran", "", status, status, []) for status in (1, 3, 53)]
        rows += [(here / "first", str(here / "later"), status, status, []) for status in (1, 53)]
        rows += [(here / "lacks", "", 3, 53, lacks), (here / "later", str(here / "first"), 3, 53,
                                                      lacks)]
        ran = self.run_rows([(["foo", str(status)], cwd, winepath)
                             for cwd, winepath, status, _, _ in rows])
        for (cwd, winepath, status, ended, lines), done in zip(rows, ran):
            with self.subTest(cwd=cwd.name, winepath=winepath, status=status):
                self.assertEqual((done.returncode, script_lines(done)), (ended, lines),
                                 done.stderr)
        # A text that Wine passes over in the working folder, which the user sees there.
        done = run_win32("plain", "3", cwd=here)
        self.assertEqual((done.returncode, script_lines(done)),
                         (1, ["run-win32: plain is not a 32-bit Windows program"]), done.stderr)

    def test_a_signal_at_any_instant_of_its_first_60_ms_ends_the_run_by_it(self):
        kinds = [(signum, to_group) for signum in (signal.SIGINT, signal.SIGTERM)
                 for to_group in (False, True)]
        # On the warm Wine, and at a first preparation, which may say that it prepares Wine.
        for fresh, signum, to_group in [(False, *kind) for kind in kinds * 10] + [
                (True, *kind) for kind in kinds * 2]:
            delay = random.uniform(0, 0.06)
            with self.subTest(fresh=fresh, signum=signum, to_group=to_group, delay=delay):
                root = scratch_runner(self.addCleanup) if fresh else default_runner()
                started = start_win32("cmd", "/c", "exit 37", root=root, stdin=subprocess.DEVNULL)
                self.addCleanup(finish, started, root)
                time.sleep(delay)
                (os.killpg if to_group else os.kill)(started.pid, signum)
                _, stderr = started.communicate(timeout=seconds_left(60))
                said = [preparing(root)] if fresh and stderr else []
                self.assertEqual((started.returncode, stderr.splitlines()), (-signum, said))
                words = "" if fresh else "exit 37"
                self.assertTrue(wait_for(lambda: not wine_processes(root, words), 5),
                                wine_processes(root, words))

    def test_only_the_runners_own_words_reach_the_caller(self):
        slow = str(win32_program("SLOW_EXIT_STATUS", "slow_exit_status.exe"))
        here = scratch_folder(self.addCleanup)
        root = default_runner()

        # A program killed by a signal ends the run with 128 and its number, wherever standard
        # error leads.
        def killed(redirect):
            read, write = os.pipe()
            os.close(read)
            log = here / f"{len(redirect)}.log"
            try:
                started = subprocess.Popen(
                    ["sh", "-c", f'exec "$0" "$@" {redirect}', ROOT / "scripts/run-win32", slow,
                     "60", str(len(redirect))], stdout=subprocess.DEVNULL, stderr=write,
                    start_new_session=True, env=dict(os.environ, WIN32_RUNNER_DIR=str(root),
                                                     LOG=str(log)))
            finally:
                os.close(write)
            self.addCleanup(finish, started, root)
            words = f"slow_exit_status.exe 60 {len(redirect)}"
            if wait_for(lambda: wine_processes(root, words), seconds_left()):
                for pid in wine_processes(root, words):
                    os.kill(pid, signal.SIGKILL)
            return started.wait(seconds_left()), log.read_text() if log.exists() else None

        redirects = ('2>"$LOG"', "2>&-", "2>/dev/full", "")
        with concurrent.futures.ThreadPoolExecutor(len(redirects)) as pool:
            ran = list(pool.map(killed, redirects))
        self.assertEqual(ran, [(137, ""), (137, None), (137, None), (137, None)])

        # A runner folder that the user cannot write, and a home that is not there: a line that
        # names it and why, and no Wine.
        locked = scratch_folder(self.addCleanup) / "runner"
        locked.mkdir()
        (locked / "used").touch()
        command = [ROOT / "scripts/run-win32", "cmd", "/c", "exit 3"]
        if os.geteuid() == 0:
            command = [shutil.which("setpriv"), "--reuid=65534", "--regid=65534",
                       "--clear-groups", *command]
        else:
            locked.chmod(0o555)
            self.addCleanup(locked.chmod, 0o755)
        done = subprocess.run(command, capture_output=True, text=True, check=False, timeout=60,
                              env=dict(os.environ, WIN32_RUNNER_DIR=str(locked)))
        self.assertEqual((done.returncode, done.stderr),
                         (1, f"run-win32: {locked} cannot be used: Permission denied\n"))
        home = here / "nohome"
        environment = {name: None for name in ("WIN32_RUNNER_DIR", "XDG_CACHE_HOME")}
        done = run_win32("cmd", "/c", "exit 3", HOME=str(home), **environment)
        self.assertEqual((done.returncode, done.stderr), (1, (
            f"run-win32: {home}/.cache/tamodata-win32 cannot be made: the home folder {home} "
            "does not exist\n")))
        self.assertFalse(home.exists())
        self.assertEqual(wine_processes(locked), {})

        # A fault that the runner did not foresee: a mark of a prepared Wine that is a folder.
        broken = scratch_runner(self.addCleanup)
        (broken / "ready").mkdir()
        done = run_win32("cmd", "/c", "exit 3", WIN32_RUNNER_DIR=str(broken))
        self.assertEqual(done.returncode, 70, done.stderr)
        self.assertEqual(done.stderr.splitlines(), [
            preparing(broken), "run-win32: stopped by a fault of its own: IsADirectoryError: "
            f"[Errno 21] Is a directory: '{broken}/ready'"])

    def test_a_relative_runner_folder_is_taken_from_the_working_folder(self):
        cache = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
        root = Path(os.environ.get("WIN32_RUNNER_DIR") or Path(cache) / "tamodata-win32").absolute()
        rows = ((root.name, root.parent), (f"./{root.name}/", root.parent), (".", root))
        ran = self.run_rows([(["cmd", "/c", "exit 3"], cwd, "", {"WIN32_RUNNER_DIR": folder})
                             for folder, cwd in rows])
        for (folder, cwd), done in zip(rows, ran):
            with self.subTest(folder=folder):
                self.assertEqual((done.returncode, script_lines(done)), (3, []), done.stderr)

    def test_a_first_run_says_where_it_prepares_wine_and_when_it_tries_again(self):
        root = scratch_runner(self.addCleanup)
        StoppedTries(root, self.addCleanup)
        done = run_win32("cmd", "/c", "exit", WIN32_RUNNER_DIR=str(root))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(script_lines(done), [preparing(root)])
        # Each step that hung and was given up is said.
        for step in ("preparing", "starting"):
            self.assertIn(f"run-win32: {step} Wine was given up; trying again",
                          done.stderr.splitlines())
        done = run_win32("cmd", "/c", "exit", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (0, []), done.stderr)


# The steps of scripts/test that its test stubs, and the names that they write.
STUBBED = ("scripts/setup", "scripts/format", "scripts/test-package", "tools/cmake", "tools/ctest")
STUBS = {Path(name).name for name in STUBBED}


def run_timing_output(command, root, cwd=None):
    """Runs scripts/run-win32 with its Wine in `root`; gives what it did, and how many seconds its
    output stayed open after it ended."""
    started = start_win32(*command, root=root, cwd=cwd)
    ended = []
    waiter = threading.Thread(target=lambda: ended.append((started.wait(), time.monotonic())))
    waiter.start()
    try:
        output = started.communicate(timeout=seconds_left())
        closed = time.monotonic()
    except subprocess.TimeoutExpired:
        finish(started, root)
        raise
    finally:
        waiter.join(30)
    return subprocess.CompletedProcess(started.args, ended[0][0], *output), closed - ended[0][1]


def run_holding_pipe(command, root, fds=(3, 5, 63)):
    """Runs scripts/run-win32 with its Wine in `root`, as a caller that leaves the writing end of a
    pipe on each of `fds`; gives what it did, and how many seconds the pipe stayed open after it
    ended, or None where it stayed open 30 s."""
    read, write = os.pipe()
    # Above the fds given, so that none of them is the one that the caller closes.
    high = fcntl.fcntl(write, fcntl.F_DUPFD, 100)
    os.close(write)
    redirects = " ".join(f"{fd}>&{high}" for fd in fds)
    try:
        started = subprocess.Popen(
            ["bash", "-c", f'exec "$0" "$@" {redirects} {high}>&-', ROOT / "scripts/run-win32",
             *command], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            pass_fds=(high,), start_new_session=True,
            env=dict(os.environ, WIN32_RUNNER_DIR=str(root)))
    finally:
        os.close(high)
    try:
        try:
            output = started.communicate(timeout=seconds_left())
        except subprocess.TimeoutExpired:
            finish(started, root)
            raise
        ended = time.monotonic()
        # Nothing writes to the pipe, so it turns readable at its end.
        readable, _, _ = select.select([read], [], [], 30)
        lag = time.monotonic() - ended if readable and not os.read(read, 1) else None
    finally:
        os.close(read)
    return subprocess.CompletedProcess(started.args, started.returncode, *output), lag


class WineOfItsOwnTest(unittest.TestCase):
    """run-win32 with a Wine of each test's own, which it prepares in a scratch folder."""

    def prepared_runner(self, add_cleanup=None):
        """A scratch folder for run-win32's Wine, prepared by a first run."""
        root = scratch_runner(add_cleanup or self.addCleanup)
        done = run_win32("cmd", "/c", "exit", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (0, [preparing(root)]),
                         done.stderr)
        return root

    def test_an_interrupt_ends_each_step_with_what_it_started_and_the_next_run_finishes_it(self):
        root = scratch_runner(self.addCleanup)
        slow = str(win32_program("SLOW_EXIT_STATUS", "slow_exit_status.exe"))

        def of_wine(words, count=1):
            def found(started):
                pids = list(wine_processes(root, words))
                return pids if len(pids) >= count else []
            return found

        def waiting(started):
            return [started.pid] if waiting_for_lock(started.pid) else []

        def held_at(step):
            """A step that may be over too soon to be seen, held where it begins."""
            holding = StoppedTries(root, self.addCleanup, steps=(step,))
            return lambda started: sorted(holding.stopped) if holding.hung else []

        # Ctrl-C, which reaches the whole group, and INT or TERM to the script alone.
        ctrl_c, int_alone, term_alone = (signal.SIGINT, True), (signal.SIGINT, False), (
            signal.SIGTERM, False)

        def interrupt(step, kind, *command, stdin=subprocess.DEVNULL):
            """Runs the command until `step` gives the ids of the processes of the step that it
            waits for, then interrupts it as `kind` says; gives those ids, once they are gone, and
            what the run wrote to its standard output."""
            signum, to_group = kind
            started = start_win32(*command, root=root, stdin=stdin)
            self.addCleanup(finish, started, root)
            self.assertTrue(wait_for(lambda: step(started), seconds_left()),
                            f"{command} does not reach its step")
            pids = step(started)
            (os.killpg if to_group else os.kill)(started.pid, signum)
            try:
                stdout, stderr = started.communicate(timeout=10)
            except subprocess.TimeoutExpired:
                left = of_session(started.pid)
                self.fail(f"{command} goes on after {signum!r} at {pids}, with {left} and "
                          f"{wine_processes(root)}")
            self.assertEqual(started.returncode, -signum, stderr)
            self.assertTrue(wait_for(lambda: not set(pids) & set(wine_processes(root)), 5),
                            f"{command} leaves {pids} after {signum!r}")
            return stdout

        # Preparing Wine: the preparation ends with its Wine, and the next run prepares it again,
        # with Wine's own programs whatever the working folder holds.
        for kind in (ctrl_c, term_alone):
            interrupt(of_wine("system32\\wineboot.exe --init"), kind, "cmd", "/c", "exit")
            self.assertTrue(wait_for(lambda: not wine_processes(root), 5), wine_processes(root))
        here = scratch_folder(self.addCleanup)
        own_wine_programs(here)
        done = run_win32(slow, "0", "3", cwd=here, WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, done.stdout, script_lines(done)),
                         (3, "start\nend\n", [preparing(root)]), done.stderr)
        # Starting Wine: the start ends with the Wine that it started; after it, Wine starts as it
        # is from that working folder too.
        for kind in (ctrl_c, term_alone):
            end_wine(root)
            interrupt(held_at("system32\\cmd.exe /c exit"), kind, slow, "0", "7")
            self.assertTrue(wait_for(lambda: not wine_processes(root), 5), wine_processes(root))
        done = run_win32(slow, "0", "3", cwd=here, WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, done.stdout, script_lines(done)),
                         (3, "start\nend\n", []), done.stderr)
        # The program ends with all that it started, whatever it does with Ctrl-C: one that waits
        # for its standard input, and one that takes Ctrl-C as handled and has started a detached
        # copy of itself.
        read, write = os.pipe()
        self.addCleanup(os.close, write)
        with open(read) as held:
            interrupt(of_wine("/c set /p x="), ctrl_c, "cmd", "/c", "set /p x=", stdin=held)
        for kind in (ctrl_c, int_alone, term_alone):
            with self.subTest(kind=kind):
                self.assertEqual(interrupt(of_wine("slow_exit_status.exe 60 5", 2), kind, slow,
                                           "60", "5", "detached"), "start\n")
        # So does a program that ends by itself and leaves one running, which holds its output.
        done, lag = run_timing_output(("cmd", "/c", "start", Path(slow).name, "60", "5"), root,
                                      cwd=Path(slow).parent)
        self.assertEqual((done.returncode, script_lines(done)), (0, []), done.stderr)
        self.assertLess(lag, 2)
        self.assertTrue(wait_for(lambda: not wine_processes(root, "slow_exit_status"), 5),
                        wine_processes(root))
        # The lookup after a status of 1.
        for kind in (ctrl_c, term_alone):
            interrupt(held_at("system32\\winepath.exe -u -- "), kind, "cmd", "/c", "exit 1")
        # Waiting for another run's preparation.
        with open(root / "lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            for kind in (ctrl_c, int_alone, term_alone):
                interrupt(waiting, kind, "cmd", "/c", "exit")
        done = run_win32("cmd", "/c", "exit", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (0, []), done.stderr)

    def test_a_start_tried_again_leaves_another_runs_program_to_its_end(self):
        root = self.prepared_runner()
        slow = str(win32_program("SLOW_EXIT_STATUS", "slow_exit_status.exe"))
        # A program that runs well past the next run, even on a busy machine.
        program = start_win32(slow, "60", "5", root=root)
        self.addCleanup(finish, program, root)
        self.assertTrue(wait_for(lambda: wine_processes(root, "slow_exit_status"), seconds_left()))
        # Wine's services end, as in a crash, so the next run starts them, and its start hangs once;
        # the server goes on under the program.
        server = wine_processes(root, "wineserver")
        for pid in wine_processes(root, "services.exe"):
            os.kill(pid, signal.SIGKILL)
        StoppedTries(root, self.addCleanup)
        done = run_win32("cmd", "/c", "exit 3", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (3, []), done.stderr)
        self.assertEqual(wine_processes(root, "wineserver"), server)
        self.assertIn("run-win32: starting Wine was given up; trying again",
                      done.stderr.splitlines())
        stdout, stderr = program.communicate(timeout=seconds_left())
        self.assertEqual((program.returncode, stdout), (5, "start\nend\n"), stderr)

    def test_a_run_within_a_minute_of_the_last_finds_wine_as_it_was(self):
        root = self.prepared_runner()

        def server_and_services():
            return wine_processes(root, "wineserver", "services.exe")

        done = run_win32("cmd", "/c", "exit 3", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (3, []), done.stderr)
        warm = server_and_services()
        self.assertEqual(len(warm), 2, warm)
        for gap in (2, 20, 50):
            with self.subTest(gap=gap):
                time.sleep(gap)
                done = run_win32("cmd", "/c", "exit 3", WIN32_RUNNER_DIR=str(root))
                self.assertEqual((done.returncode, script_lines(done), server_and_services()),
                                 (3, [], warm), done.stderr)
        # A server whose last program ended a minute and a half ago is about to end, so the next
        # run ends it first and starts Wine anew, and no Wine process keeps the caller's output.
        for idle, same in ((80, True), (100, False)):
            with self.subTest(idle=idle):
                os.utime(root / "used", (time.time() - idle,) * 2)
                done, lag = run_timing_output(("cmd", "/c", "echo written"), root)
                self.assertEqual((done.returncode, done.stdout, script_lines(done)),
                                 (0, "written\n", []), done.stderr)
                self.assertEqual(server_and_services() == warm, same, server_and_services())
                self.assertLess(lag, 2)

    def test_no_wine_keeps_the_callers_output_path_or_folder(self):
        # The folder is ended with as at the end of a test.
        owner = unittest.TestCase()
        self.addCleanup(owner.doCleanups)
        root = self.prepared_runner(owner.addCleanup)

        # A server of the prefix that runs without Wine's services, as one that was left by another
        # run: the script's output closes when it ends, and holds only what the program wrote, and
        # what the emulator may write of it.
        end_wine(root)
        subprocess.run(["/usr/lib/wine/wineserver64", "-p10"], check=True, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, WINEPREFIX=str(root / "prefix")))
        done, lag = run_timing_output(("cmd", "/c", "echo written"), root)
        self.assertEqual((done.returncode, done.stdout, script_lines(done)), (0, "written\n", []),
                         done.stderr)
        self.assertLess(lag, 2)

        # A prefix that is gone, while the mark that it was prepared stays, is prepared again.
        end_wine(root)
        shutil.rmtree(root / "prefix")
        done = run_win32("cmd", "/c", "echo written", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, done.stdout, script_lines(done)),
                         (0, "written\n", [preparing(root)]), done.stderr)

        # Wine starts as it is, whatever WINEPATH the program is given; here, a cmd.exe that cannot
        # start for want of its DLL, which the program then is.
        end_wine(root)
        path = scratch_folder(self.addCleanup)
        shutil.copy(win32_program("HELPED_EXIT_STATUS", "helped_exit_status.exe"), path / "cmd.exe")
        done = run_win32("cmd", "/c", "exit 5", cwd=root, WINEPATH=str(path),
                         WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (53, [
            "run-win32: cmd cannot start; these DLLs are neither beside it nor in Wine's system "
            "folder:", "  status_helper.dll, needed by cmd.exe"]), done.stderr)

        # Once the test has ended, no Wine is left in its folder.
        owner.doCleanups()
        self.assertEqual((wine_processes(root), root.exists()), ({}, False))

    def test_no_process_that_outlives_a_run_holds_the_callers_descriptors(self):
        root = scratch_runner(self.addCleanup)
        # At a first preparation, on a warm Wine, and on one whose server the run starts.
        for case, lines in (("first", [preparing(root)]), ("warm", []), ("server ended", [])):
            with self.subTest(case=case):
                if case == "server ended":
                    end_wine(root)
                done, lag = run_holding_pipe(("cmd", "/c", "echo written& exit 3"), root)
                self.assertEqual((done.returncode, done.stdout, script_lines(done)),
                                 (3, "written\n", lines), done.stderr)
                self.assertIsNotNone(lag, wine_processes(root))
                self.assertLess(lag, 5)

    def test_wine_runs_natively_where_the_kernel_allows_and_under_the_emulator_when_asked(self):
        if not kernel_runs_32_bit():
            self.skipTest("the kernel starts no 32-bit processes, so Wine runs emulated alone")
        for emulate in (None, "1"):
            with self.subTest(emulate=emulate):
                root = scratch_runner(self.addCleanup)
                ran = []
                with SeenProcesses(root, is_emulated) as emulator:
                    for _ in range(2):
                        ran.append(run_win32("cmd", "/c", "exit 3", WIN32_RUNNER_DIR=str(root),
                                             WIN32_RUNNER_EMULATE=emulate))
                self.assertEqual([(done.returncode, script_lines(done)) for done in ran],
                                 [(3, [preparing(root)]), (3, [])], [ran[0].stderr])
                self.assertEqual(bool(emulator.seen), emulate == "1", emulator.seen)

    def test_a_folder_prepared_on_one_route_serves_the_other(self):
        if not kernel_runs_32_bit():
            self.skipTest("the kernel starts no 32-bit processes, so Wine runs emulated alone")
        # The other route starts the Wine of the first, or Wine anew once its server has ended,
        # and makes no prefix anew, as Wine would say in the log; the emulated route makes its
        # tree when it first comes.
        def prefixes_made(root):
            return (root / "start.log").read_text().count("created the configuration directory")

        for first, then in (("1", "0"), ("0", "1")):
            root = scratch_runner(self.addCleanup)
            done = run_win32("cmd", "/c", "exit 3", WIN32_RUNNER_DIR=str(root),
                             WIN32_RUNNER_EMULATE=first)
            self.assertEqual((done.returncode, script_lines(done)), (3, [preparing(root)]),
                             done.stderr)
            tree = [preparing(root)] if then == "1" else []
            for server, lines in (("running", tree), ("ended", [])):
                with self.subTest(first=first, then=then, server=server):
                    if server == "ended":
                        end_wine(root)
                    done = run_win32("cmd", "/c", "echo written& exit 4",
                                     WIN32_RUNNER_DIR=str(root), WIN32_RUNNER_EMULATE=then)
                    self.assertEqual((done.returncode, done.stdout, script_lines(done),
                                      prefixes_made(root)), (4, "written\n", lines, 1),
                                     done.stderr)

    def test_a_tree_that_is_not_whole_is_prepared_anew(self):
        if not emulated():
            self.skipTest("natively Wine runs as it is installed, without the tree of links")
        root = self.prepared_runner()
        wine, lib = "usr/lib/wine", "usr/lib/i386-linux-gnu/wine"
        unix, windows = f"{lib}/i386-unix", f"{lib}/i386-windows"

        def removed(part):
            path = root / part
            shutil.rmtree(path) if path.is_dir() and not path.is_symlink() else path.unlink()

        def changed(part):
            with open(root / part, "ab") as file:
                file.write(b"\0")

        # Each kind of path that the making makes: its folders, links and copies, removed, and a
        # copy that is no longer the installed file. The server of the prepared run still runs
        # for the first, and is ended for the others.
        rows = [("usr", removed, True), ("usr", removed, False)]
        rows += [(part, removed, False) for part in (
            f"{wine}/wine", f"{wine}/wine-preloader", f"{wine}/wine-preloader.static",
            f"{wine}/wineserver", "usr/share/wine", f"{unix}/ntdll.so", unix, windows,
            f"{windows}/kernel32.dll", f"{unix}/bcrypt.so")]
        rows += [(part, changed, False) for part in (f"{unix}/ntdll.so",
                                                     f"{wine}/wine-preloader.static")]
        for part, change, server_runs in rows:
            with self.subTest(part=part, change=change.__name__, server_runs=server_runs):
                self.assertTrue(wine_processes(root, "wineserver"))
                if not server_runs:
                    end_wine(root)
                change(part)
                done = run_win32("cmd", "/c", "echo written& exit 3", WIN32_RUNNER_DIR=str(root))
                self.assertEqual((done.returncode, done.stdout, script_lines(done)),
                                 (3, "written\n", [preparing(root)]), done.stderr)
                self.assertNotIn("given up", done.stderr)

    def test_an_interrupt_while_waiting_for_the_lock_ends_that_run_and_nothing_else(self):
        root = self.prepared_runner()
        # A caller that leaves /dev/null on fds 6 and 7, or a pipe on fd 6, to what it starts: two
        # runs, the first of which is interrupted, and a process of its own. Elsewhere, a process
        # with /dev/null on both.
        caller = ("{}\nset -m\nsleep 300 & own=$!\n"
                  '"$0" cmd /c "exit 3" & first=$!\n"$0" cmd /c "exit 4" & second=$!\n'
                  'echo "$first $second"\nwait "$first"; echo "first $?"\n'
                  'wait "$second"; echo "second $?"\n'
                  'kill -0 "$own" && echo "its own process lives"; kill "$own"\n')
        bystander = subprocess.Popen(["bash", "-c", "exec 6</dev/null 7</dev/null; exec sleep 300"],
                                     start_new_session=True)
        self.addCleanup(bystander.wait, 30)
        self.addCleanup(bystander.kill)

        marks = ("exec 6</dev/null 7</dev/null", "exec 6< <(:)")
        for mark, (signum, status) in ((mark, kind) for mark in marks for kind in (
                (signal.SIGTERM, 143), (signal.SIGINT, 130))):
            with self.subTest(mark=mark, signum=signum), open(root / "lock", "w") as lock:
                fcntl.flock(lock, fcntl.LOCK_EX)
                started = subprocess.Popen(
                    ["bash", "-c", caller.format(mark), ROOT / "scripts/run-win32"],
                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                    start_new_session=True, env=dict(os.environ, WIN32_RUNNER_DIR=str(root)))
                self.addCleanup(finish, started, root)
                self.addCleanup(end_session, started)
                lines = []
                reader = threading.Thread(target=lambda: lines.extend(started.stdout))
                reader.start()
                self.assertTrue(wait_for(lambda: lines, 30))
                first, second = map(int, lines[0].split())
                self.assertTrue(wait_for(lambda: waiting_for_lock(first) and waiting_for_lock(
                    second), 60), of_session(started.pid))
                os.kill(first, signum)
                self.assertTrue(wait_for(lambda: len(lines) > 1, 10), lines)
                self.assertEqual(lines[1], f"first {status}\n")
                self.assertEqual((started.poll(), bystander.poll(), waiting_for_lock(second)),
                                 (None, None, True))
                fcntl.flock(lock, fcntl.LOCK_UN)
                self.assertEqual(started.wait(seconds_left()), 0)
                reader.join(30)
                self.assertEqual(lines[2:], ["second 4\n", "its own process lives\n"])

    def test_a_line_that_cannot_be_written_costs_the_run_nothing(self):
        # Standard error closed, full, or a pipe whose reader has gone: a fresh folder is prepared
        # and the program runs, and on the prepared folder a name that is not there ends as Wine
        # ends it.
        commands = (("cmd", "/c", "echo written& exit 3"), ("./nosuch.exe", "3"), ("nosuch", "3"))

        def runs(redirect):
            root = scratch_runner(self.addCleanup)
            # A pipe of its own for each run, since a run's Wine may hold it a while.
            done = []
            for command in commands:
                read, write = os.pipe()
                os.close(read)
                try:
                    done.append(subprocess.run(
                        ["sh", "-c", f'exec "$0" "$@" {redirect}', ROOT / "scripts/run-win32",
                         *command], stdout=subprocess.PIPE, stderr=write, text=True, check=False,
                        timeout=seconds_left(), env=dict(os.environ, WIN32_RUNNER_DIR=str(root))))
                finally:
                    os.close(write)
            return root, done

        # The last is the pipe without a reader, which the caller leaves on standard error.
        redirects = ("2>&-", "2>/dev/full", "")
        with concurrent.futures.ThreadPoolExecutor(len(redirects)) as pool:
            ran = list(pool.map(runs, redirects))
        for redirect, (root, done) in zip(redirects, ran):
            with self.subTest(redirect=redirect):
                self.assertEqual([run.returncode for run in done], [3, 53, 1])
                self.assertEqual(done[0].stdout, "written\n")
                self.assertTrue((root / "ready").exists())

    def test_each_spelling_of_the_runner_folder_is_one_wine(self):
        root = self.prepared_runner()
        link = scratch_folder(self.addCleanup) / "runner"
        link.symlink_to(root)
        # On a Wine that a run by the absolute path has left warm, a run by any spelling takes no
        # step of Wine's start.
        done = run_win32("cmd", "/c", "exit 3", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (3, []), done.stderr)
        self.assertEqual(len(wine_processes(root, "wineserver", "services.exe")), 2)
        spellings = ((str(root), None), (f"./{root.name}/", root.parent),
                     (f"{root.name}//", root.parent), (str(link), None), (f"{link}/", None))
        for folder, cwd in spellings:
            with self.subTest(folder=folder), SeenProcesses(root, is_step,
                                                            started_by_runs=True) as steps:
                done = run_win32("cmd", "/c", "exit 3", cwd=cwd, WIN32_RUNNER_DIR=folder)
                self.assertEqual((done.returncode, script_lines(done)), (3, []), done.stderr)
                self.assertEqual(steps.seen, set())
        # The end of an idle Wine, by another spelling, ends every process of it.
        wine = wine_processes(root)
        os.utime(root / "used", (time.time() - 100,) * 2)
        done = run_win32("cmd", "/c", "exit 3", WIN32_RUNNER_DIR=str(link))
        self.assertEqual((done.returncode, script_lines(done)), (3, []), done.stderr)
        self.assertFalse(set(wine) & set(wine_processes(root)), wine_processes(root))

    def test_a_preparation_first_ends_the_wine_of_one_that_was_killed(self):
        root = scratch_runner(self.addCleanup)
        killed = start_win32("cmd", "/c", "exit", root=root)
        self.addCleanup(finish, killed, root)
        # Wine's preparation is under way, with its server, when its run is killed, and goes on
        # without it; the run would have marked it as done only once it had ended.
        self.assertTrue(wait_for(lambda: wine_processes(root, "wineboot.exe --init") and
                                 wine_processes(root, "wineserver"), seconds_left()))
        os.kill(killed.pid, signal.SIGKILL)
        killed.communicate(timeout=30)
        left = wine_processes(root)
        self.assertTrue(left)
        # The next run prepares Wine anew, and none of that Wine is left when it starts its own.
        started = start_win32("cmd", "/c", "exit 3", root=root)
        self.addCleanup(finish, started, root)

        def wine_of(run):
            return set(wine_processes(root)) & set(of_session(run.pid))

        self.assertTrue(wait_for(lambda: set(wine_processes(root, "wineboot.exe --init")) &
                                 wine_of(started), seconds_left()))
        self.assertFalse((set(left) | wine_of(killed)) & set(wine_processes(root)),
                         wine_processes(root))
        stdout, stderr = started.communicate(timeout=seconds_left())
        done = subprocess.CompletedProcess(started.args, started.returncode, stdout, stderr)
        self.assertEqual((done.returncode, script_lines(done)), (3, [preparing(root)]), stderr)


class HungStartTest(unittest.TestCase):
    """The start of a Wine of each test's own that hangs, or runs slowly."""

    def test_a_try_that_stands_still_is_given_up_within_seconds(self):
        root = scratch_runner(self.addCleanup)
        stopped = StoppedTries(root, self.addCleanup, steps=STEP_COMMANDS[:1])
        done = run_win32("cmd", "/c", "exit 3", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (3, [preparing(root)]),
                         done.stderr)
        self.assertEqual(done.stderr.splitlines().count(
            "run-win32: preparing Wine was given up; trying again"), 1, done.stderr)
        began, ended = stopped.hung[STEP_COMMANDS[0]]
        self.assertLess(ended - began, 45)

    def test_a_try_that_runs_slowly_is_not_given_up(self):
        root = scratch_runner(self.addCleanup)
        with Slowed(root, 7):
            done = run_win32("cmd", "/c", "exit 3", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (3, [preparing(root)]),
                         done.stderr)
        self.assertNotIn("given up", done.stderr)


def run_test_script(test, *presets, home):
    """Runs scripts/test with every step but run-win32 stubbed, for a user whose home is `home`, so
    that Wine is prepared where the README says, in ~/.cache/tamodata-win32."""
    folder = scratch_copy(test, "scripts/test", "scripts/run-win32")
    stub(folder, *STUBBED)
    # What the example printed on each platform, which the script compares.
    (folder / "build/package").mkdir(parents=True)
    for platform in ("linux", "win32"):
        (folder / f"build/package/{platform}.txt").write_text("")
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("WIN32_RUNNER_DIR", "XDG_CACHE_HOME")}
    return subprocess.run([folder / "scripts/test", *presets], capture_output=True, text=True,
                          check=False, timeout=seconds_left(),
                          env=dict(environment, HOME=str(home), PATH=path_with(folder / "tools")))


class TestScriptTest(unittest.TestCase):
    def test_the_linux_presets_leave_wine_alone(self):
        home = scratch_copy(self)
        done = run_test_script(self, "linux", "sanitize", home=home)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr.splitlines(), [
            "setup", "format", "cmake", "cmake", "ctest", "cmake", "cmake", "ctest",
            "test-package"])
        self.assertFalse((home / ".cache").exists())


class PreparingWineTest(unittest.TestCase):
    def test_the_windows_tests_say_that_wine_is_prepared_before_they_wait(self):
        # ctest keeps what its programs write to standard error, so the script prepares Wine first.
        build = ["cmake", "cmake", "ctest"]
        for first in (["win32"], []):
            with self.subTest(presets=first):
                home = scratch_copy(self)
                runner = home / ".cache/tamodata-win32"
                self.addCleanup(end_wine, runner)
                done = run_test_script(self, *first, home=home)
                self.assertEqual(done.returncode, 0, done.stderr)
                # The Windows tests come last, and the line stands just before them.
                steps = build * (len(first) or 3)
                self.assertEqual(script_lines(done, STUBS), [
                    "setup", "format", *steps[:-1], preparing(runner), "ctest", "test-package"])
                # Once it is prepared, nothing more is said.
                done = run_test_script(self, *first, home=home)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(script_lines(done, STUBS),
                                 ["setup", "format", *steps, "test-package"])


if __name__ == "__main__":
    # Started in the background by a shell, these tests would hand on an ignored Ctrl-C to the runs
    # that they interrupt, which could then not take it; a shell in a terminal does not.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    names = sys.argv[1:] or ["FormatTest", "SetupTest", "LintTest", "RunWin32UsageTest",
                             "StillnessTest", "ScriptLinesTest", "TestScriptTest"]
    unittest.main(argv=[sys.argv[0], *names])
