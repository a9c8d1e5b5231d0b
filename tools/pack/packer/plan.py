"""Sorts the source files into steps. Planning opens no file, which keeps an idle run fast."""
import os
from collections import defaultdict, namedtuple
from functools import partial
from pathlib import Path

from . import texts
from .sources import PackError, fail_on, is_whole_photo, json_bytes, read_json, walk

# `build()` returns {path under res: bytes} and depends on nothing but the files in `sources`.
Step = namedtuple("Step", "name sources build")

COPIED_FOLDERS = {"tables": "data", "layouts": "uiJson640X960"}
FRAME_TYPES = (".png", ".jpg")
PRELOAD_LIST = "data/preload.json"


def _pictures():
    """Imported on demand: loading the imaging library costs more than a whole idle run."""
    from . import pictures
    return pictures


def _copy(path, target):
    if path.endswith(".json"):
        read_json(path)
    return {target: Path(path).read_bytes()}


def _join_lists(paths, target):
    return {target: json_bytes([item for path in sorted(paths) for item in read_json(path)])}


class Plan:
    """The steps for one content folder, and what the reference check needs to know of it."""

    def __init__(self, content):
        self.steps = []
        self.files = {}  # path under res -> its source
        self.frames = {}  # frame name -> its source
        self.tables = []
        self.layouts = []
        self.texts = defaultdict(list)  # language table -> its sources
        self._sheets = defaultdict(dict)
        self._preloads = []
        self._faults = []
        for name, path in walk(content):
            self._sort(name, path)
        self._add_sheets()
        text_files = [path for paths in self.texts.values() for path in paths]
        self.steps.append(Step("texts", text_files, partial(texts.build, self.texts)))
        self.steps.append(Step(PRELOAD_LIST, self._preloads, partial(_join_lists, self._preloads, PRELOAD_LIST)))
        fail_on(self._faults)

    def _sort(self, name, path):
        top, _, rest = name.partition("/")
        if top == "art":
            self._sort_art(rest, path)
        elif top == "preload":
            self._preloads.append(path)
        elif top == "text":
            self.texts[rest.partition("/")[0]].append(path)
        else:
            target = f"{COPIED_FOLDERS[top]}/{rest}" if top in COPIED_FOLDERS else name
            self._add(target, [path], partial(_copy, path, target))
            if top == "tables":
                self.tables.append(path)
            elif top == "layouts":
                self.layouts.append(path)

    def _sort_art(self, name, path):
        kind, _, rest = name.partition("/")
        stem, extension = os.path.splitext(rest)
        if kind == "images" and extension == ".svg":
            target = f"images/{stem}.png"
            self._add(target, [path], lambda: {target: _pictures().png(path)})
        elif kind == "images":
            self._add(f"images/{rest}", [path], partial(_copy, path, f"images/{rest}"))
        elif kind == "sheets":
            sheet, _, frame = (stem if extension == ".svg" else rest).rpartition("/")
            if extension == ".svg" and not frame.endswith(FRAME_TYPES):
                frame += ".png"
            if not sheet or not frame.endswith(FRAME_TYPES):
                raise PackError(f"{path}: a frame is a PNG, JPEG or SVG file in its sheet's folder")
            self._claim(self.frames, frame, path)
            self._sheets[f"images/{sheet}"][frame] = path
        elif kind == "fonts" and rest.endswith("/font.json"):
            font = "images/" + os.path.dirname(rest)
            glyph = os.path.join(os.path.dirname(path), "glyph.svg")
            self._claim(self.files, f"{font}.png", path)
            self._add(f"{font}.fnt", [path, glyph], lambda: _pictures().font(font, path, glyph))

    def _add_sheets(self):
        index = {}
        for sheet, frames in self._sheets.items():
            paths = list(frames.values())
            texture = ".jpg" if is_whole_photo(frames) else ".png"
            self._claim(self.files, f"{sheet}{texture}", os.path.dirname(paths[0]))
            self._add(f"{sheet}.plist", paths, lambda s=sheet, f=frames: _pictures().sheet(s, f))
            index.update(dict.fromkeys(frames, f"res/{sheet}.plist"))
        target = "images/frames.json"
        self.steps.append(Step(target, list(self.frames.values()), lambda: {target: json_bytes(index)}))

    def _add(self, target, sources, build):
        self._claim(self.files, target, sources[0])
        self.steps.append(Step(target, sources, build))

    def _claim(self, names, name, path):
        if name in names:
            self._faults.append(f'{path}: duplicate "{name}", also made from {names[name]}')
        names[name] = path
