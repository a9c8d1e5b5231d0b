"""The army window: the squad board, the picker's cards, and the buttons of the repair and marches tabs."""
from functools import partial

from kit.chrome import BLUE, CYAN, DIM_EDGE, EDGE, GREEN, INK, RED, YELLOW, button, disc, frame, icon_button, panel
from kit.svg import circle, cut_box, glow, line, linear, path, placed, polygon, radial, rect, text

army = partial(frame, "army")

PAD = (224, 114)
CARD = (200, 248)


def rhombus(share, drop=0):
    x, y = PAD[0] / 2, PAD[1] / 2 - 3 + drop
    reach, rise = (x - 3) * share, (PAD[1] / 2 - 6) * share
    return polygon([(x - reach, y), (x, y - rise), (x + reach, y), (x, y + rise)])


def board():
    yield army("formLocBack", *PAD,
               path(rhombus(1, 6), "#071826", DIM_EDGE, 1.5, stroke_linejoin="round"),
               path(rhombus(1), linear("#1f5678", "#123148"), "#58c8ee", 2, stroke_linejoin="round"),
               path(rhombus(.72), radial("#33f1fd50", "#33f1fd08"), "#33f1fd70", 1.2, stroke_dasharray="9 5"),
               line("M96 54H128M112 44V64", CYAN, 4, opacity=.85, filter=glow(2)))
    for number in range(1, 7):
        tone = YELLOW if number <= 3 else BLUE
        yield army(f"formLocNum_{number}", 34, 34, circle(17, 17, 14.5, INK, tone.base, 2),
                   text(str(number), 17, 24, 20, tone.light))
    yield army("aircraftNameFormBack", 132, 48, path(cut_box(1, 1, 130, 46, 9), "#06121ce0", EDGE, 1.2))
    yield army("removeAircraft", 38, 38, disc(19, 18, 15, RED, "minus"))
    yield army("formationDot", 22, 22, circle(11, 11, 6, CYAN, filter=glow(2)))


def card(top, bottom, edge, accent):
    w, h = CARD[0] - 8, CARD[1] - 8
    return placed(4, 4, panel(w, h, 14, top, bottom, edge, accent), circle(w / 2, 106, 84, radial("#58c8ee38", "#58c8ee00")),
                  path(cut_box(2, 176, w - 4, h - 178, 13, (0, 0, 1, 0)), "#06121c90"))


def picker():
    yield army("aircraftLocSelect", *CARD, card("#173a52", "#0e2436", EDGE, None))
    yield army("aircraftLocSelected", *CARD, card("#1f6c9c", "#113a5c", CYAN, None),
               path(cut_box(5, 5, CARD[0] - 10, CARD[1] - 10, 14), "none", CYAN, 2.5, filter=glow(2)))


def priced_button(w, h, tone):
    """A key with a dark strip for the price along its lower edge."""
    return button(w, h, tone) + rect(10, h - 39, w - 20, 28, INK, rx=5, opacity=.62)


def repair_and_marches():
    for currency, tone in (("money", BLUE), ("diamond", YELLOW)):
        yield army(f"{currency}FixAllButton_normal", 156, 84, priced_button(156, 84, tone))
        yield army(f"{currency}FixSingleButton_normal", 100, 92, priced_button(100, 92, tone))
    yield army("fixViewBottomBorder", 616, 76, panel(616, 76, top="#102c40", bottom="#0a1b2a", accent=None))
    yield army("armyBackIcon", 64, 64, disc(32, 31, 28, BLUE, "undo"))
    yield army("back", 72, 72, icon_button(72, GREEN, "undo"))


def jobs():
    for family in (board, picker, repair_and_marches):
        yield from family()
