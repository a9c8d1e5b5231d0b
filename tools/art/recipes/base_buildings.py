"""The buildings of the base, the plants of the outside area, their icons and the patrol robots."""
from PIL import Image, ImageDraw, ImageFilter

from kit.base_plan import BUILDINGS
from kit.stage import Staged, sprite, strip_frame

PLANT_SIZE, PLANT_ORIGIN = (168, 140), (84, 44)
PLOT_SIZE, PLOT_ORIGIN = (132, 80), (66, 40)
PLANTS = {"Steel": "SteelPlant()", "Oil": "OilPlant()", "Silicon": "SiliconPlant()", "Tati": "TitaniumPlant()"}
ICON_SIDE = 100
ICONS = {
    "commanderCenter": "CommandCentre()", "aircraftFactory": "Hangar(Accent)", "science": "ResearchCentre() ResearchCore(0)",
    "changeFactory": "ModifyFactory()", "warhouse": "Warehouse(Accent)", "money": "Mint()",
    "aircraftLaboratory": "AllianceTower()", "steel": "SteelPlant()", "oil": "OilPlant() OilPump(0.2)",
    "aluminium": "SiliconPlant()", "titanium": "TitaniumPlant()",
}
ROBOT_SIZE, ROBOT_ORIGIN = (64, 96), (32, 44)
HEADINGS = {"rt": 0, "rb": 90}


def icon(model):
    image = sprite(model, (280, 360), (140, 90))
    image = image.crop(image.getchannel("A").point(lambda alpha: 255 * (alpha > 40)).getbbox())
    scale = (ICON_SIDE - 4) / max(image.size)
    image = image.resize([round(side * scale) for side in image.size], Image.LANCZOS)
    canvas = Image.new("RGBA", (ICON_SIDE, ICON_SIDE))
    canvas.paste(image, ((ICON_SIDE - image.width) // 2, (ICON_SIDE - image.height) // 2))
    return canvas


def robot_animations():
    for heading, turn in HEADINGS.items():
        for kind, leader in (("robotLeader", 1), ("robotMember", 0)):
            yield f"{kind}_standing_{heading}", [f"Robot({leader}, 0, {frame / 4}, {turn})" for frame in range(4)]
            yield f"{kind}_walk_{heading}", [f"Robot({leader}, 1, {frame / 8}, {turn})" for frame in range(8)]
        yield f"robotLeader_rotation_{heading}", [f"Robot(1, .3, {frame / 4}, {turn + frame * 180 / 7})" for frame in range(8)]


def robot(poses, index):
    frame = Image.new("RGBA", ROBOT_SIZE, (10, 18, 30, 0))
    x, y = ROBOT_ORIGIN[0], ROBOT_SIZE[1] - ROBOT_ORIGIN[1]
    ImageDraw.Draw(frame).ellipse((x - 9, y - 6, x + 19, y + 4), fill=(10, 18, 30, 110))
    return Image.alpha_composite(frame.filter(ImageFilter.GaussianBlur(1.5)), strip_frame(poses, index, ROBOT_SIZE, ROBOT_ORIGIN))


def jobs():
    for name, building in BUILDINGS.items():
        yield Staged(f"sheets/homeBase/homeBase{name}.png", sprite, building.model, building.size, building.origin)
    yield Staged("sheets/homeBase/homeBaseRanking.png", sprite, "RankingBoard()", (126, 134), (63, 14))

    outside = "sheets/homePageOutSide/homePageOutSide/homePageOutSide"
    portal = BUILDINGS["Portal"]
    yield Staged(f"{outside}Jump.png", sprite, portal.model, portal.size, portal.origin)
    yield Staged(f"{outside}Bottom.png", sprite, "Plot()", PLOT_SIZE, PLOT_ORIGIN)
    yield Staged(f"{outside}Mask.png", sprite, "PlotCover()", PLOT_SIZE, PLOT_ORIGIN)
    for name, model in PLANTS.items():
        yield Staged(f"{outside}{name}.png", sprite, model, PLANT_SIZE, PLANT_ORIGIN)

    for name, model in ICONS.items():
        yield Staged(f"images/icon/buildIcon/{name}.png", icon, model)
    for name, poses in robot_animations():
        for index in range(len(poses)):
            yield Staged(f"sheets/robot/robot/{name}_000{index:02}.png", robot, poses, index, palette=True)
