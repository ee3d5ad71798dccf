"""Checks the tax-office directory and writes it as constant C++ arrays."""

from common import tool
from compiler.directory import read_directory, write_directory

if __name__ == "__main__":
    tool.run(__doc__, lambda directory: write_directory(read_directory(directory)), "directory")
