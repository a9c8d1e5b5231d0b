import json
import os
import sys
import tempfile
import unittest
import zlib
from pathlib import Path
from unittest import mock

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "pack"))
from packer import PackError, pack


def svg(body, width=20, height=10):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def block(colour, width=20, height=10):
    return svg(f'<rect width="{width}" height="{height}" fill="{colour}"/>', width, height)


def text(en, zh_cn=None):
    return {"en": en, "zh_CN": zh_cn or en, "zh_TW": en}


class PackTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.root / "cache")))
        self.use_project("project")

    def use_project(self, name):
        self.content, self.res = self.root / name / "content", self.root / name / "res"

    def pack(self, files, strict=False):
        for name, value in files.items():
            path = self.content / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(value if isinstance(value, str) else json.dumps(value))
        pack(self.content, self.res, strict)

    def read(self, name):
        return json.loads((self.res / name).read_text())

    def test_frames_keep_their_pixels_and_repeat_their_edges(self):
        colours = {f"f{n}": (n * 20, 255 - n * 20, 0) for n in range(12)}
        self.pack({f"art/sheets/ui/main/{name}.svg": block(f"rgb{colour}", 30 + colour[0], 9 + colour[1] // 4)
                   for name, colour in colours.items()})
        sheet = self.read("images/ui/main.plist")
        with Image.open(self.res / "images/ui" / sheet["texture"]) as texture:
            for name, colour in colours.items():
                x, y, w, h = sheet["frames"][f"{name}.png"]["rect"]
                self.assertEqual(texture.crop((x - 1, y - 1, x + w + 1, y + h + 1)).getcolors(),
                                 [((w + 2) * (h + 2), (*colour, 255))])
        self.assertEqual(self.read("images/frames.json")["f3.png"], "res/images/ui/main.plist")

    def test_a_texture_keeps_every_pixel_and_is_quick_to_decode(self):
        picture = Image.merge("RGBA", [Image.effect_noise((60, 40), 40 + 20 * band) for band in range(3)] +
                              [Image.linear_gradient("L").resize((60, 40)).point(lambda v: 30 + v * 225 // 255)])
        source = self.content / "art/sheets/s/shade.png"
        source.parent.mkdir(parents=True)
        picture.save(source)
        self.pack({})
        sheet = self.read("images/s.plist")
        x, y, w, h = sheet["frames"]["shade.png"]["rect"]
        texture_file = self.res / "images" / sheet["texture"]
        with Image.open(texture_file) as texture:
            self.assertEqual(list(texture.crop((x, y, x + w, y + h)).getdata()), list(picture.getdata()))
        # Rows are filtered by none, the left or the upper neighbour: the filters that predict from two or three
        # neighbours take a decoder most of its time.
        data = texture_file.read_bytes()
        idat = b"".join(data[at + 8:at + 8 + int.from_bytes(data[at:at + 4], "big")]
                        for at in self.chunks(data) if data[at + 4:at + 8] == b"IDAT")
        width, height = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
        rows = zlib.decompress(idat)
        self.assertEqual({rows[row * (width * 4 + 1)] for row in range(height)} - {0, 1, 2}, set())

    @staticmethod
    def chunks(data):
        at = 8
        while at < len(data):
            yield at
            at += 12 + int.from_bytes(data[at:at + 4], "big")

    def test_a_sheet_of_one_photograph_keeps_its_file_as_its_texture(self):
        source = self.content / "art/sheets/back/scene.jpg"
        source.parent.mkdir(parents=True)
        Image.effect_noise((48, 32), 60).convert("RGB").save(source, quality=90)
        self.pack({"art/sheets/ui/dot.svg": block("red")})
        self.assertEqual(self.read("images/back.plist"), {
            "texture": "back.jpg", "frames": {"scene.jpg": {"rect": [0, 0, 48, 32], "offset": [0, 0], "size": [48, 32]}}})
        self.assertEqual((self.res / "images/back.jpg").read_bytes(), source.read_bytes())
        self.assertFalse((self.res / "images/back.png").exists())
        self.assertEqual(self.read("images/frames.json")["scene.jpg"], "res/images/back.plist")

    def test_a_trimmed_frame_remembers_its_place(self):
        self.pack({"art/sheets/s/dot.svg": svg('<rect x="8" y="3" width="4" height="2"/>')})
        frame = self.read("images/s.plist")["frames"]["dot.png"]
        self.assertEqual((frame["rect"][2:], frame["offset"], frame["size"]), ([6, 4], [7, 2], [20, 10]))

    def test_digits_of_a_font_share_one_advance(self):
        self.pack({"art/fonts/n/font.json": {"characters": "18<"},
                   "art/fonts/n/glyph.svg": svg('<text x="4" y="24" font-size="24">{character}</text>', 30, 32)})
        font = self.read("images/n.fnt")
        self.assertEqual((font["lineHeight"], list(font["glyphs"])), (32, ["1", "8", "<"]))
        self.assertEqual(font["glyphs"]["1"]["advance"], font["glyphs"]["8"]["advance"])

    def test_texts_are_merged_per_language_and_an_overlay_may_repeat_a_key(self):
        self.pack({"text/ui/a.json": {"uc1": text("Go", "走")}, "text/ui/b.json": {"uc2": text("#1 of #2", "#2之#1")},
                   "text/sdk_360/a.json": {"uc1": {"zh_CN": "去", "zh_TW": "去"}}})
        self.assertEqual(self.read("data/lang/zh_CN/ui.json"), {"uc1": "走", "uc2": "#2之#1"})
        self.assertEqual(self.read("data/lang/zh_TW/sdk_360.json"), {"uc1": "去"})

    def test_only_changes_are_packed_and_leftovers_go(self):
        self.pack({"tables/A.json": [1], "tables/B.json": [2], "tables/C.json": [3]})
        untouched = (self.res / "data/A.json").stat().st_ino
        (self.content / "tables/C.json").unlink()
        self.pack({"tables/B.json": [22]})
        self.assertEqual((self.res / "data/A.json").stat().st_ino, untouched)
        self.assertEqual(self.read("data/B.json"), [22])
        self.assertFalse((self.res / "data/C.json").exists())

    def test_faults_name_their_file_on_every_run(self):
        cases = [
            ({"art/sheets/a/x.svg": block("red"), "art/sheets/b/x.svg": block("red")}, "b/x.svg: duplicate"),
            ({"art/sheets/a/x.svg": block("red", 2048)}, "sheets/a: does not fit"),
            ({"art/images/x.svg": "<svg"}, "x.svg: "),
            ({"text/fix/a.json": {"k": text("a")}, "text/ui/b.json": {"k": text("b")}}, 'b.json: "k" is also in'),
            ({"text/ui/a.json": '{"k": {}, "k": {}}'}, 'a.json: duplicate key "k"'),
            ({"text/ui/a.json": {"k": {"en": "a", "zh_CN": "a"}}}, 'a.json: "k" has no zh_TW'),
            ({"text/ui/a.json": {"k": text("#1", "#2")}}, 'a.json: "k" has placeholders'),
            ({"tables/T.json": '[\n{"a": 1},\n{"a": }]'}, "T.json:3: "),
        ]
        for number, (files, message) in enumerate(cases):
            with self.subTest(message):
                self.use_project(str(number))
                self.assertRaisesRegex(PackError, message, self.pack, files)
                self.assertRaisesRegex(PackError, message, self.pack, {})

    def test_missing_references_fail_only_when_strict(self):
        self.pack({"tables/T.json": [{"name": "f1", "icon": "a/i.png"}, {"des": ["v2"], "icon": "a/j.png"}],
                   "layouts/w.json": {"children": [{"image": "x.png"}, {"image": "res/images/y.png"}]},
                   "text/fix/a.json": {"f1": text("<img src='z.png'/>")},
                   "art/images/icon/a/i.svg": block("red"), "art/sheets/s/x.svg": block("red")})
        with self.assertRaises(PackError) as caught:
            self.pack({}, strict=True)
        self.assertEqual([line.removeprefix(f"{self.content}/") for line in str(caught.exception).splitlines()],
                         ['text/fix/a.json: no picture "z.png"', 'tables/T.json: row 2: no text "v2"',
                          'tables/T.json: row 2: no picture "a/j.png"',
                          'layouts/w.json: no picture "res/images/y.png"'])


if __name__ == "__main__":
    unittest.main()
