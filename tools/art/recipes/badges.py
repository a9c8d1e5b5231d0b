"""Small marks: ticks, stars, medals, alliance relations, inline icons and the language icons."""
from functools import partial

from kit.chrome import (BLUE, BRONZE, CYAN, GOLD, GRAY, GREEN, INK, PURPLE, RED, SILVER, YELLOW, disc,
                        faceted_star, frame, gem, metal)
from kit.glyphs import glyph
from kit.jobs import Svg
from kit.svg import circle, cut_box, document, glow, group, linear, path, radial, rect, shadow, star, text

public = partial(frame, "public")

# A language is shown by its own script, not by a country's flag.
LANGUAGES = {"en": ("En", BLUE), "zh_cn": ("简", RED), "zh_tw": ("繁", PURPLE), "fr": ("Fr", BLUE), "de": ("De", YELLOW),
             "ru": ("Ру", BLUE), "ko": ("한", GREEN), "ja": ("あ", RED), "th": ("Th", PURPLE), "vi": ("Vi", YELLOW),
             "id": ("Id", GREEN)}
RELATIONS = {"allianceLabel_my": (BLUE, "star"), "allianceLabel_friendly": (GREEN, "heart"),
             "allianceLabel_hostile": (RED, "swords"), "allicanceCenter": (GRAY, "minus")}


def marks():
    yield public("needEnoughIcon", 40, 40, glyph("tick", 20, 20, 36, "#52f08f", "#06301a"))
    yield public("tomorrowGet", 150, 44, path(cut_box(1, 1, 148, 42, 10, (1, 0, 1, 0)), linear("#12452b", INK), GREEN.base, 1.5),
                 rect(1, 40, 148, 2, GREEN.light, opacity=.6))
    yield public("needNotEnoughIcon", 40, 40, glyph("close", 20, 20, 36, "#ff6650", "#3a0a06"))
    yield public("A", 40, 40, circle(20, 20, 12, "none", GRAY.base, 2.5, stroke_dasharray="5 4.4"))
    yield public("diamond", 40, 40, gem(20, 19, 40))
    yield public("timeIcon", 32, 32, circle(16, 16, 13, INK), glyph("clock", 16, 16, 31, "#9ef6ff"))
    yield public("prefixIcon", 24, 24, path("M12 4L20 12L12 20L4 12Z", linear("#c8fcff", "#18b5d8"), filter=glow(1.5)))
    yield public("redTip", 26, 26, circle(13, 13, 10, radial("#ff9a86", "#d81e14", cy=.3), "#fff", 2))
    yield public("lockIcon", 52, 56, glyph("lock", 26, 27, 48, metal(SILVER), INK, filter=shadow()))
    yield public("campaignItemLock", 96, 104, glyph("lock", 48, 52, 90, metal(SILVER), INK, filter=shadow()))
    yield public("faceBookIcon", 72, 72, disc(36, 35, 32, BLUE, "share"))
    yield public("armyAttackIcon", 64, 64, disc(32, 31, 28, RED, "swords"))
    yield public("armyQuarteringIcom", 64, 64, disc(32, 31, 28, GREEN, "shield"))
    for name, (tone, symbol) in RELATIONS.items():
        yield public(name, 36, 36, glyph("shield", 18, 18, 36, linear(tone.base, tone.dark), tone.light),
                     glyph(symbol, 18, 17, 18))


def honours():
    yield public("star_enabled", 36, 36, faceted_star(18, 19, 16, GOLD))
    yield public("star_disabled", 36, 36, faceted_star(18, 19, 16, GRAY))
    yield public("star_empty", 36, 36, path(star(18, 19, 16, 7.5), INK, "#4d7389", 1.8, stroke_linejoin="round"))
    for place, tone in enumerate((GOLD, SILVER, BRONZE), 1):
        yield public(f"LV{place}", 60, 64, path("M16 34L9 60L20 56L26 63L30 44L34 63L40 56L51 60L44 34Z", RED.dark),
                     path(star(30, 27, 26, 22, 14), metal(tone), filter=shadow()),
                     circle(30, 27, 18, linear(tone.dark, tone.base), tone.light, 1.5),
                     text(str(place), 30, 37, 27, "#fff", tone.dark, 3))
    yield public("vip", 84, 56, glyph("crown", 42, 13, 27, metal(GOLD), "#4a2a02"),
                 text("VIP", 42, 52, 35, metal(GOLD), "#4a2a02", 5))
    yield public("vipBottom", 100, 26, path("M0 1H99L90 13L99 25H0Z", linear(RED.base, RED.dark), GOLD.base, 1.2))
    for name, tone in (("levelBottom1", BLUE), ("levelBottom2", PURPLE)):
        yield public(name, 44, 26, path(cut_box(1, 1, 42, 24, 6), linear(tone.dark, INK), tone.base, 1.5))


def spinner():
    yield public("public_loading_background", 110, 110, circle(55, 55, 44, INK, "#2f7f9e", 6, fill_opacity=.7),
                 circle(55, 55, 34, "none", CYAN, 1.5, stroke_dasharray="3 5.9"), glyph("jet", 55, 54, 42, "#c8fcff"))
    yield public("public_loading_light", 110, 110, group(
        path("M55 11A44 44 0 0 0 11 55", "none", linear(CYAN, CYAN + "00"), 6), circle(55, 11, 4.5, "#fff"),
        filter=glow(2.5)))


def language_icons():
    for code, (letters, tone) in LANGUAGES.items():
        yield Svg(f"images/icon/langIcon/langIcon_{code}.svg", document(
            64, 64, disc(32, 31, 29, tone), rect(14, 7, 36, 16, linear("#ffffff50", "#ffffff00"), rx=10),
            text(letters, 32, 42, 29, "#fff", filter=shadow())))


def jobs():
    for family in (marks, honours, spinner, language_icons):
        yield from family()
