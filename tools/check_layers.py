#!/usr/bin/python3
"""Fails when an include points up or across the layers (see docs/architecture.md)."""
import re
import sys
from pathlib import Path

STANDS_ON = {
    "base": [],
    "protocol": ["base"],
    "rules": ["protocol"],
    "platform": ["base"],
    "services": ["platform"],
    "engine": ["services"],
    "ui": ["engine"],
    "net": ["services", "protocol"],
    "game": ["net", "rules"],
    "screens": ["ui", "game"],
    "app": ["screens"],
    "devserver": ["rules"],
}
# Folders of screens/ that are no feature: every scene carries the log viewer.
SHARED_SCREENS = ("common", "log")
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def reach(layer):
    return {layer}.union(*map(reach, STANDS_ON[layer]))


def fault(source, included):
    """What is wrong when `source` includes `included`; both are path parts that start with a layer."""
    if included[0] not in STANDS_ON or ".." in included:
        return "an include starts with its layer's folder"
    if included[0] not in reach(source[0]):
        return f"{source[0]} does not stand on {included[0]}"
    if source[0] == included[0] == "screens" and included[1] not in (source[1], *SHARED_SCREENS):
        return "a screen reaches another feature only through screens/common"
    return None


def main():
    faults = []
    for path in [*Path("src").rglob("*.[hc]*"), *Path("tools/devserver").rglob("*.[hc]*")]:
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if reason := fault(path.parts[1:], included.split("/")):
                faults.append(f'{path}: error: #include "{included}": {reason}')
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
