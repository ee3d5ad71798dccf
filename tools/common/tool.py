"""The command line that all tools share."""

import argparse
import sys
from pathlib import Path

from common.lists import ListError


def run(description, produce, *inputs):
    """Writes the files {name: content} that produce() makes of the named input folders.

    Nothing is written unless all of them could be made.
    """
    parser = argparse.ArgumentParser(description=description)
    for name in (*inputs, "output"):
        parser.add_argument(name, type=Path, help="a folder")
    arguments = vars(parser.parse_args())
    output = arguments.pop("output")
    try:
        files = produce(**arguments)
    except ListError as error:
        sys.exit(str(error))
    output.mkdir(parents=True, exist_ok=True)
    for name, content in files.items():
        (output / name).write_bytes(content.encode("utf-8"))
