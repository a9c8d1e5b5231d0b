"""Stock buttons, icon buttons, tabs and switches."""
from functools import partial

from kit.chrome import (BLUE, CYAN, DIM_EDGE, EDGE, GOLD, GRAY, GREEN, PRESSED, PURPLE, RED, SILVER, YELLOW, button,
                        disc, frame, gem, icon_button, metal, well)
from kit.glyphs import glyph
from kit.svg import circle, cut_box, glow, line, linear, path, placed, rect, shadow

public = partial(frame, "public")

COLOURS = {"blue": BLUE, "green": GREEN, "yellow": YELLOW, "purple": PURPLE, "red": RED, "gray": GRAY}
# Normal and long buttons stand on a reflection; the game centres their captions above it.
REFLECTION = 28
NORMAL = (140, 86)
LONG = (190, 88)
BIG = (200, 72)
ICON = 72
TAB_HEIGHT = 73

ICON_BUTTONS = {
    "infoButton_normal": (BLUE, "info"), "scaleOut_normal": (BLUE, "expand"), "scaleIn_normal": (BLUE, "collapse"),
    "addSpeedButton_normal": (YELLOW, "forward"), "speeButton_normal": (GREEN, "forward"),
    "canelButton2_normal": (RED, "undo"), "buttonAim_normal": (RED, "aim"), "upgrade": (GREEN, "up"),
    # The alliance information tab's four ways on.
    "iconButton_allianceTech_normal": (BLUE, "flask"), "iconButton_allianceShop_noraml": (GREEN, "cart"),
    "iconButton_allianceMail_normal": (BLUE, "mail"), "iconButton_allianceSet_normal": (BLUE, "cog"),
    "playerInfoUpgrade": (GREEN, "up"), "honorShop": (YELLOW, "cart"), "honorRank": (BLUE, "crown"),
}
BUTTON_ICONS = {"playIcon": "play", "delete": "bin", "editEMailIcon": "pen", "sendEMailIcon": "send"}


def reflected(w, h, tone):
    top = h - REFLECTION - 1
    sheen = path(cut_box(2, top, w - 4, 18, 10, (0, 1, 0, 0)), linear(tone.base + "38", tone.base + "00"))
    return sheen + button(w, h - REFLECTION + 2, tone)


def stock_buttons():
    for suffix, tone in [(f"{name}_normal", tone) for name, tone in COLOURS.items()] + [("general_down", PRESSED)]:
        yield public(f"button_{suffix}", *NORMAL, reflected(*NORMAL, tone))
        yield public(f"longButton_{suffix}", *LONG, reflected(*LONG, tone))
        yield public(f"bigButton_{suffix}", *BIG, button(*BIG, tone, 12))
    # A paid refresh: its caption and price fill the face, so two small gems mark the upper corners.
    yield public("useDiamonButton_normal", *NORMAL, reflected(*NORMAL, YELLOW),
                 placed(0, 0, gem(18, 18, 14) + gem(NORMAL[0] - 18, 18, 14), filter=shadow()))
    for name, symbol in BUTTON_ICONS.items():
        yield public(name, 60, NORMAL[1], glyph(symbol, 30, (NORMAL[1] - REFLECTION) / 2, 36, filter=shadow()))
    # The settings hub's tiles: one frame for both states, the caption on it.
    yield public("button_set", 240, 92, button(240, 92, BLUE, 14))
    yield public("levelUpIcon", 36, 40, glyph("up", 18, 18, 32, filter=shadow()))
    yield public("addSpeedIcon", 36, 40, glyph("forward", 18, 18, 32, filter=shadow()))


def icon_buttons():
    for name, (tone, symbol) in ICON_BUTTONS.items():
        yield public(name, ICON, ICON, icon_button(ICON, tone, symbol))
    yield public("iconButton_general_down", ICON, ICON, button(ICON, ICON, PRESSED),
                 circle(36, 34, 13, "none", CYAN, 3, filter=glow(3)))
    # Finishing at once costs diamonds, like hurrying; the price stands above the button.
    yield public("oneKeyLvUpButton_normal", *BIG, button(*BIG, PURPLE, 12),
                 glyph("bolt", 22, 34, 26, GOLD.light, filter=shadow()))
    yield public("buttonRed_normal", 60, 60, icon_button(60, BLUE, "minus"))
    yield public("buttonInc_normal", 60, 60, icon_button(60, BLUE, "plus"))
    # Buys an arena challenge: it costs diamonds.
    yield public("addPlayerEnergy", 52, 52, icon_button(52, YELLOW, "plus"))
    yield public("closeWindowButton_normal", 84, 64, placed(4, 5, button(74, 56, RED)),
                 glyph("close", 41, 31.5, 40, filter=shadow()))
    yield public("alterCoseButton_normal", 60, 60, disc(30, 29, 22, RED, "close"))
    yield public("diamondButton_normal", 156, 64, placed(6, 12, well(144, 40, EDGE, 19)), gem(26, 32, 32),
                 glyph("plus", 135, 32, 18, GOLD.base))
    chevron = "M30 8L12 32L30 56"
    arrow = line(chevron, "#06283a", 11) + line(chevron, CYAN, 6, filter=glow(2.5))
    yield public("arrowLeft", 44, 64, arrow)
    yield public("arrowRight", 44, 64, placed(44, 64, arrow, turn=180))


def tab(w, h, top, selected):
    shape = cut_box(2, top, w - 4, h - top + 2, 14, (1, 1, 0, 0))
    if not selected:
        return path(shape, linear("#1b425c", "#0e2436"), DIM_EDGE, 1.5)
    gloss = path(cut_box(4, top + 2, w - 8, 22, 13, (1, 1, 0, 0)), linear("#ffffff40", "#ffffff08"))
    return path(shape, linear(BLUE.base, BLUE.dark), "#9ef6ff", 1.5) + gloss


def tabs():
    for name, w in (("viewSwitchButton", 220), ("viewSwitchButton2", 200)):
        yield public(f"{name}_normal", w, TAB_HEIGHT, tab(w, TAB_HEIGHT, 11, False))
        yield public(f"{name}_down", w, TAB_HEIGHT, tab(w, TAB_HEIGHT, 8, True))
    # The inner pair of a page that already stands under a tab strip: lower and narrower.
    yield public("twoGuideNotActive", 210, 58, tab(210, 58, 10, False))
    yield public("twoGuideActive", 210, 58, tab(210, 58, 6, True))
    # The rankings show "normal" on the selected tab.
    yield public("panelSwitchButton_normal", 204, 60, tab(204, 60, 2, True))
    yield public("panelSwitchButton_down", 204, 60, tab(204, 60, 2, False))


def switches():
    def knob(x):
        return circle(x, 24, 18, metal(SILVER), "#ffffff", 1, filter=shadow())

    yield public("toggleButton_closed", 110, 48, placed(1, 3, well(108, 42, EDGE, 20)), knob(23))
    yield public("toggleButton_opened", 110, 48, rect(2, 4, 106, 40, linear(GREEN.dark, GREEN.base), GREEN.light, 1.5,
                                                     rx=20), knob(87))
    yield public("checkBottom", 44, 44, placed(2, 2, well(40, 40, "#70cbf7")))
    for name, tone in (("sliderKnob_normal", SILVER), ("sliderKnob_down", BLUE)):
        yield public(name, 40, 52, path(cut_box(5, 3, 30, 44, 7, (1, 1, 1, 1)), metal(tone), "#fff", 1, filter=shadow()),
                     line("M16 16V34M24 16V34", BLUE.dark, 2.5))


def jobs():
    for family in (stock_buttons, icon_buttons, tabs, switches):
        yield from family()
