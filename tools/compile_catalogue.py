"""Checks the source lists of a master data catalogue and writes them as constant C++ tables."""

from common import tool
from compiler.checks import read_catalogue
from compiler.tables import write_tables

if __name__ == "__main__":
    tool.run(__doc__, lambda lists: write_tables(read_catalogue(lists)), "lists")
