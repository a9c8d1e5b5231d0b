"""Reading source files, with errors that name them."""
import json
import os
from pathlib import Path


class PackError(Exception):
    """Faults in the content, one per line."""


def fail_on(faults):
    if faults:
        raise PackError("\n".join(faults))


def walk(folder, prefix=""):
    """Yields (path relative to `folder`, path) of every file below it, in a fixed order."""
    for entry in sorted(os.scandir(folder), key=lambda entry: entry.name):
        if entry.name.startswith(".") or entry.name.endswith(".md"):
            continue
        if entry.is_dir():
            yield from walk(entry.path, f"{prefix}{entry.name}/")
        else:
            yield prefix + entry.name, entry.path


def read_json(path):
    def unique(pairs):
        result = {}
        for key, value in pairs:
            if key in result:
                raise PackError(f'{path}: duplicate key "{key}"')
            result[key] = value
        return result

    try:
        return json.loads(Path(path).read_bytes(), object_pairs_hook=unique)
    except json.JSONDecodeError as error:
        raise PackError(f"{path}:{error.lineno}: {error.msg}") from error
    except UnicodeDecodeError as error:
        raise PackError(f"{path}: not UTF-8") from error


def json_bytes(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def is_whole_photo(frames):
    """A sheet of one photograph, {frame name: source}: it fills its texture, which stays the JPEG file it came as."""
    return len(frames) == 1 and next(iter(frames.values())).endswith(".jpg")
