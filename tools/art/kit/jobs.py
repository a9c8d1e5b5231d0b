"""The kinds of picture that a recipe yields. An `output` is a path under content/art."""
import functools
import hashlib
import inspect
import io
import re
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

ART = Path(__file__).resolve().parents[3] / "content" / "art"
MODELS = ART / "models"
INCLUDE = re.compile(r'#include\s+"([^"]+)"')


class Svg:
    """A generated text file: SVG, which the packer rasterises, or the settings beside it."""

    def __init__(self, output, text):
        self.output, self.text = output, text

    def stamp(self):
        return _digest(self.text)

    def render(self, path):
        path.write_text(self.text + "\n", encoding="utf-8")


class Computed:
    """The PIL image that `draw(*arguments)` returns; made anew when the file that defines `draw` changes."""

    def __init__(self, output, draw, *arguments, palette=True):
        self.output, self.draw, self.arguments, self.palette = output, draw, arguments, palette

    def stamp(self):
        return _digest(_module_text(self.draw), self.draw.__name__, self.arguments, self.palette)

    def render(self, path):
        save(self.draw(*self.arguments), path, self.palette)


class Pov:
    """A POV-Ray render with a clear background.

    `scene` is a .pov file under content/art/models, or the text of a scene; includes are relative to that folder.
    `declare` gives it numbers. It is traced at `oversample` times `size`, passed through
    `finish(image, *arguments)` if given, and scaled to `size`.
    """

    def __init__(self, output, scene, size, declare=None, oversample=2, finish=None, arguments=(), palette=True):
        self.output, self.size, self.oversample, self.palette = output, size, oversample, palette
        self.finish, self.arguments = finish, arguments
        body = f'#include "{scene}"' if scene.endswith(".pov") else scene
        numbers = "".join(f"#declare {name} = {value};\n" for name, value in (declare or {}).items())
        self.scene = f"#version 3.7;\n{numbers}{body}\n"

    def stamp(self):
        finish = self.finish and inspect.getsource(self.finish)
        return _digest(_with_includes(self.scene, set()), self.size, self.oversample, finish, self.arguments,
                       self.palette)

    def render(self, path):
        image = trace(self.scene, [side * self.oversample for side in self.size])
        if self.finish:
            image = self.finish(image, *self.arguments)
        save(image.resize(self.size, Image.LANCZOS), path, self.palette)


def trace(scene, size):
    """The scene as a PIL image."""
    return _traced(scene, tuple(size)).copy()


def povray(folder, size, *options):
    """Traces `folder`/scene.pov, with includes relative to content/art/models, and returns the path of the picture."""
    command = ["nice", "povray", "+Iscene.pov", "+Otraced.png", f"+L{MODELS}", f"+W{size[0]}", f"+H{size[1]}", "+UA",
               *options, "-D", "-V"]
    result = subprocess.run(command, cwd=folder, capture_output=True, text=True, errors="replace")
    if result.returncode:
        raise RuntimeError("POV-Ray failed:\n" + "\n".join(result.stderr.splitlines()[-12:]))
    return Path(folder, "traced.png")


@functools.lru_cache(maxsize=8)
def _traced(scene, size):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "scene.pov").write_text(scene, encoding="utf-8")
        return Image.open(povray(folder, size, "+A0.2", "+AM2", "+R2", "+WT2")).convert("RGBA")


def rasterise(svg):
    """SVG text as a PIL image."""
    data = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(data)).convert("RGBA")


def save(image, path, palette=True):
    """Writes a small file: JPEG by extension, else a PNG that gets a palette where the loss does not show."""
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=88, optimize=True, subsampling=0)
        return
    image.save(path, optimize=True)
    if palette:
        kept_as_it_was = (98, 99)  # larger with a palette, or below the quality asked for
        result = subprocess.run(["pngquant", "--quality=85-100", "--strip", "--skip-if-larger", "--force",
                                 "--output", path, path])
        if result.returncode not in kept_as_it_was:
            result.check_returncode()


def _with_includes(scene, seen):
    for name in INCLUDE.findall(scene):
        if name not in seen and (MODELS / name).exists():
            seen.add(name)
            scene += _with_includes((MODELS / name).read_text(encoding="utf-8"), seen)
    return scene


def _module_text(function):
    return Path(inspect.getsourcefile(function)).read_text(encoding="utf-8")


def _digest(*values):
    return hashlib.sha256(repr(values).encode()).hexdigest()[:12]
