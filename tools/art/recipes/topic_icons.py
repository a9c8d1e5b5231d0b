"""Icons of skills, research, alliance sciences, attributes, activities and the supply and transport lines."""
from kit.chrome import BLUE, BRONZE, GOLD, GRAY, GREEN, INK, PURPLE, RED, SILVER, YELLOW, Tone
from kit.glyphs import glyph
from kit.icons import badge, drawn, emblem, modelled, tile
from kit.svg import glow, group, line, rect, text

TEAL = Tone("#b0fff4", "#1fbfb4", "#0b5a66")

# class name: (the alliance science of its weapon, its attack type, the enemy positions that one attack hits)
CLASSES = {"banshee": ("MachineGun", "cannon", {3, 4, 5}), "parade": ("ParticleGun", "ionCannon", {4}),
           "lightning": ("Laser", "laser", {1, 4}), "fortress": ("Missile", "missile", set(range(6)))}
# name: (symbol, its metal, tile, badge)
ATTRIBUTES = {
    "attack": ("sword", SILVER, RED, ""), "hp": ("heart", RED, GREEN, ""), "hit": ("aim", GOLD, BLUE, ""),
    "dodge": ("swerve", SILVER, TEAL, ""), "crit": ("burst", GOLD, RED, ""), "armor": ("shield", SILVER, BLUE, ""),
    "restraint": ("swords", GOLD, PURPLE, ""), "antiRestraint": ("shield", GOLD, PURPLE, "swords"),
    "violenceInjury": ("burst", GOLD, YELLOW, "plus"), "violenceFree": ("shield", BRONZE, GRAY, "burst"),
}
RESEARCH = {"buildingSpeed": "Crane()", "storageCapacity": "Crates()", "battleExperience": "Target()",
            "marchSpeed": "Compass()"}
ACTIVITIES = {
    "sign": ("Calendar(<.9,.25,.2>)", BLUE, badge("tick", GREEN)),
    "openServer": ("Gift(<.85,.15,.15>)", YELLOW, ""),
    "gradePackage": ("Gift(<.15,.5,.9>)", GREEN, badge("up", GREEN)),
    "growthPlan": ("union { #for (I, 0, 2) Coins(4 + 5*I, <I - 1,0,1 - I>*.85) #end texture { Gilt } }", TEAL,
                   badge("up", GREEN)),
    "firstRecharge": ("object { Gift(<.6,.25,.9>) } object { Gems(3, .65) translate <-1.5,-.9,-1.5> }", RED, ""),
    "bigWheel": ("Wheel()", PURPLE, ""),
    "drawDiamond": ("Gems(3, 1)", PURPLE, badge("question", YELLOW)),
    "timeLimitBuy": ("Hourglass()", RED, badge("cart", YELLOW)),
    "cumulativeRecharge": ("object { Chest(<.5,.2,.8>, Gilt, 70) translate -.7*y } "
                           "object { Gems(12, .48) translate .2*y }", YELLOW, ""),
    "rapidDevelopment": ("Crane()", BLUE, badge("forward", YELLOW)),
    "dailyRecharge": ("object { Calendar(<.15,.5,.9>) } object { Gems(1, 1.1) translate <-1.2,-.4,-2.4> }", YELLOW, ""),
    "collectResource": ("AllResources()", TEAL, ""),
    "gameOfWar": ("Warhead(3)", RED, badge("swords", RED)),
    "armsRace": ("Aircraft(1)", RED, badge("flag", YELLOW)),
}
SUPPLY_STAGES = ("FuelDepot", "RiverCrossing", "RailYard", "RadarPost", "DryDock", "DesertAirstrip", "ArmsDepot",
                 "MountainPass", "OffshoreRig", "MissileSilo", "SupplyCommand")
ROUTES = {"CoastalRoute": GREEN, "MountainRoute": BLUE, "PolarRoute": PURPLE}


def attack_pattern(hit):
    cells = [rect(13 + 26 * (n % 3), 13 + 24 * (n // 3), 22, 20, RED.base if n in hit else INK,
                  RED.light if n in hit else GRAY.base, 1.5, rx=3) for n in range(6)]
    shots = [line(f"M50 76L{24 + 26 * (n % 3)} {23 + 24 * (n // 3)}", GOLD.light, 2) for n in sorted(hit)]
    return "".join(cells) + group(*shots, filter=glow(1.5)) + glyph("jet", 50, 79, 30, "#fff", INK)


def aircraft_classes():
    for number, (name, (weapon, attack, hit)) in enumerate(CLASSES.items(), 1):
        uses = {
            f"player/playerSkillIcon/{name}1": (RED, badge("sword", RED)),
            f"player/playerSkillIcon/{name}2": (GREEN, badge("wrench", GREEN)),
            f"science/scienceResearchIcon/{name}OfAircraftCommand": (BLUE, badge("sword", RED)),
            f"science/scienceResearchIcon/{name}OfAircraftMaintenance": (TEAL, badge("shield", BLUE)),
            f"alliance/allianceTech{weapon}Add": (PURPLE, badge("flag", YELLOW)),
        }
        for path, (tone, corner) in uses.items():
            yield modelled(path, ["parts"], f"Aircraft({number})", tile(tone), corner)
        yield drawn(f"aircraft/aircraftAttackTypeIcon/{attack}", tile(GRAY), attack_pattern(hit))


def attributes():
    for name, (symbol, cast, tone, corner) in ATTRIBUTES.items():
        yield drawn(f"aircraft/aircraftBaseAttributeIcon/{name}", tile(tone), emblem(symbol, cast),
                    corner and badge(corner, RED))
    yield drawn("alliance/allianceTechLv", tile(PURPLE), emblem("flag", GOLD), badge("up", GREEN))
    yield drawn("alliance/allianceTechFireAdd", tile(PURPLE), emblem("sword", SILVER), badge("flag", YELLOW))
    yield drawn("alliance/allianceTechHPAdd", tile(PURPLE), emblem("heart", RED), badge("flag", YELLOW))


def commander_values():
    folder = "player/playerAddAttributeIcon"
    yield drawn(f"{folder}/exp", emblem("star", GREEN, 88, 50, 45), text("XP", 50, 62, 28, "#fff", GREEN.dark))
    yield drawn(f"{folder}/energy", emblem("bolt", GOLD, 88))
    yield modelled(f"{folder}/prestige", ["goods"], "Trophy()")
    yield modelled(f"{folder}/diamond", ["resources"], "Diamond()")
    yield modelled("vip/vipScore", ["goods"], "Crown()")


def undertakings():
    for name, model in RESEARCH.items():
        yield modelled(f"science/scienceResearchIcon/{name}", ["goods"], model, tile(BLUE))
    for name, (model, tone, corner) in ACTIVITIES.items():
        yield modelled(f"allAcitivity/fixAndDynamic/{name}", ["resources", "goods", "parts"], model, tile(tone), corner)
    for number, stage in enumerate(SUPPLY_STAGES, 1):
        yield modelled(f"supplyLine/{number}", ["goods", "parts", "places"], f"{stage}()", tile(GRAY))
    for number, (route, tone) in enumerate(ROUTES.items(), 1):
        yield modelled(f"transportLine/line{number}", ["goods", "parts", "places"], f"{route}()", tile(tone), side=128)


def jobs():
    for family in (aircraft_classes, attributes, commander_values, undertakings):
        yield from family()
