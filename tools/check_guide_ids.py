#!/usr/bin/python3
"""Fails when two of the guide's controls, or two of its milestones, share a number: each feature names its own in
its guide header under src/screens/common/guide, and a step tells them apart by number alone."""
import re
import sys
from pathlib import Path

GUIDE = Path(__file__).resolve().parent.parent / "src/screens/common/guide"
DECLARED = re.compile(r"inline constexpr\s+(Trigger|Milestone)\b(?:<(?:[^<>]|<[^<>]*>)*>)?\s+(\w+)\s*\{\s*(\d+)\s*\}")
ANY_ID = re.compile(r"inline constexpr\s+(?:Trigger|Milestone)\b")


def main():
    seen, faults = {}, []
    for header in sorted(GUIDE.glob("*.h")):
        text = header.read_text()
        found = DECLARED.findall(text)
        if len(found) != len(ANY_ID.findall(text)):
            faults.append(f"{header.name}: a control or milestone is not declared as NAME{{number}}")
        for kind, name, number in found:
            other = seen.setdefault((kind, int(number)), (header.name, name))
            if other != (header.name, name):
                faults.append(f"{header.name}: {kind} {name} takes number {number} of {other[1]} in {other[0]}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
