"""What lies over a battle: name panels, count boxes, the opening, the loading bar and the result panels."""
from kit.chrome import (BLUE, CYAN, EDGE, GOLD, GRAY, GREEN, INK, PURPLE, RED, SILVER, YELLOW, bar, button, faceted_star,
                        frame, metal, panel, well)
from kit.glyphs import glyph
from kit.icons import emblem, tile
from kit.svg import (around, blur, circle, clip, cut_box, glow, group, line, linear, path, placed, polygon, radial, rect,
                     shadow, star, text)

LETTER_V = "M-52-30H-31L-27 12L-8-30H13L-19 30H-42Z"
LETTER_S = "M20-30H60L54-15H29L26-8H44L50 0L42 21L31 30H-12L-5 15H23L26 8H10L4 0L11-21Z"
SHIELD = "M0-56L16-48H42V4Q42 38 0 60Q-42 38-42 4V-48H-16Z"
MISS_WORDS = {"zh_CN": "闪避", "zh_TW": "閃避"}
EMBLEM_SIZE = (280, 150)
SHORTCUTS = {"parts": ("cog", PURPLE), "tech": ("flask", BLUE), "aircraft": ("jet", GREEN), "command": ("crown", YELLOW),
             "skill": ("bolt", RED), "aircraftFix": ("wrench", GRAY)}


def hud(name, width, height, *parts):
    return frame("fight/fight", name, width, height, *parts)


def letter(shape, tone):
    return path(shape, INK, INK, 8, stroke_linejoin="round") + path(shape, metal(tone), "#ffffff", 1.6, stroke_linejoin="round")


def count_box(tone):
    return group(path(cut_box(1, 1, 86, 26, 7), "#06121cd8"), path("M8 1H33L29 27H1V8Z", linear(tone.base, tone.dark)),
                 path(cut_box(1, 1, 86, 26, 7), "none", tone.base, 1.5))


def overlay():
    yield hud("campMask", 8, 8, rect(0, 0, 8, 8, "#fff"))
    edge = "M248 0L228 38H146L128 70H0"  # the lower step is short: a count box of the far camp stands beside it
    yield hud("campBack", 250, 74, path(f"{edge}V0Z", linear("#16384ff0", "#081826e8")), path("M0 38H146L128 70H0Z", "#00000050"),
              line(edge, CYAN, 2, filter=glow(2)), rect(0, 37.5, 146, 1, linear("#33f1fd00", "#33f1fd90", across=True)))
    round_plate = path("M2 74L14 59H126L138 74L126 89H14Z", "#06121cd8", EDGE, 1.5)
    yield hud("fightVSIcon", 140, 92, round_plate,
              placed(67, 28, letter(LETTER_V, BLUE), letter(LETTER_S, RED), scale=.76, filter=shadow()))
    yield hud("fightSepLine", 208, 30, rect(0, 0, 208, 30, linear("#ff6a3c00", (.36, "#ff6a3cb0"), (.64, "#33d1fdb0"), "#33d1fd00")),
              rect(0, 9.5, 208, 11, INK), rect(0, 9, 208, 2, "#ffb08a"), rect(0, 19, 208, 2, "#8ff4ff"),
              rect(0, 14, 208, 2, linear("#2f7f9e", "#ffffff", "#2f7f9e", across=True)))
    yield hud("camp1Count_back", 88, 28, count_box(BLUE))
    yield hud("camp2Count_back", 88, 28, count_box(RED))
    miss = ("M8 40V10L20 28L32 10V40", "M45 10V40", "M78 11H62L58 15V21L62 25H74L78 29V35L74 39H58",
            "M109 11H93L89 15V21L93 25H105L109 29V35L105 39H89")
    yield hud("attackMiss", 134, 52, group(*(line(d, "#07284a", 13) for d in miss), *(line(d, "#c8f4ff", 7) for d in miss),
                                           transform="translate(14 1) skewX(-12)"))
    for code, words in MISS_WORDS.items():
        yield hud(f"attackMiss_{code}", 134, 60, group(text(words, 73, 47, 48, "#c8f4ff", "#07284a", 7), transform="skewX(-12)"))
    yield frame("public", "loading_back", 640, 14, well(640, 14, EDGE, 0))
    yield frame("public", "loading_fore", 640, 14, placed(0, 2, bar(640, 10, BLUE)))


def opening(t):
    """The letters rush in from their camps' corners, clash and fade."""
    rush, after = max(0, 1 - t / .25) ** 1.5, max(0, (t - .25) / .75)
    leave = max(0, (t - .78) / .24)
    parts = []
    for side, shape, tone in ((-1, LETTER_V, BLUE), (1, LETTER_S, RED)):
        band = path(polygon([(0, -20), (side * 150, -12), (side * 150, 12), (0, 20)]),
                    linear(*(tone.base + a for a in ("e0", "00")[::side]), across=True))
        streaks = [rect(side * ((37 * i + 260 * t) % 110 + 10) - 14, -17 + 6.5 * i, 28, 1, "#fff", opacity=.7) for i in range(6)]
        parts.append((group(band, *streaks, transform=f"translate({side * 150 * rush:.1f} 0) scale(1 {1 - leave:.2f})"),
                      placed(side * 110 * rush - 4, -side * 40 * rush, letter(shape, tone), scale=.95 + .5 * rush + .5 * leave)))
    clash = ""
    if after:
        fade = max(0, 1 - after * 2.2)
        clash = group(circle(0, 0, 30 + 100 * after, "none", "#fff", 5 * fade), circle(0, 0, 74, radial("#ffffff", "#ffd97000")),
                      path(star(0, 0, 50 + 70 * after, 5, 8), "#fff6c4"), opacity=fade)
    bands, letters = zip(*parts)
    return placed(135, 85, *bands, clash, group(*letters, filter=glow(2.5)), opacity=1 - leave)


def wing(tone, feathers, droop=0):
    blades = [placed(30, -22 + 13 * i, path(f"M0-7L{98 - 15 * i}-12L{88 - 15 * i} 3L0 9Z", metal(tone), INK, 2, stroke_linejoin="round"),
                     line(f"M4-4L{90 - 15 * i}-9", tone.light, 1.4), turn=-14 + 7 * i + droop) for i in feathers]
    return group(*reversed(blades))


def mirrored(part):
    return part + group(part, transform="scale(-1 1)")


def crest(tone, field):
    return (path(SHIELD, metal(tone), INK, 3, stroke_linejoin="round")
            + placed(0, 0, path(SHIELD, radial(field.base, field.dark, cy=.35), INK, 2.5), scale=.82))


def victory():
    leaves = [placed(*around(0, 4, 58, turn), path("M0 0Q-9-9 0-20Q9-9 0 0Z", metal(GOLD), INK, 1.2), turn=turn - 90 + lean)
              for turn in range(108, 176, 13) for lean in (8, 52)]
    return placed(140, 72, mirrored(wing(GOLD, range(5)) + "".join(leaves)), crest(GOLD, BLUE),
                  group(faceted_star(0, -2, 30, GOLD), filter=shadow()), filter=shadow(2, 2))


def defeat():
    crack = "M6-58L-6-26L9-10L-8 12L5 30L-2 62"
    badge = crest(SILVER, RED) + glyph("swords", 0, -2, 46, SILVER.base, INK)
    halves = [placed(side * 4, 2, group(badge, clip_path=clip(f"{crack}H{side * 60}V-58Z")), turn=side * 6) for side in (-1, 1)]
    return placed(140, 68, wing(GRAY, (0, 2, 3), 24), group(wing(GRAY, (1, 2, 4), 20), transform="scale(-1 1)"),
                  line(crack, "#ff7a3c", 5, filter=blur(3)), *halves, filter=shadow(2, 2))


def shine(t):
    reach = placed(140, 72, path(SHIELD, "#fff"), mirrored(wing(SILVER, range(5))))
    gleam = group(rect(-26, -20, 52, 200, linear("#ffffff00", "#ffffffe8", "#ffffff00", across=True)),
                  transform=f"translate({50 + 245 * t:.0f} 0) skewX(-20)")
    return f'<mask id="emblem">{reach}</mask>' + group(gleam, mask="url('#emblem')")


def rays(t):
    """Shown at twice its size, with the emblem's foot a fifth of the way up."""
    beams = [path(polygon([(0, 0), around(0, 0, 90, turn + 30 * t), around(0, 0, 90, turn + 30 * t + 13)]), "#fff")
             for turn in range(0, 360, 30)]
    light = circle(90, 74, 66, radial("#fff6c4ff", (.45, "#ffd24ab0"), "#ffb02e00"))
    return (f'<mask id="beams">{placed(90, 74, circle(0, 0, 90, "#555"), *beams, filter=blur(.8))}</mask>'
            + group(light, mask="url('#beams')"))


def ribbon(tone):
    tail = path("M120 14H168L156 34L168 54H120Z", tone.dark, INK, 1.5)
    return placed(170, 0, mirrored(tail), path("M-138 4H138L130 48H-130Z", linear(tone.base, tone.dark), INK, 1.5),
                  line("M-134 8H134M-128 44H128", tone.light, 1.5), filter=shadow())


def results():
    yield hud("fightEndBack", 600, 360, panel(600, 360, 18, "#0e2436", "#0e2436"),
              path("M3 20L20 3H597V262H3Z", linear("#1d5178", "#0e2436")),
              group(*(path(polygon([(365, 135), around(365, 135, 420, a), around(365, 135, 420, a + 8)]), "#ffffff08")
                      for a in range(0, 360, 20)), clip_path=clip("M3 20L20 3H597V262H3Z")),
              rect(12, 262, 576, 2, linear("#33f1fd00", CYAN, "#33f1fd00", across=True)))
    yield hud("fightVictoryIcon", *EMBLEM_SIZE, victory())
    yield hud("fightFailIcon", *EMBLEM_SIZE, defeat())
    yield hud("fightVictoryDec", 340, 58, ribbon(RED))
    yield hud("fightFailDec", 340, 58, ribbon(GRAY))
    for name, tone in (("enabeled", GOLD), ("disabled", GRAY)):
        yield hud(f"fightStar_{name}", 58, 58, group(faceted_star(29, 30, 25, tone), filter=shadow()))
    yield hud("fightAwardCaptionBack", 170, 60, button(170, 60, BLUE))
    yield hud("sepLine_black", 560, 4, rect(0, 0, 560, 2, "#030a11"), rect(0, 2, 560, 1, "#24586f"))
    for name, (symbol, tone) in SHORTCUTS.items():
        yield hud(f"icon_{name}", 74, 74, placed(0, 0, tile(tone), emblem(symbol, SILVER), scale=.74))
    for index in range(8):
        yield frame("fightEffect/fightVictoryEff", f"liuguang_000{index:02}", *EMBLEM_SIZE, shine(index / 8))
    for index in range(10):
        yield frame("fightEffect/fightVictoryEff", f"xuanzhuanguangshu_000{index:02}", 180, 140, rays(index / 10))


def jobs():
    yield from overlay()
    yield from results()
    for index in range(16):
        yield frame("fightEffect/fightStart", f"fightStart_vs_000{index + 1:02}", 270, 170, opening(index / 16))
