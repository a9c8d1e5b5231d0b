"""The beginners' guide's pointers (the arrow, the turning circle and the skip button of its tips) and the window
where a new commander takes a name and a look."""
from kit.chrome import BLUE, CYAN, EDGE, GOLD, RED, YELLOW, button, disc, frame, metal, panel
from kit.jobs import Svg
from kit.people import back_hair, head, jacket, neck
from kit.svg import circle, cut_box, document, glow, group, line, linear, path, placed, radial, rect, shadow
from recipes.portraits import HEADS

ROLE_BACK = (300, 380)
PHOTO = (264, 330)


def arrow():
    """Points down, its tip at the middle of the bottom edge."""
    shaft = path("M22 4H42V40H56L32 76L8 40H22Z", linear(YELLOW.light, (.5, YELLOW.base), YELLOW.dark),
                 GOLD.dark, 2.5, stroke_linejoin="round", filter=shadow(1.5, 2))
    shine = path("M25 8H31V42H18Z", "#ffffff", opacity=.35)
    return document(64, 80, shaft, shine)


def ring():
    """A dashed ring that reads as turning when it rotates."""
    return document(180, 180,
                    circle(90, 90, 80, radial("#33f1fd00", (.8, "#33f1fd00"), "#33f1fd40")),
                    circle(90, 90, 80, "none", CYAN, 5, stroke_dasharray="34 18", filter=shadow(1, 0)),
                    circle(90, 90, 68, "none", YELLOW.base, 2.5, stroke_dasharray="10 14", opacity=.9))


def role_back():
    """A lit bay behind the commander, with the cut corners of every panel."""
    w, h = ROLE_BACK
    return (panel(w, h, 16)
            + path(cut_box(10, 10, w - 20, h - 20, 12), radial("#3fb0e860", "#0e243600", cy=.42, r=.62))
            + "".join(line(f"M{x} 30V{h - 30}", CYAN, 1, opacity=.08) for x in range(40, w - 30, 28))
            + path(f"M24 {h - 60}H{w - 24}L{w - 44} {h - 24}H44Z", linear("#0a1a2a00", "#0a1a2ae0")))


def role_photo(person):
    """From the chest up, facing the player, the jacket reaching the bottom edge."""
    w, h = PHOTO
    shoulders = group(jacket(person), transform=f"translate(0 -8) scale({1.3 if person.man else 1.05} 1)")
    return document(w, h, placed(w / 2, h * .5, back_hair(person), neck(person), shoulders, head(person), scale=1.3))


def role_create():
    sheet = "guide/roleCreate"
    edge = "M0 92H170L184 104H456L470 92H640"
    yield frame(sheet, "roleSelectTopBorder", 640, 108,
                path(f"{edge}V0H0Z", linear("#35516a", (.3, "#16304a"), "#0a1a2a")), line(edge, CYAN, 2, filter=glow(1.5)))
    yield frame(sheet, "roleBack", *ROLE_BACK, role_back())
    yield frame(sheet, "roleNameInputBox", 60, 60, path(cut_box(1, 1, 58, 58, 10), linear("#173a52", "#0e2436"), EDGE, 2),
                path(cut_box(5, 5, 50, 50, 8), "none", CYAN, 1.2, opacity=.5))
    yield frame(sheet, "roleOkButton_normal", 240, 80, button(240, 80, BLUE, 14))
    for role in (1, 2):
        yield Svg(f"images/role/rolePhoto{role}.svg", role_photo(HEADS[role][0]))


def jobs():
    yield from role_create()
    yield Svg("images/guide/guideArrow.svg", arrow())
    yield Svg("images/guide/guideCircle.svg", ring())
    yield frame("public", "guideCloseButton", 44, 44, disc(22, 22, 17, RED),
                line("M16 16L28 28M28 16L16 28", "#fff", 3.5))
