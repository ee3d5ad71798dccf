"""Links bad_alloc_caller.c, a caller for the MSVC ABI, against an installed win32 package with the
README's commands and runs it under Wine: the std::bad_alloc of an export must end the process
inside the call, with the C++ runtime's line on standard error, and no handler of the caller's may
see it.

    test_bad_alloc.py PREFIX FOLDER
"""

import os
import subprocess
import sys
from pathlib import Path

from test_import_library import TARGET, run

HERE = Path(__file__).resolve().parent
TERMINATE = "terminate called after throwing an instance of 'std::bad_alloc'"
IMPORTS = {
    "kernel32": ["ExitProcess@4", "GetModuleHandleA@4", "GetProcAddress@8", "GetStdHandle@4",
                 "VirtualProtect@16", "WriteFile@20"],
    # For the SEH handler.
    "msvcrt": ["_except_handler3"],
}


def link_caller(prefix, folder):
    objects = []
    for source in (HERE / "bad_alloc_caller.c", HERE.parent / "memory" / "ImportTable.c"):
        objects.append(folder / f"{source.stem}.obj")
        run("clang", TARGET, "-O2", "-ffreestanding", "-mno-stack-arg-probe",
            f"-I{prefix}/include", "-c", source, "-o", objects[-1])
    for dll, functions in IMPORTS.items():
        definition = folder / f"{dll}.def"
        definition.write_text(f"LIBRARY {dll}.dll\nEXPORTS\n" + "".join(
            f"  {function}\n" for function in functions))
        objects.append(folder / f"{dll}.lib")
        run("llvm-dlltool", "-m", "i386", "-k", "-d", definition, "-l", objects[-1])
    # Beside the package's DLLs.
    program = prefix / "bin" / "msvc_bad_alloc.exe"
    run("lld-link", "/safeseh", "/entry:start", "/nodefaultlib", "/subsystem:console",
        "/stack:0x100000,0x100000", f"/out:{program}", *objects[:2],
        prefix / "lib" / "tamodata.lib", *objects[2:])
    return program


def main(prefix, folder):
    prefix, folder = Path(prefix), Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    program = link_caller(prefix, folder)
    # At debug level the allocation that fails would be a log entry's, which the logger drops.
    done = subprocess.run([HERE.parent.parent / "scripts" / "run-win32", program], text=True,
                          capture_output=True, env=dict(os.environ, TAMO_LOG_LEVEL="warn"))
    print(done.stdout + done.stderr, end="")
    if done.returncode == 0 or TERMINATE not in done.stderr or done.stdout:
        print(f"{program.name} did not end inside the call (status {done.returncode})")
        return 1
    print(f"{program.name} ended inside the call with status {done.returncode}")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
