"""Resources, items, accessories and their blueprints, and what the store sells."""
from PIL import Image

from kit.chrome import BLUE, CYAN, GOLD, GRAY, GREEN, PURPLE, RED, SILVER, YELLOW, gem, panel
from kit.icons import TILE, badge, drawn, emblem, fitted, halo, modelled, rim, scene, tile
from kit.glyphs import glyph
from kit.jobs import Pov, Svg, rasterise
from kit.svg import (around, clip, cut_box, document, group, linear, path, pattern, placed, polygon, radial, rect, shadow,
                     text)

QUALITIES = (GREEN, BLUE, PURPLE, YELLOW)
RESOURCES = {"coin": "Gold", "steel": "Iron", "oil": "Oil", "aluminium": "Silicon", "titanium": "Titanium"}
ACCESSORIES = ("Plating", "Gun", "Jammer", "Radar", "Engine", "Warhead")
BOOSTS = {"attackBoost": ("sword", RED), "defenceBoost": ("heart", GREEN), "hitBoost": ("aim", BLUE),
          "dodgeBoost": ("swerve", PURPLE), "critBoost": ("burst", YELLOW), "armorBoost": ("shield", GRAY),
          "marchBoost": ("jet", BLUE)}
GOODS = {
    "protectCover": ("Shield()", BLUE),
    "defaultBuild": ("HomeBase()", GRAY),
    "cityLook1": ("Citadel(<.8,.93,1>, <.3,.7,1>, <.5,.95,1>)", BLUE),
    "cityLook2": ("Citadel(<.3,.26,.28>, <1,.3,.12>, <1,.6,.15>)", RED),
    "cityLook3": ("Citadel(<.88,.95,.85>, <.1,.75,.45>, <.4,1,.6>)", GREEN),
    "cityLook4": ("Citadel(<1,.93,.75>, <1,.76,.2>, <1,.8,.3>)", PURPLE),
    "governingbook": ("Book()", YELLOW),
    "skillChip": ("Chip()", BLUE),
    "relocate": ("Relocation()", PURPLE),
    "relocateRandom": ("RandomRelocation()", BLUE),
    "dataCore": ("DataCore()", PURPLE),
    "bottleCap": ("BottleCap()", GREEN),
    "honor": ("Medal()", PURPLE),
    "partsComponent": ("Gears()", GREEN),
    "partsCrate": ("Crated(<.3,.62,.3>, object { Gears() })", BLUE),
    "fusionCell": ("FusionCell()", BLUE),
    "fusionCrate": ("Crated(<.55,.25,.75>, object { FusionCell() })", PURPLE),
    "supplyChest1": ("Chest(<.35,.55,.25>, Gunmetal, 0)", GREEN),
    "supplyChest2": ("Chest(<.12,.4,.85>, Chrome, 0)", BLUE),
    "supplyChest3": ("Chest(<.7,.12,.15>, Gilt, 0)", YELLOW),
    "defalutIcon": ("Crate(<.85,.62,.3>)", GRAY),
}
DIAMOND_PACKS = (
    "Gems(2, 1.1)", "Gems(5, .85)", "Gems(14, .6)",
    "object { Crate(<.2,.4,.75>) translate -.7*y } object { Gems(12, .5) translate .7*y }",
    "object { Chest(<.12,.4,.85>, Chrome, 70) translate -.7*y } object { Gems(12, .48) translate .2*y }",
    "object { Chest(<.7,.12,.15>, Gilt, 80) translate -.7*y } object { Gems(16, .48) translate .2*y } "
    "object { Gems(7, .42) translate <-1.7,-1,.2> } object { Gems(5, .42) translate <-.3,-1,-1.9> }",
)
GIFT_PACKS = ((BLUE, "<.12,.4,.85>", 1), (PURPLE, "<.5,.2,.8>", 3), (RED, "<.75,.12,.12>", 4))
BANNER = (616, 220)


def resources():
    for name, model in RESOURCES.items():
        yield modelled(f"propIcon/{name}1", ["resources"], f"{model}(1)")
        yield modelled(f"propIcon/{name}4", ["resources"], f"{model}(1)", tile(GREEN), badge("up", GREEN))
        yield modelled(f"propIcon/{name}2", ["resources"], f"{model}(2)", tile(BLUE))
        yield modelled(f"propIcon/{name}3", ["resources"], f"{model}(3)", tile(PURPLE))
    yield modelled("propIcon/allOutput", ["resources"], "AllResources()", tile(YELLOW), badge("up", GREEN))


def items():
    for name, (model, tone) in GOODS.items():
        yield modelled(f"propIcon/{name}", ["goods"], model, tile(tone))
    for name, (symbol, tone) in BOOSTS.items():
        yield drawn(f"propIcon/{name}", tile(tone), emblem(symbol, SILVER, 62, 47, 45), badge("up", GREEN))
    card = rect(-38, -26, 76, 52, linear("#27496b", "#0b1c30"), GOLD.base, 2.5, rx=6, filter=shadow(2, 2))
    yield drawn("propIcon/doubleRecharge", tile(YELLOW),
                placed(50, 50, card, gem(-16, 0, 34), text("×2", 18, 9, 26, GOLD.light), turn=-12))


def graph_paper(shape, tone):
    squares = pattern(10, 10, path("M10 .5H.5V10", "none", "#ffffff40", .7))
    return path(shape, linear(tone.dark, "#0d2f5c")) + path(shape, squares)


def accessories():
    for quality, tone in enumerate(QUALITIES):
        for slot, kind in enumerate(ACCESSORIES, 1):
            sid, model = 10 * quality + slot, f"{kind}({quality})"
            corner = path("M98 2H70L98 30Z", linear(tone.light, tone.base))
            yield modelled(f"accessory/{sid}", ["parts"], model, tile(tone))
            yield modelled(f"propIcon/{1000 + sid}", ["parts"], model, graph_paper(TILE, BLUE), corner + rim(tone),
                           drafted=True)
    scrap = "M20 18L78 14L72 30L84 42L73 54L80 70L60 72L52 86L38 76L18 82Z"
    for name, tone, paper in (("fragmentNormal", GREEN, BLUE), ("fragmentHigh", YELLOW, PURPLE)):
        yield drawn(f"propIcon/{name}", tile(tone), path(scrap, "#fff", "#fff", 4, filter=shadow(2, 2)),
                    graph_paper(scrap, paper), group(glyph("cog", 60, 56, 58, "#eaf8ffc0"), clip_path=clip(scrap)))
    for number, (tint, count, tone) in enumerate((("<.15,.55,.3>", 1, GREEN), ("<.12,.4,.85>", 2, BLUE),
                                                  ("<.5,.2,.8>", 3, PURPLE), ("<.75,.12,.12>", 6, YELLOW)), 1):
        yield modelled(f"accessoryDrawCard/{number}", ["goods"], f"Cards({tint}, {count})", tile(tone), side=128)


def on_banner(model, back):
    page = rasterise(back).resize(model.size, Image.LANCZOS)
    prize = fitted(model, page.height, .9)
    for layer in (halo(prize, 8), prize):
        page.alpha_composite(layer, (page.width - page.height * 9 // 8, 0))
    return page


def store():
    for number, model in enumerate(DIAMOND_PACKS, 1):
        yield modelled(f"iap/iapGoods/{number}", ["resources", "goods"], model, side=128)
    w, h = BANNER
    for number, (tone, tint, aircraft_class) in enumerate(GIFT_PACKS, 1):
        shape = cut_box(1, 1, w - 2, h - 2, 18)
        rays = [path(polygon([(490, 110), around(490, 110, 600, a), around(490, 110, 600, a + 9)]), tone.light)
                for a in range(0, 360, 20)]
        back = document(w, h, path(shape, "#0a1626"), path(shape, radial(tone.base, (.4, tone.dark), tone.dark + "20",
                                                                         cx=.8, r=.9)),
                        group(*rays, opacity=.07, clip_path=clip(shape)), path(shape, "none", GOLD.base, 2))
        model = (f"union {{ object {{ Gift({tint}) }} object {{ Gems(6, .5) translate <-1.9,-.6,.2> }} "
                 f"object {{ Gold(1) scale .6 translate <.2,-.4,-2> }} "
                 f"object {{ Aircraft({aircraft_class}) scale .7 translate <1.6,1.6,0> }} scale .36 translate .6*y }}")
        name = f"images/icon/allAcitivity/newPackage/pack{number}"
        yield Pov(f"{name}top.png", scene(["resources", "goods", "parts"], model), BANNER, finish=on_banner,
                  arguments=(back,), palette=False)
        yield Svg(f"{name}bottom.svg", document(w, 320, panel(w, 320, 18, tone.dark + "90", "#0a1b2a", tone.dark, CYAN)))


def jobs():
    for family in (resources, items, accessories, store):
        yield from family()
