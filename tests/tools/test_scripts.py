"""Runs the scripts as a user meets them: beside a client of the user's own, without root or sudo,
and on a program that is not there. Each works on a copy of the script in a folder of its own.

    test_scripts.py [TEST ...]    RunWin32Test, WineOfItsOwnTest and PreparingWineTest need Wine,
                                  and run only when named; the first two also need the win32
                                  preset built.
"""

import concurrent.futures
import contextlib
import fcntl
import os
import re
import shutil
import signal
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
    folder = Path(tempfile.mkdtemp())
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


def hanging_wine(add_cleanup):
    """A folder for the front of PATH whose `timeout` gives up at once the first start of each Wine
    command in each prefix, its first preparation and its first start, as when it hangs. Each such
    give-up leaves a step one attempt fewer, so only the tests of run-win32 take it, where Wine is
    prepared once. It is removed through `add_cleanup`."""
    tools = scratch_folder(add_cleanup)
    (tools / "timeout").write_text(
        "#!/bin/sh\n"
        'case $3 in */wine-preloader)\n'
        f'  mark="{tools}/$(printf "%s %s" "$WINEPREFIX" "$5" | cksum | cut -d" " -f1)"\n'
        '  [ -e "$mark" ] || { : >"$mark"; exit 137; } ;;\n'
        "esac\n"
        f'exec {shutil.which("timeout")} "$@"\n')
    (tools / "timeout").chmod(0o755)
    return tools


# CTest stops a test of Wine after this many seconds, and the test stops what it runs a minute
# before, so that it says which run did not end.
DEADLINE = time.monotonic() + int(os.environ.get("WINE_TEST_SECONDS", 1800)) - 60


def seconds_left(most):
    """Seconds to wait for a run: `most`, or what is left before the deadline if that is less."""
    return max(1, min(most, DEADLINE - time.monotonic()))


def run_win32(*command, cwd=None, **environment):
    """Runs scripts/run-win32 with the environment changed as given, None removing a variable; one
    that does not end within 15 minutes ends with status None. With each step of Wine's start tried
    three times, preparing and starting Wine take 12 at the most. Bytes that are not UTF-8 stand
    for themselves, as surrogates."""
    environment = {name: value for name, value in dict(os.environ, **environment).items()
                   if value is not None}
    try:
        return subprocess.run([ROOT / "scripts/run-win32", *command], cwd=cwd, capture_output=True,
                              text=True, errors="surrogateescape", check=False, env=environment,
                              timeout=seconds_left(900))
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


def wine_processes(root):
    """The processes of the Wine that run-win32 keeps in `root`, its server among them."""
    mark = f"WINEPREFIX={root}/prefix".encode()
    return processes(lambda entry: mark in (entry / "environ").read_bytes().split(b"\0"))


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


def start_win32(*command, root, **options):
    """Starts scripts/run-win32 with its Wine in `root`, in a process group of its own, as a shell
    starts a command."""
    return subprocess.Popen([ROOT / "scripts/run-win32", *command], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, start_new_session=True,
                            env=dict(os.environ, WIN32_RUNNER_DIR=str(root)), **options)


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


class RunWin32Test(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.path = path_with(hanging_wine(cls.addClassCleanup))
        # Prepared and started here, Wine says nothing more to the rows, but for a step that hangs.
        done = run_win32("cmd", "/c", "exit", PATH=cls.path)
        if done.returncode != 0:
            raise RuntimeError(f"Wine does not start: {done.stderr}")

    def run_rows(self, rows):
        """Runs each row, a command with its working folder, WINEPATH and any other variables, at
        once with the others, and gives what each did, in their order."""
        def run(command, cwd, winepath, environment=None):
            return run_win32(*command, cwd=cwd, WINEPATH=winepath, PATH=self.path,
                             **(environment or {}))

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
            ("C:\\windows\\cmd.exe", here, ""))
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
        (here / "helper64.c").write_text("int status_of;\n")
        subprocess.run(["clang", "--target=x86_64-pc-windows-msvc", "-shared", "-fuse-ld=lld",
                        "-nostdlib", "-Wl,/noentry", "-o", here / "dll64/status_helper.dll",
                        here / "helper64.c"], check=True)
        # A program whose C runtime comes from API sets, which Wine resolves without files.
        shutil.copy(win32_program("API_SET_EXIT_STATUS", "api_set_exit_status.exe"),
                    here / "ucrt.exe")
        no_dll = lambda folder: [
            f"run-win32: {here}/{folder}/status_helper.dll is not a 32-bit Windows DLL"]

        rows = ((["./text.exe"], 1, ["run-win32: ./text.exe is not a 32-bit Windows program"]),
                (["./empty.exe", "3"], 1,
                 ["run-win32: ./empty.exe is not a 32-bit Windows program"]),
                (["text"], 1, ["run-win32: text is not a 32-bit Windows program"]),
                (["textdll/helped.exe", "3"], 53, no_dll("textdll")),
                (["dll64/helped.exe", "3"], 53, no_dll("dll64")),
                *((["./ucrt.exe", str(status)], status, []) for status in (1, 3, 53)))
        ran = self.run_rows([(command, here, "") for command, _, _ in rows])
        for (command, status, lines), done in zip(rows, ran):
            with self.subTest(command=command):
                self.assertEqual((done.returncode, script_lines(done)), (status, lines),
                                 done.stderr)
                self.assertNotIn("objdump", done.stderr)

    def test_names_and_arguments_reach_wine_as_under_a_utf8_locale(self):
        here = scratch_copy(self)
        shutil.copy(win32_program("EXIT_STATUS", "exit_status.exe"), here / "Grüße.exe")
        unset = {name: None for name in os.environ if name == "LANG" or name.startswith("LC_")}
        # The caller's locale, and what the program sees of it: a C or POSIX one, or none, becomes
        # C.UTF-8; any other is kept. Each but the last is installed.
        utf8 = {"LC_CTYPE": "C.UTF-8"}
        cases = (({}, utf8),
                 ({"LANG": "C"}, {"LANG": "C", **utf8}),
                 ({"LANG": "POSIX"}, {"LANG": "POSIX", **utf8}),
                 ({"LANG": "C.UTF-8", "LC_CTYPE": "POSIX"}, {"LANG": "C.UTF-8", **utf8}),
                 ({"LC_ALL": "C"}, {"LC_ALL": "C.UTF-8"}),
                 ({"LC_ALL": "POSIX", "LANG": "C.UTF-8"}, {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}),
                 ({"LANG": "C.UTF-8"}, {"LANG": "C.UTF-8"}),
                 ({"LANG": "C.utf8"}, {"LANG": "C.utf8"}),
                 ({"LC_ALL": "C.UTF-8", "LANG": "C"}, {"LC_ALL": "C.UTF-8", "LANG": "C"}),
                 ({"LANG": "de_DE.ISO-8859-1"}, {"LANG": "de_DE.ISO-8859-1"}))

        def locale_of(done):
            pairs = (line.split("=", 1) for line in done.stdout.splitlines() if "=" in line)
            return {name: value for name, value in pairs
                    if name == "LANG" or name.startswith("LC_")}

        ran = self.run_rows([(["cmd", "/c", "set"], here, "", dict(unset, **caller))
                             for caller, _ in cases])
        for (caller, seen), done in zip(cases, ran):
            with self.subTest(caller=caller):
                self.assertEqual(locale_of(done), seen, done.stderr)

        # Under each installed one, a name and an argument arrive whole; cmd writes to a pipe in
        # the Windows code page, 1252.
        umlauts = ((["./Grüße.exe", "7"], 7, ""), (["cmd", "/c", "echo", "Grüße"], 0,
                                                   "Gr\udcfc\udcdfe\n"))
        rows = [(caller, *command) for caller, _ in cases[:-1] for command in umlauts]
        ran = self.run_rows([(command, here, "", dict(unset, **caller))
                             for caller, command, _, _ in rows])
        for (caller, command, status, output), done in zip(rows, ran):
            with self.subTest(caller=caller, command=command):
                self.assertEqual((done.returncode, done.stdout, script_lines(done)),
                                 (status, output, []), done.stderr)

    def test_a_first_run_says_where_it_prepares_wine_and_when_it_tries_again(self):
        root = scratch_runner(self.addCleanup)
        done = run_win32("cmd", "/c", "exit", WIN32_RUNNER_DIR=str(root), PATH=self.path)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(script_lines(done), [preparing(root)])
        # Each step that the time limit gave up is said, whatever else hung.
        for step in ("preparing", "starting"):
            self.assertIn(f"run-win32: {step} Wine was given up; trying again",
                          done.stderr.splitlines())
        done = run_win32("cmd", "/c", "exit", WIN32_RUNNER_DIR=str(root), PATH=self.path)
        self.assertEqual((done.returncode, script_lines(done)), (0, []), done.stderr)


# The steps of scripts/test that its test stubs, and the names that they write.
STUBBED = ("scripts/setup", "scripts/format", "scripts/test-package", "tools/cmake", "tools/ctest")
STUBS = {Path(name).name for name in STUBBED}


class WineOfItsOwnTest(unittest.TestCase):
    """run-win32 with a Wine of each test's own, which it prepares in a scratch folder."""

    def test_ctrl_c_ends_each_step_with_its_wine_and_the_next_run_finishes_it(self):
        root = scratch_runner(self.addCleanup)

        def of_wine(words):
            return lambda started: [pid for pid, line in wine_processes(root).items()
                                    if words in line]

        def of_script(words):
            return lambda started: [pid for pid, line in processes(
                lambda entry: os.getpgid(int(entry.name)) == started.pid).items() if words in line]

        def interrupt(step, *command, stdin=subprocess.DEVNULL):
            """Runs the command until `step` gives the ids of the processes of the step that it
            waits for, then sends Ctrl-C; gives those ids."""
            started = start_win32(*command, root=root, stdin=stdin)
            self.addCleanup(started.communicate)
            self.addCleanup(started.kill)
            self.assertTrue(wait_for(lambda: step(started), seconds_left(300)),
                            f"{command} does not reach its step")
            pids = step(started)
            os.killpg(started.pid, signal.SIGINT)
            try:
                _, stderr = started.communicate(timeout=10)
            except subprocess.TimeoutExpired:
                self.fail(f"{command} goes on after Ctrl-C at {pids}")
            self.assertEqual(started.returncode, -signal.SIGINT, stderr)
            return pids

        # Preparing Wine: the preparation ends with its Wine, and the next run prepares it again.
        interrupt(of_wine(" wineboot --init"), "cmd", "/c", "exit")
        self.assertTrue(wait_for(lambda: not wine_processes(root), 5), wine_processes(root))
        done = run_win32("cmd", "/c", "exit", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (0, [preparing(root)]),
                         done.stderr)
        # Starting Wine: the start ends with the Wine that it started.
        end_wine(root)
        interrupt(of_wine(" cmd /c exit"), str(win32_program("EXIT_STATUS", "exit_status.exe")),
                  "7")
        self.assertTrue(wait_for(lambda: not wine_processes(root), 5), wine_processes(root))
        # The program, which waits for its standard input, and the lookup after a status of 1 end
        # with it.
        read, write = os.pipe()
        self.addCleanup(os.close, write)
        with open(read) as held:
            program = interrupt(of_wine(" cmd /c set /p x="), "cmd", "/c", "set /p x=",
                                stdin=held)
        lookup = interrupt(of_wine(" winepath -u -- "), "cmd", "/c", "exit 1")
        for pids in (program, lookup):
            self.assertTrue(wait_for(lambda: not set(pids) & set(wine_processes(root)), 5))
        # Waiting for another run's preparation.
        with open(root / "lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            interrupt(of_script("flock 9"), "cmd", "/c", "exit")
        done = run_win32("cmd", "/c", "exit", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (0, []), done.stderr)

    def test_no_wine_keeps_the_callers_output_path_or_folder(self):
        # The folder is ended with as at the end of a test.
        owner = unittest.TestCase()
        self.addCleanup(owner.doCleanups)
        root = scratch_runner(owner.addCleanup)
        done = run_win32("cmd", "/c", "exit", WIN32_RUNNER_DIR=str(root))
        self.assertEqual((done.returncode, script_lines(done)), (0, [preparing(root)]),
                         done.stderr)

        # A server of the prefix that runs without Wine's services, as one that is about to end or
        # was left by another run: the script's output closes when it ends, and holds only what
        # the program wrote, and what the emulator may write of it.
        end_wine(root)
        subprocess.run([root / "usr/lib/wine/wineserver", "-p10"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, WINEPREFIX=str(root / "prefix")))
        ended = []
        with start_win32("cmd", "/c", "echo written", root=root) as started:
            waiter = threading.Thread(
                target=lambda: ended.append((started.wait(), time.monotonic())))
            waiter.start()
            output = started.stdout.read(), started.stderr.read()
            closed = time.monotonic()
            waiter.join()
        done = subprocess.CompletedProcess(started.args, ended[0][0], *output)
        self.assertEqual((done.returncode, done.stdout, script_lines(done)), (0, "written\n", []),
                         done.stderr)
        self.assertLess(closed - ended[0][1], 2)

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
                          check=False, timeout=seconds_left(900),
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
    names = sys.argv[1:] or ["FormatTest", "SetupTest", "LintTest", "RunWin32UsageTest",
                             "ScriptLinesTest", "TestScriptTest"]
    unittest.main(argv=[sys.argv[0], *names])
