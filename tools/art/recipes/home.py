"""The bars of the home page and its two award pop-ups."""
from PIL import Image

from kit import icons
from kit.chrome import (BLUE, CYAN, DIM_EDGE, EDGE, GOLD, GRAY, GREEN, INK, PURPLE, RED, SILVER, YELLOW, Tone, bar, disc,
                        frame, gem, metal, well)
from kit.glyphs import glyph
from kit.icons import emblem
from kit.jobs import ART, Computed, Pov, rasterise
from kit.svg import (blur, circle, clip, cut_box, document, glow, group, line, linear, path, placed, radial, rect, shadow,
                     text)

SHEET = "homeBars"
ZOOM = 4
MODELS = ["resources", "goods", "parts", "home"]
TEAL = Tone("#b0fff4", "#1fbfb4", "#0b5a66")
HULL = linear("#24506e", (.12, "#163850"), "#0a1c2b")

# The shortcuts at the screen's sides
SHORTCUT = (76, 72)
TILE = cut_box(4, 3, 68, 66, 9)
# name: (model, tile, whether a count or a time is written on it)
MODELLED_SHORTCUTS = {
    "barOfVIP": ("Crown()", PURPLE, True), "barOfTask": ("Clipboard()", BLUE, False),
    "barOfActivity": ("Calendar(<.9,.25,.2>)", BLUE, False), "homePartLottery": ("Cards(<.6,.25,.9>, 3)", BLUE, False),
    "barOfGift": ("Gift(<.85,.15,.15>)", BLUE, True), "beAttack": ("Siren()", RED, False),
    "barOfArmyAttack": ("Aircraft(1)", RED, True), "barOfQuartering": ("Crates()", GREEN, True),
    "barOfResource": ("AllResources()", BLUE, True), "barOfTechList": ("Flask()", BLUE, True),
    "barOfProducePlane": ("Aircraft(2)", BLUE, True), "barOfBldList": ("Crane()", BLUE, True),
    "reinforceActivity": ("AirDrop()", TEAL, True),
}
# name: (symbol, its metal, tile, whether a count or a time is written on it)
CAST_SHORTCUTS = {
    "homeBattleBuff": ("swords", GOLD, BLUE, True), "barOfArmyBack": ("undo", SILVER, TEAL, True),
    "homeJoinAlliance": ("people", GOLD, PURPLE, False), "barOfShare": ("share", SILVER, PURPLE, False),
}

# The buttons of the bottom bar
KEY = (92, 104)
KEYS = {"Chapter": "Objective()", "Army": "Aircraft(1)", "Role": "OfficerCap()", "Bag": "Chest(<.15,.45,.9>, Gilt, 0)",
        "Part": "Engine(2)", "Mail": "Envelope()", "Rank": "Trophy()",
        "Set": "object { Gear(2, 8) transform Upright texture { Chrome } }"}
SWITCH = (128, 146)
HOUSE = "M0-7L8 0H5.5V6.5H1.8V2H-1.8V6.5H-5.5V0H-8Z"
RESOURCES = {"Gold": "Gold(1)", "Steel": "Iron(1)", "Oil": "Oil(1)", "Silicon": "Silicon(1)", "Tati": "Titanium(1)"}


def modelled(name, size, model, place, back="", front=""):
    """A frame with a model between two layers of SVG. `place` is the model's centre and its extent."""
    return Pov(f"sheets/{SHEET}/{name}.png", icons.scene(MODELS, model), size, oversample=ZOOM, finish=compose,
               arguments=(size, place, back, front))


def pictured(source, size, place, back):
    """The same with a picture of the game's own."""
    return compose(Image.open(ART / source).convert("RGBA"), size, place, back, "").resize(size, Image.LANCZOS)


def compose(model, size, place, back, front):
    def layer(parts):
        return rasterise(document(size[0] * ZOOM, size[1] * ZOOM, group(parts or " ", transform=f"scale({ZOOM})")))

    x, y, extent = (value * ZOOM for value in place)
    figure = layer("")
    figure.paste(icons.compose(icons.fitted(model, extent, 1), "", "", False), (x - extent // 2, y - extent // 2))
    page = layer(back)
    page.alpha_composite(figure)
    page.alpha_composite(layer(front))
    return page


def tile(tone):
    return path(TILE, INK, filter=shadow(1.3, 1)) + path(TILE, radial(tone.base + "c0", (.6, tone.dark + "c0"),
                                                                     tone.dark + "40", cy=.4, r=.75))


def tile_front(tone, has_band):
    band = rect(0, 50, 76, 22, INK, opacity=.88, clip_path=clip(TILE)) if has_band else ""
    return band + path(TILE, "none", linear(tone.light, tone.base), 1.8)


def shortcuts():
    for name, (model, tone, has_band) in MODELLED_SHORTCUTS.items():
        rim = GOLD if name == "barOfVIP" else tone
        yield modelled(name, SHORTCUT, model, (38, 28, 50) if has_band else (38, 36, 60), tile(tone),
                       tile_front(rim, has_band))
    for name, (symbol, cast, tone, has_band) in CAST_SHORTCUTS.items():
        figure = emblem(symbol, cast, 38, 38, 25) if has_band else emblem(symbol, cast, 46, 38, 33)
        yield frame(SHEET, name, *SHORTCUT, tile(tone), figure, tile_front(tone, has_band))
    for name, colour in (("barOfNormalPressDown", CYAN), ("barOfVIPFrame", GOLD.base)):
        yield frame(SHEET, name, *SHORTCUT, path(TILE, colour + "30", colour, 3, filter=glow(1.5)))
    for name, symbol in (("barOfPopDown", "expand"), ("barOfPopUp", "collapse")):
        yield frame(SHEET, name, *SHORTCUT, path(TILE, HULL, filter=shadow(1.3, 1)), path(TILE, "none", EDGE, 1.8),
                    glyph(symbol, 38, 36, 38, CYAN, filter=glow(1.5)))
    # As tall as the button, so that they lie on its band when centred on it.
    yield frame(SHEET, "vipNumTag", 45, 72, text("VIP", 26, 65.5, 16, metal(GOLD)))
    for digit in range(10):
        yield frame(SHEET, f"vipNum{digit}", 25, 72, text(str(digit), 12, 66, 18, GOLD.light))


def top_bar():
    yield frame(SHEET, "homeTopBack", 640, 118, rect(0, 0, 640, 118, HULL), rect(0, 78, 640, 40, "#050f18", opacity=.75),
                path("M0 78H640", "none", DIM_EDGE, 1), path("M0 116.5H640", "none", CYAN, 2, filter=glow(2)))
    yield frame(SHEET, "homeResourceLine", 2, 28, rect(0, 0, 1.5, 28, linear(EDGE + "00", EDGE, EDGE + "00")))
    yield frame(SHEET, "homeHeadFrame", 76, 76, rect(3, 3, 70, 70, "none", INK, 5, rx=5),
                rect(3, 3, 70, 70, "none", metal(SILVER), 2.5, rx=5),
                line("M3 16V7Q3 3 7 3H16M73 60V69Q73 73 69 73H60", CYAN, 3.5))
    yield frame(SHEET, "homeGaugeBack", 154, 14, well(154, 14, radius=4))
    yield frame(SHEET, "homeExpFore", 150, 10, bar(150, 10, Tone(GREEN.light, "#5cf09a", GREEN.base)))
    yield frame(SHEET, "homeEnergyFore", 150, 10, bar(150, 10, Tone(GOLD.light, "#ffdd55", YELLOW.base)))
    yield frame(SHEET, "homeExpIcon", 20, 20, glyph("star", 10, 10, 19, metal(GREEN)))
    yield frame(SHEET, "homeEnergyIcon", 20, 20, glyph("bolt", 10, 10, 19, metal(GOLD)))
    yield frame(SHEET, "homeClockIcon", 20, 20, glyph("clock", 10, 10, 18, BLUE.light))
    yield frame(SHEET, "homeResourceBack", 78, 6, rect(0, 0, 78, 6, "#1b3a50", rx=3))
    yield frame(SHEET, "homeResourceFore", 78, 6, rect(0, 0, 78, 6, linear(CYAN, BLUE.base), rx=3))
    yield frame(SHEET, "homeFightBack", 172, 38, path(cut_box(1, 1, 170, 36, 9), linear("#030a11", "#0a1d2c"), DIM_EDGE, 1.5),
                glyph("swords", 20, 19, 24, metal(GOLD)))
    yield frame(SHEET, "homeDiamondButton", 184, 66,
                path(cut_box(2, 2, 180, 61, 11), linear("#030a11", "#0d2a40"), linear(GOLD.light, GOLD.dark), 2),
                gem(30, 32, 40), disc(161, 32, 14, YELLOW, "plus"))
    for name, model in RESOURCES.items():
        yield modelled(f"homeRes{name}", (36, 36), model, (18, 18, 36))


def key_back():
    face = cut_box(3, 4, 86, 96, 10)
    return group(path(face, linear("#1f4d6c", "#0d2538"), EDGE, 1.5),
                 circle(46, 40, 38, radial(BLUE.base + "80", BLUE.base + "00")),
                 rect(0, 75, 92, 26, INK, opacity=.6, clip_path=clip(face)))


def switch_back(tone):
    face = cut_box(4, 4, 120, 138, 16)
    sockets = [circle(x, 97, 11, INK, DIM_EDGE, 1.5) for x in (20, 108)]
    return group(path(face, INK, filter=shadow(2, 0)),
                 path(face, radial(tone.base + "d0", (.6, tone.dark + "e0"), tone.dark + "50", cy=.4, r=.7)),
                 rect(0, 110, 128, 34, INK, opacity=.8, clip_path=clip(face)),
                 path(face, "none", linear("#ffffff", CYAN, BLUE.base), 2.5), *sockets,
                 placed(20, 97, path(HOUSE, GRAY.base)), glyph("globe", 108, 97, 16, GRAY.base))


def bottom_bar():
    yield frame(SHEET, "homeBottomBack", 640, 150, rect(0, 2, 640, 40, "#050f18", opacity=.92),
                path("M0 2.5H640", "none", EDGE, 1), rect(0, 42, 640, 108, HULL),
                path("M0 42H640", "none", CYAN, 2, filter=glow(2)))
    for name, model in KEYS.items():
        yield modelled(f"homeBtn{name}", KEY, model, (46, 41, 68), key_back())
    yield frame(SHEET, "homeBtnHelp", *KEY, key_back(), disc(46, 41, 28, GREEN, "question"))
    # Each shows where a tap leads.
    yield modelled("homePageBtnSwitchBase", SWITCH, "Planet()", (64, 56, 108), switch_back(BLUE))
    yield Computed(f"sheets/{SHEET}/homePageBtnSwitchWorld.png", pictured, "sheets/homeBase/homeBaseCenter.png", SWITCH,
                   (64, 57, 108), switch_back(TEAL))
    lamp = circle(14, 14, 11, linear("#ffffff", CYAN), filter=glow(1.5))
    yield frame(SHEET, "homeActiveBase", 28, 28, lamp, placed(14, 14, path(HOUSE, INK)))
    yield frame(SHEET, "homeActiveWorld", 28, 28, lamp, glyph("globe", 14, 14, 16, INK))
    bubble = "M16 8H44Q49 8 49 13V25Q49 30 44 30H27L18 37V30H16Q11 30 11 25V13Q11 8 16 8Z"
    yield frame(SHEET, "homeChatButton", 60, 42, path(bubble, linear("#ffffff", BLUE.light), filter=shadow()),
                *(circle(x, 19, 2.6, BLUE.dark) for x in (21, 30, 39)))


def pop_ups():
    halo = circle(80, 70, 68, radial(GOLD.base + "90", GOLD.base + "00"))
    yield modelled("mysteriousGift", (160, 140), "Gift(<.85,.15,.15>)", (80, 70, 116), halo)
    edge = cut_box(1, 1, 198, 168, 12)
    clouds = [circle(x, y, r, "#fff") for x, y, r in ((10, 165, 34), (60, 176, 30), (120, 180, 36), (185, 160, 38))]
    sky = path(edge, linear("#1668c0", "#8fd8ff")) + group(*clouds, opacity=.7, filter=blur(5), clip_path=clip(edge))
    yield modelled("reinforceFlight", (200, 170), "Squadron()", (100, 71, 160), sky,
                   rect(0, 138, 200, 32, INK, opacity=.8, clip_path=clip(edge)) + path(edge, "none", BLUE.light, 2))


def jobs():
    for family in (shortcuts, top_bar, bottom_bar, pop_ups):
        yield from family()
