#!/usr/bin/python3
"""Packs the content sources into the resource folder that the game reads (see docs/content.md)."""
import argparse
import sys
from pathlib import Path

from packer import PackError, pack


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("content", type=Path)
    parser.add_argument("res", type=Path)
    parser.add_argument("--strict", action="store_true",
                        help="also fail when a table, layout or text names something that is missing")
    arguments = parser.parse_args()
    try:
        pack(arguments.content, arguments.res, arguments.strict)
    except PackError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
