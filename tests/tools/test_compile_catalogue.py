"""Runs the catalogue compiler on a tiny catalogue, as it is and with one fault at a time."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]

MANY_LISTS = " ".join(f"L{i}" for i in range(52))

# List, line, column, new cell, part of the reason.
FAULTS = [
    ("fehlertexte", 1, "text", "wortlaut", "the columns must be code, formal, text"),
    ("fehlertexte", 2, "text", "a\tb", "4 cells, but the header has 3"),
    ("fehlertexte", 3, "code", "09", "the same code as in line 2"),
    ("fehlertexte", 2, "code", "2147483648", "code: '2147483648' is not a number"),
    ("fehlertexte", 2, "text", "½ Euro", "text: U+00BD is not in ISO 8859-15"),
    ("fehlertexte", 2, "text", "a\0b", "control character"),
    ("fehlertexte", 3, "text", "Gr\udcf6\udcdfe", "not UTF-8"),
    ("zeichenformate", 2, "schriftart", 21 * "ä", "schriftart: the text is longer than 20"),
    ("formulare", 2, "jahr", "2009", "not a number from 1998 to 2008"),
    ("formulare", 2, "vordruck", "Neu", "'Neu' is not a form"),
    ("formulare", 3, "sortId", "7", "the same jahr, sortId as in line 2"),
    ("bloecke", 2, "jahr", "2006", "formulare.tsv has no row 2006 ESt1A"),
    ("bloecke", 4, "oberBlockNr", "1020", "bloecke.tsv has no row 2008 N 1020"),
    ("bloecke", 4, "oberBlockNr", "1010", "circle"),
    ("bloecke", 5, "oberBlockNr", "1010", "block 1 must enclose itself"),
    ("blocktexte", 2, "vordruck", "ESt1A", "bloecke.tsv has no row 2008 ESt1A 1010"),
    ("blocktexte", 2, "zeile", "3", "block 1010 has no line 3"),
    ("blocktexte", 2, "vpeDfId", "2", "zeichenformate.tsv has no row 2"),
    ("felder", 2, "vordruck", "V", "formulare.tsv has no row 2008 V"),
    ("felder", 3, "blockNr", "1010", "bloecke.tsv has no row 2008 ESt1A 1010"),
    ("felder", 4, "feldkennung", "100002", "feldkennungen.tsv has no row 100002"),
    ("felder", 2, "vpeDfId", "2", "zeichenformate.tsv has no row 2"),
    ("felder", 2, "listen", MANY_LISTS, "more than 51 field lists"),
    ("feldtexte", 2, "jahr", "2007", "felder.tsv has no row 2007 200001"),
    ("feldtexte", 2, "vpeDfId", "2", "zeichenformate.tsv has no row 2"),
    ("kennzahlen", 2, "eingefKZ", "X", "eingefKZ: 'X' does not match"),
    ("kennzahlen", 2, "jahr", "2007", "felder.tsv has no row 2007 200001"),
    ("kennzahlen", 3, "feldkennung", "100001", "no key figure for copy 1"),
    ("kennzahlen", 3, "lfdNrVordruck", "3", "no key figures for copy 2"),
    ("finanzaemter", 3, "HauptBufaNr", "1041", "finanzaemter.tsv has no row 1041"),
]


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=False)


def replace_cell(path, line, column, cell):
    rows = [row.split("\t") for row in path.read_text("utf-8").splitlines()]
    rows[line - 1][rows[0].index(column)] = cell
    path.write_text("".join("\t".join(row) + "\n" for row in rows), "utf-8", "surrogateescape")


class CompileCatalogueTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.lists = Path(folder.name) / "lists"
        self.output = Path(folder.name) / "output"
        self.restore_lists()

    def restore_lists(self):
        shutil.copytree(HERE / "tiny_catalogue", self.lists, dirs_exist_ok=True)

    def compile_lists(self):
        tool = ROOT / "tools" / "compile_catalogue.py"
        return run(sys.executable, "-B", tool, self.lists, self.output)

    def compile_tables(self, *arguments):
        compiler = os.environ.get("CXX", "c++")
        options = ["-std=c++20", "-Wall", "-Wextra", "-Werror", f"-I{ROOT / 'source'}"]
        return run(compiler, *options, *self.output.glob("*.cpp"), *arguments)

    def assert_succeeds(self, result):
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_tables_hold_the_rows_of_the_lists(self):
        program = self.output / "check"
        self.assert_succeeds(self.compile_lists())
        self.assert_succeeds(self.compile_tables(HERE / "tiny_catalogue_check.cpp", "-o", program))
        self.assert_succeeds(run(program))

    def test_lists_may_be_empty(self):
        for path in self.lists.iterdir():
            path.write_bytes(path.read_bytes().splitlines()[0] + b"\r\n")
        self.assert_succeeds(self.compile_lists())
        self.assert_succeeds(self.compile_tables("-fsyntax-only"))

    def test_fault_is_refused_with_file_line_and_reason(self):
        for name, line, column, cell, reason in FAULTS:
            with self.subTest(name=name, column=column, reason=reason):
                path = self.lists / f"{name}.tsv"
                self.restore_lists()
                replace_cell(path, line, column, cell)
                result = self.compile_lists()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{path}:{line}: error: ", result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertFalse(self.output.exists())


if __name__ == "__main__":
    unittest.main()
