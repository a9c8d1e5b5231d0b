"""Finds pictures and texts that tables, layouts and texts name but that do not exist."""
import re

from .sources import fail_on, read_json

TEXT_KEY = re.compile(r"(f[cgy]?|vg?|u[cgy]|(fg|fy)[A-Z][A-Za-z]+|vPlaneDes\d_)\d+|f_act_\w+")
PICTURE = re.compile(r"[\w/.-]+\.(png|jpg)")
INLINE_PICTURE = re.compile(r"<img[^>]*\bsrc\s*=\s*'?([\w/.-]+\.png)")
# A table names its icons relative to one of these folders.
ICON_FOLDERS = ("images/icon/", "images/icon/aircraft/aircraftBaseAttributeIcon/", "images/")


def check(plan):
    def exists(picture, folders=()):
        if picture.startswith("res/"):
            return picture.removeprefix("res/") in plan.files
        return picture in plan.frames or any(folder + picture in plan.files for folder in folders)

    faults, keys = [], set()
    for path in (path for paths in plan.texts.values() for path in paths):
        entries = read_json(path)
        keys.update(entries)
        pictures = {name for _, text in _strings(entries) for name in INLINE_PICTURE.findall(text)}
        faults += [f'{path}: no picture "{name}"' for name in sorted(pictures) if not exists(name)]
    for path in plan.tables:
        for number, row in enumerate(_rows(path), 1):
            for _, value in _strings(row):
                if TEXT_KEY.fullmatch(value) and value not in keys:
                    faults.append(f'{path}: row {number}: no text "{value}"')
                elif PICTURE.fullmatch(value) and not exists(value, ICON_FOLDERS):
                    faults.append(f'{path}: row {number}: no picture "{value}"')
    for path in plan.layouts:
        for key, value in _strings(read_json(path)):
            if value and (key == "image" or PICTURE.fullmatch(value)) and not exists(value):
                faults.append(f'{path}: no picture "{value}"')
    fail_on(faults)


def _rows(path):
    table = read_json(path)
    return table if isinstance(table, list) else [table]


def _strings(value, key=None):
    """Yields (nearest key, string) for every string inside a JSON value."""
    if isinstance(value, str):
        yield key, value
    elif isinstance(value, dict):
        for name, item in value.items():
            yield from _strings(item, name)
    elif isinstance(value, list):
        for item in value:
            yield from _strings(item, key)
