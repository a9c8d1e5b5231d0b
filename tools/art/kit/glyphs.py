"""One-colour symbols on a 48 by 48 grid, for buttons, badges and icons."""
from .svg import around, group, line, path, placed, polygon, star

GRID = 48


def _ring(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"


def _cog():
    teeth = ((16, -15), (22, -9), (22, 9), (16, 15))
    return polygon(around(24, 24, r, 45 * i + a) for i in range(8) for r, a in teeth) + _ring(24, 24, 7)


# name: (filled outline, stroked line, the line's width)
GLYPHS = {
    "close": ("", "M12 12L36 36M36 12L12 36", 6),
    "tick": ("", "M8 26L19 37L41 12", 7),
    "plus": ("", "M24 10V38M10 24H38", 7),
    "minus": ("", "M10 24H38", 7),
    "info": (_ring(24, 9, 4.5) + "M17 18H28V38H32V43H16V38H20V23H17Z", "", 0),
    "expand": ("", "M11 12L24 23L37 12M11 26L24 37L37 26", 5.5),
    "collapse": ("", "M11 22L24 11L37 22M11 36L24 25L37 36", 5.5),
    "up": ("M24 3L43 24H32V34H16V24H5ZM16 37H32V41H16ZM16 43.5H32V46H16Z", "", 0),
    "forward": ("M5 9L25 24L5 39ZM25 9L45 24L25 39Z", "", 0),
    "play": ("M12 7L41 24L12 41Z", "", 0),
    "undo": ("M4 18L19 5V31Z", "M17 18H29a11 11 0 0 1 0 22H16", 6),
    "aim": (_ring(24, 24, 4), _ring(24, 24, 15) + "M24 3V14M24 34V45M3 24H14M34 24H45", 4),
    "bin": ("M8 9H18V5H30V9H40V14H8ZM11 17H37L35 44H13ZM18 22V39H21V22ZM27 22V39H30V22Z", "", 0),
    "pen": ("M6 42L9 30L18 39ZM12 27L29 10L38 19L21 36ZM32 7L36 3L45 12L41 16Z", "", 0),
    "send": ("M3 22L45 5L36 42L25 33L19 42L17 30L37 12L13 27Z", "", 0),
    "mail": ("M4 10H44L24 27ZM4 15L24 32L44 15V39H4Z", "", 0),
    "clock": ("", _ring(24, 24, 19) + "M24 13V25L32 30", 4.5),
    "lock": ("M8 21H40V45H8ZM22 39H26V34a4 4 0 1 0-4 0Z", "M15 21V14a9 9 0 0 1 18 0V21", 5),
    "wrench": ("M33 4a12 12 0 0 0-12 16L5 36a5 5 0 0 0 7 7L28 27a12 12 0 0 0 16-14L37 20L30 18L28 11L35 4Z", "", 0),
    "hammer": ("M17 9L25 3L45 23L38 30L30 22L10 45L4 39L26 18Z", "", 0),
    "cog": (_cog(), "", 0),
    "bolt": ("M29 2L9 27H21L17 46L39 19H26Z", "", 0),
    "star": (star(24, 26, 23, 10), "", 0),
    "shield": ("M24 3Q33 9 42 9Q44 36 24 46Q4 36 6 9Q15 9 24 3Z", "", 0),
    "heart": ("M24 43C-8 22 9-4 24 13C39-4 56 22 24 43Z", "", 0),
    "sword": ("M44 4L42 14L23 32L16 25L34 6Z", "M11 24L24 37M17 31L7 41", 5),
    "swords": ("M44 4L42 13L20 34L14 28L35 6ZM4 4L13 6L21 14L15 20L6 13ZM33 27L28 33L26 30L31 25Z",
               "M9 27L21 39M14 34L6 42M39 27L27 39M34 34L42 42", 4),
    "burst": (polygon(around(24, 24, (23, 10, 17, 10)[i % 4], 18 * i) for i in range(20)), "", 0),
    "swerve": ("M44 5L41 24L26 10Z", "M8 42C8 18 22 38 34 17M4 24Q6 15 15 14M27 42Q36 40 39 33", 4.5),
    "jet": ("M24 1L28 12V18L45 31V35L28 31L27 38L34 43V46L24 44L14 46V43L21 38L20 31L3 35V31L20 18V12Z", "", 0),
    "flag": ("M14 7H42L35 17L42 27H14Z", "M9 5V44", 4.5),
    "people": (_ring(18, 14, 8) + "M3 42Q3 25 18 25Q33 25 33 42Z" + _ring(35, 16, 6) + "M37 42Q37 30 31 25Q46 23 46 42Z",
               "", 0),
    "share": (_ring(11, 24, 7) + _ring(36, 10, 7) + _ring(36, 38, 7), "M36 10L11 24L36 38", 3.5),
    "flask": ("M17 4H31V8H29V18L42 39Q44 45 38 45H10Q4 45 6 39L19 18V8H17ZM23 9V19L18 28H30L25 19V9Z", "", 0),
    "cart": ("M12 12H45L40 29H16Z" + _ring(19, 41, 4) + _ring(36, 41, 4), "M3 6H10L17 34H40", 3.5),
    "crate": ("M24 3L43 12L24 21L5 12ZM4 16L22 25V46L4 36ZM44 16L26 25V46L44 36Z", "", 0),
    "crown": ("M3 12L15 22L24 6L33 22L45 12L40 35H8ZM8 38H40V43H8Z", "", 0),
    "globe": ("", _ring(24, 24, 20) + "M24 4Q5 24 24 44Q43 24 24 4M6 17H42M6 31H42", 3),
    "pin": ("M24 46C2 20 10 3 24 3C38 3 46 20 24 46Z" + _ring(24, 17, 6), "", 0),
    "question": (_ring(24, 41, 4), "M14 15C14 2 35 2 35 15C35 23 24 22 24 31", 6),
    "alert": (_ring(24, 40, 4.5) + "M19 4H29L27 31H21Z", "", 0),
    "cycle": ("M45 6V22H29ZM3 42V26H19Z", "M8 18A17 17 0 0 1 37 14M40 30A17 17 0 0 1 11 34", 5),
}


def glyph(name, x, y, size, colour="#ffffff", outline=None, **attributes):
    """The symbol centred on (x, y). `outline` draws a rim of that colour around it."""
    filled, stroked, width = GLYPHS[name]
    parts = []
    if outline:
        parts += [line(d, outline, w + 4) for d, w in ((filled, 0), (stroked, width)) if d]
    if filled:
        parts.append(path(filled, colour, fill_rule="evenodd"))
    if stroked:
        parts.append(line(stroked, colour, width))
    return group(placed(x - size / 2, y - size / 2, *parts, scale=size / GRID), **attributes)
