"""Runs the steps whose sources changed, and removes what no step makes any more."""
import hashlib
import json
import os
from pathlib import Path

from .sources import PackError, fail_on, json_bytes

MANIFEST = ".packed.json"
WORKERS = 4


def run(steps, res):
    before = _read_manifest(res)
    packer = _stamp(sorted(Path(__file__).parent.glob("*.py")))
    now, stale = {}, []
    for step in steps:
        stamp = packer + _stamp(step.sources)
        record = before.get(step.name)
        if record and record["stamp"] == stamp and all(os.path.exists(f"{res}/{f}") for f in record["files"]):
            now[step.name] = record
        else:
            stale.append((step, stamp))
    if not stale and now == before:
        return
    faults = _build(stale, res, now)
    for name in _files(before) - _files(now):
        (res / name).unlink(missing_ok=True)
    write(res / MANIFEST, json_bytes(now))
    fail_on(faults)


def write(path, data):
    """Replaces the file in one move, so that a running game or another build never reads half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.urandom(4).hex()}")
    draft.write_bytes(data)
    draft.replace(path)


def _build(stale, res, manifest):
    from concurrent.futures import ThreadPoolExecutor

    def build(step, stamp):
        try:
            files = step.build()
        except (PackError, OSError) as error:
            return str(error)
        for name, data in files.items():
            write(res / name, data)
        manifest[step.name] = {"stamp": stamp, "files": list(files)}
        return None

    with ThreadPoolExecutor(WORKERS) as pool:
        return [fault for fault in pool.map(lambda work: build(*work), stale) if fault]


def _files(manifest):
    return {name for record in manifest.values() for name in record["files"]}


def _stamp(paths):
    digest = hashlib.md5(usedforsecurity=False)
    for path in paths:
        try:
            status = os.stat(path)
        except OSError as error:
            raise PackError(f"{path}: {error.strerror}") from error
        digest.update(f"{path} {status.st_mtime_ns} {status.st_size}\n".encode())
    return digest.hexdigest()


def _read_manifest(res):
    try:
        return json.loads((res / MANIFEST).read_bytes())
    except (OSError, ValueError):
        return {}
