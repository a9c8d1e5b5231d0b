"""Results of slow work, stored under the digest of their inputs and shared by all checkouts of a user."""
import hashlib
import os
from pathlib import Path

from .incremental import write


def cached(inputs, make):
    """The bytes that `make()` returns, which must depend only on the byte strings in `inputs`."""
    digest = hashlib.sha256()
    for data in inputs:
        digest.update(hashlib.sha256(data).digest())
    name = digest.hexdigest()
    home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    path = home / "morvask" / "pack" / name[:2] / name
    try:
        return path.read_bytes()
    except OSError:
        data = make()
    try:
        write(path, data)
    except OSError:
        pass  # A read-only home makes packing slower, not wrong.
    return data
