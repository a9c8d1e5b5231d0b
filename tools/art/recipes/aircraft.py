"""The aircraft: a battle picture for each camp, a parked picture and a head for each of the twenty kinds."""
from PIL import Image, ImageFilter

from kit.airframes import CAMPS, CLASSES, RISE, TIERS, model, view
from kit.chrome import BLUE, GOLD, GRAY, GREEN, INK, PURPLE, faceted_star
from kit.icons import rim, tile
from kit.jobs import Pov, rasterise
from kit.svg import document, group, shadow

SHEET = "sheets/aircrafts/aircrafts"
BATTLE_SIZE = (340, 240)
PARKED_SIZE = (280, 190)
BASE_RISE = .4577
HEAD_NAMES = {"banshee": "banshee", "parade": "parade", "thunder": "lightning", "fort": "fortress"}
TIER_TONES = (GRAY, GREEN, BLUE, PURPLE, GOLD)
PARKED_SCALE = {"banshee": .95, "parade": .92, "thunder": .86, "fort": .74}


def silhouette(image, opacity, *filters):
    alpha = image.getchannel("A")
    for step in filters:
        alpha = alpha.filter(step)
    shape = Image.new("RGBA", image.size, INK)
    shape.putalpha(alpha.point(lambda value: value * opacity))
    return shape


def outlined(image):
    """A thin dark edge keeps a white hull apart from clouds and foam."""
    edged = Image.alpha_composite(silhouette(image, .7, ImageFilter.MaxFilter(5)), image)
    return edged.filter(ImageFilter.UnsharpMask(2.5, 50, 2))


def grounded(image):
    ground = Image.new("RGBA", image.size)
    ground.paste(silhouette(image, .42, ImageFilter.GaussianBlur(4)), (14, 30))
    return Image.alpha_composite(ground, outlined(image))


def framed(image, tier):
    """The aircraft over its tier's tile, with a star for each tier."""
    side, tone = image.width, TIER_TONES[tier - 1]

    def layer(*parts):
        return rasterise(document(side, side, group(*parts, transform=f"scale({side / 100})")))

    craft = outlined(image)
    craft = craft.crop(craft.getbbox())
    reach = side * (.83 + .025 * tier) / max(craft.size)
    craft = craft.resize((round(craft.width * reach), round(craft.height * reach)), Image.LANCZOS)
    head = layer(tile(tone))
    head.alpha_composite(craft, ((side - craft.width) // 2, max(0, round(side * .47 - craft.height / 2))))
    stars = [faceted_star(87 - 12 * place, 87, 6.5, GOLD) for place in range(tier)]
    return Image.alpha_composite(head, layer(rim(tone), group(*stars, filter=shadow(1, 1))))


def jobs():
    for kind in CLASSES:
        for tier in TIERS:
            name = f"{SHEET}/aircraft_{kind}_lv{tier}"
            for camp in CAMPS:
                scene = model(kind, tier, camp) + view(BATTLE_SIZE[0], RISE, 45 if camp == 1 else 225, "transform Fitted")
                yield Pov(f"{name}_{camp}.png", scene, BATTLE_SIZE, finish=outlined)
            parked = model(kind, tier, 2, parked=True, livery=1)
            pose = f"translate 6*y scale {PARKED_SCALE[kind]}"
            yield Pov(f"{name}_show.png", parked + view(PARKED_SIZE[0], BASE_RISE, 225, pose), PARKED_SIZE, finish=grounded)
            yield Pov(f"images/icon/aircraft/aircraftHeadIcon/{HEAD_NAMES[kind]}{tier}.png",
                      model(kind, tier, 2, parked=kind == "banshee", livery=1) + view(330, .78, 218, "rotate -8*z"),
                      (100, 100), oversample=4, finish=framed, arguments=(tier,))
