#!/usr/bin/env python3
"""Reads everything that the fuzzing build compiles with Clang, as far as its front end goes, from the dev build's
compile commands: Clang and GCC take different views of parts of the standard library, and the fuzzing build is the
only one made with Clang. Nothing is generated, so this costs a fraction of that build.

    tools/clang_check.py [BUILD_FOLDER] [JOBS]      (build/dev and the number of processors by default)
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The libraries that the fuzzers link, and the fuzzers' own sources.
FUZZED = [f"morvask-{name}.dir" for name in
          ("base", "protocol", "rules", "platform", "services", "engine", "ui", "net", "game", "screens", "app")]
FUZZERS = "morvask-fuzz-replay.dir"
TOP = Path(__file__).resolve().parent.parent


def front_end_only(command: str, headers: Path) -> list[str]:
    """The same compile by Clang, without an object file. The headers that GCC takes precompiled are read as text from
    a copy, away from GCC's precompiled file beside them."""
    args, kept, skip = shlex.split(command), [], None
    for arg in args[1:]:
        if skip == "-include":
            copy = headers / hashlib.sha1(arg.encode()).hexdigest() / Path(arg).name
            if not copy.exists():
                copy.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(arg, copy)
            kept += ["-include", str(copy)]
            skip = None
        elif skip:
            skip = None
        elif arg in ("-o", "-include"):
            skip = arg
        elif arg != "-Winvalid-pch":
            kept.append(arg)
    return ["clang++", *kept, "-fsyntax-only"]


def main() -> int:
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else TOP / "build/dev"
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count() or 1
    entries = json.loads((build / "compile_commands.json").read_text())
    headers = Path(tempfile.mkdtemp(prefix="clang-check-"))
    checks = []
    for entry in entries:
        if any(f"CMakeFiles/{folder}/" in entry["command"] for folder in FUZZED):
            checks.append((entry["file"], entry["directory"], front_end_only(entry["command"], headers)))
        elif f"CMakeFiles/{FUZZERS}/" in entry["command"]:
            command = front_end_only(entry["command"], headers)
            checks.append((entry["file"], entry["directory"], command))
            # The fuzzer's entry, which only the fuzzing build compiles, read as the fuzzers' other sources are.
            entry_source = str(TOP / "tests/fuzz/fuzz_entry.cpp")
            checks.append((entry_source, entry["directory"], [a if a != entry["file"] else entry_source for a in command]))
    if not checks:
        print(f"{build}/compile_commands.json holds none of the fuzzed sources", file=sys.stderr)
        return 2

    def check(item):
        source, folder, command = item
        done = subprocess.run(command, cwd=folder, capture_output=True, text=True)
        return source, done.returncode, done.stderr

    start = time.monotonic()
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for source, status, errors in pool.map(check, checks):
            if status:
                failed += 1
                print(f"== Clang cannot compile {source}\n{errors}", file=sys.stderr)
    shutil.rmtree(headers, ignore_errors=True)
    print(f"Clang read {len(checks)} sources of the fuzzing build in {time.monotonic() - start:.0f} s"
          f"{f': {failed} failed' if failed else ''}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
