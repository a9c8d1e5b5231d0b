#!/usr/bin/python3
"""Re-renders the pictures under content/art whose recipe or model changed.

Each module of recipes/ is one family and yields its pictures from `jobs()` (see kit/jobs.py).
"""
import argparse
import importlib
import json
import re
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from kit.contact import contact_sheet
from kit.jobs import ART

HERE = Path(__file__).resolve().parent


def render_family(family, options):
    """Renders what is out of date and returns the paths of the family's selected pictures."""
    jobs = list(importlib.import_module(f"recipes.{family}").jobs())
    stamp_file = HERE / "stamps" / f"{family}.json"
    stamps = json.loads(stamp_file.read_text()) if stamp_file.exists() else {}
    for dropped in stamps.keys() - {job.output for job in jobs}:
        (ART / dropped).unlink(missing_ok=True)
        del stamps[dropped]

    def render(job):
        path, stamp = ART / job.output, job.stamp()
        if options.force or stamps.get(job.output) != stamp or not path.exists():
            path.parent.mkdir(parents=True, exist_ok=True)
            job.render(path)
            stamps[job.output] = stamp
            if options.verbose:
                print(job.output, flush=True)
        return path

    try:
        with ThreadPoolExecutor(options.jobs) as pool:
            return list(pool.map(render, (job for job in jobs if re.search(options.only, job.output))))
    finally:
        stamp_file.parent.mkdir(exist_ok=True)
        stamp_file.write_text(json.dumps(stamps, indent=0, sort_keys=True) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("families", nargs="*", help="modules of recipes/ (default: all)")
    parser.add_argument("--only", default="", metavar="REGEX", help="only the outputs that match")
    parser.add_argument("--force", action="store_true", help="render even what is up to date")
    parser.add_argument("--contact", type=Path, metavar="PNG", help="also draw the selected pictures on one page")
    parser.add_argument("--jobs", type=int, default=1, help="pictures rendered at once")
    parser.add_argument("--verbose", action="store_true", help="name each picture rendered")
    options = parser.parse_args()
    families = options.families or sorted(path.stem for path in (HERE / "recipes").glob("*.py"))
    paths = [path for family in families for path in render_family(family, options)]
    if options.contact:
        contact_sheet(paths).save(options.contact)


if __name__ == "__main__":
    main()
