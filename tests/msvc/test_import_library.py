"""Checks the import library of an installed win32 package as a caller that builds for the MSVC
ABI sees it.

    test_import_library.py PREFIX FOLDER

tamodata.lib must import every C export of tamodata.dll, each under the symbol that clang gives
its declaration in the installed headers for that ABI, and nothing else. FOLDER takes what is built.
scripts/test-package then links and runs such a caller with the README's commands.
"""

import re
import subprocess
import sys
from pathlib import Path

TARGET = "--target=i686-pc-windows-msvc"


def run(*command, output="stdout", **options):
    """What the command writes to the output named; it must succeed."""
    done = subprocess.run(command, text=True, capture_output=True, **options)
    if done.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))} failed:\n{done.stdout}{done.stderr}")
    return getattr(done, output)


def c_exports(dll):
    """The names of the DLL's C exports; a stdcall one also has a twin with its suffix."""
    names = re.findall(r"^\s*Name: (\S+)$", run("llvm-readobj", "--coff-exports", dll), re.M)
    return sorted(name for name in names if not name.startswith("_Z") and "@" not in name)


def imported_symbols(files):
    """The import symbols that the object files or libraries define or, with -u, use."""
    words = (line.split() for line in run("llvm-nm", *files).splitlines())
    return {line[-1] for line in words if line and line[-1].startswith("__imp_")}


def standard_library_folders():
    """MinGW's C++ headers, with which clang reads the C++ headers in the MSVC ABI."""
    compiler = run("i686-w64-mingw32-g++-posix", "-E", "-x", "c++", "-", "-v", input="",
                   output="stderr")
    folders = compiler.split("search starts here:\n")[-1].split("End of search list.")[0].split()
    return [folder for folder in folders if "c++" in folder or folder.endswith("mingw32/include")]


def symbols_of_declarations(names, include, folder):
    """The import symbols that the headers' declarations of the names give in the MSVC ABI."""
    source = folder / "declarations.cpp"
    source.write_text(
        '#include "tamo/wrapper/foreign/tamodata_foreign.h"\n'
        '#include "tamo/wrapper/native/tamodata.h"\n\n'
        "extern const void* const kUsed[] = {\n"
        + "".join(f"    (const void*)&{name},\n" for name in names) + "};\n")
    # The C++ headers need a standard library, and MinGW's reads only in GNU mode. Neither changes
    # the names of C functions, whose arguments are of C types or references.
    system = [option for folder in standard_library_folders() for option in ("-isystem", folder)]
    run("clang++", TARGET, "-fgnuc-version=12", "-D_X86_", "-std=c++20", "-nostdinc++", *system,
        f"-I{include}", "-c", source, "-o", folder / "declarations.obj")
    return imported_symbols(["-u", folder / "declarations.obj"])


def main(prefix, folder):
    prefix, folder = Path(prefix), Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    names = c_exports(prefix / "bin" / "tamodata.dll")
    declared = symbols_of_declarations(names, prefix / "include", folder)
    imported = imported_symbols([prefix / "lib" / "tamodata.lib"])
    for symbol in sorted(declared - imported):
        print(f"tamodata.lib lacks {symbol}")
    for symbol in sorted(imported - declared):
        print(f"tamodata.lib has {symbol}, which no C export of the headers gives")
    print(f"tamodata.lib imports {len(imported)} symbols for the {len(names)} C exports")
    return 0 if declared == imported and len(declared) == len(names) else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
