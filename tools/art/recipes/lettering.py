"""Bitmap fonts, the digits of the power counter and its caption in each language."""
import json

from kit.chrome import GOLD, GREEN, RED, SILVER, Tone, frame
from kit.jobs import Svg
from kit.svg import document, group, linear, shadow, text

DIGITS = "0123456789"
FLAME = Tone("#fffbd0", "#ffb02e", "#f0401c")
ICE = Tone("#ffffff", "#9aebff", "#2fa9e8")

# path: (size, tone, outline colour, characters)
FONTS = {
    "fight/aircraftCount": (22, SILVER, "#06121c", DIGITS + "x/"),
    "fight/fightAdd": (38, GREEN, "#04240f", DIGITS + "+ "),
    "fight/fightMinus": (38, RED, "#300604", DIGITS + "- "),
    "fight/number_attack_new": (44, FLAME, "#3a0a04", DIGITS + "-"),
    "activity/drawDiamond": (128, GOLD, "#4a2a02", DIGITS),
    "activity/gems": (44, ICE, "#07284a", DIGITS + "+x"),
    "activity/percent": (48, FLAME, "#3a0a04", DIGITS + "%+"),
    "activity/time": (32, SILVER, "#06121c", DIGITS + ":"),
    "activity/vipFont": (40, GOLD, "#4a2a02", DIGITS),
}
POWER_CAPTIONS = {"en": ("Power", 29), "zh_CN": ("战力", 38), "zh_TW": ("戰力", 38)}


def lettered(words, w, h, size, tone, outline):
    face = linear((.25, tone.light), (.55, tone.base), (.95, tone.dark))
    return group(text(words, w / 2, h / 2 + size * .36, size, face, outline, 2 + size / 14), filter=shadow(.8, 1))


def jobs():
    for name, (size, tone, outline, characters) in FONTS.items():
        side = round(size * 1.2)
        settings = {"characters": characters, "spacing": -round(4 + size / 16)}
        yield Svg(f"fonts/{name}/glyph.svg", document(side, side, lettered("{character}", side, side, size, tone, outline)))
        yield Svg(f"fonts/{name}/font.json", json.dumps(settings))
    for digit in DIGITS:
        yield frame("public", digit, 35, 49, lettered(digit, 35, 48, 50, GOLD, "#4a2a02"))
    for code, (words, size) in POWER_CAPTIONS.items():
        yield Svg(f"images/lang/{code}/fighting.svg", document(100, 49, lettered(words, 100, 48, size, GOLD, "#4a2a02")))
