"""Drawn people. The origin is the middle of the face, which is about 92 wide; y runs down."""
from typing import NamedTuple

from .svg import blur, circle, clip, element, group, line, linear, path, placed, radial, rect, star

INK = "#2a1c26"
GOLD = linear("#ffe9a0", "#e0a01e")


class Person(NamedTuple):
    skin: str
    hair: str
    style: str
    eyes: str
    coat: str
    trim: str = "#33f1fd"
    man: bool = False
    extras: tuple = ()


def shade(colour, amount):
    """Towards a cool dark for a negative amount, towards a warm white for a positive one."""
    target = (255, 250, 240) if amount > 0 else (34, 14, 48)
    return "#" + "".join(f"{round(int(colour[at:at + 2], 16) * (1 - abs(amount)) + to * abs(amount)):02x}"
                         for at, to in zip((1, 3, 5), target))


def both(*parts):
    return group(*parts) + group(*parts, transform="scale(-1 1)")


def oval(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def cloth(d, colour):
    """A shape lit from the left, with a dark edge."""
    fill = linear(shade(colour, .16), (.45, colour), shade(colour, -.3), across=True)
    return path(d, fill, shade(colour, -.62), 1.8, stroke_linejoin="round")


def locks(d, colour):
    return path(d, linear(shade(colour, .14), (.4, colour), shade(colour, -.35)), shade(colour, -.6), 1.6, stroke_linejoin="round")


FACES = {False: "M-46-20C-47 5-45 24-37 39C-28 54-12 66 0 67C12 66 28 54 37 39C45 24 47 5 46-20C44-66-44-66-46-20Z",
         True: "M-47-20C-48 5-47 26-42 44C-35 56-22 68-12 71H12C22 68 35 56 42 44C47 26 48 5 47-20C45-68-45-68-47-20Z"}
SWEPT = ("M-54 30C-66-30-48-76 0-77C48-78 66-30 54 30C52 40 48 48 42 54C47 28 45 0 38-16C30-22 22-32 18-44"
         "C12-26-4-14-22-9C-16-16-12-22-11-28C-19-17-29-9-40-5C-45 14-46 34-42 54C-48 48-52 40-54 30Z")
FRINGE = ("M-54 34C-66-30-48-76 0-77C48-76 66-30 54 34L44 50C46 26 44 4 39-12L30-9L26-28L19-10L5-9L1-30L-5-9L-19-10"
          "L-25-28L-30-9L-39-12C-44 4-46 26-44 50Z")
CROP = "M-48 8C-58-30-52-66-18-74C0-84 34-78 44-62C58-48 54-16 48 8L43 2L40-26C30-32 24-38 20-42C2-34-22-33-37-37L-43 2Z"
SPIKES = ("M-48 8L-58-30L-53-33L-62-54L-44-56L-42-78L-22-70L-8-90L6-74L28-86L32-68L54-68L50-50L61-38L48 8L42-2L39-24"
          "L28-16L22-34L6-14L0-34L-18-18L-22-34L-38-20L-42-2Z")
# Style: what hangs behind the head, and what lies over it.
HAIR = {
    "long": ("M-52-30C-72 20-62 70-80 120C-88 150-74 176-58 186C-62 170-56 160-50 154H50C56 160 62 170 58 186"
             "C74 176 88 150 80 120C62 70 72 20 52-30Z", SWEPT),
    "bob": ("M-54-30C-70 10-68 52-50 76C-30 84 30 84 50 76C68 52 70 10 54-30Z", FRINGE),
    "ponytail": ("M20-70C60-104 104-70 96-10C92 30 108 70 92 120C88 96 80 90 76 84C78 104 72 122 60 136C66 80 44 40 50-20Z", SWEPT),
    "buns": ("M-40-56C-70-92-104-50-80-24C-104 20-96 80-74 118C-70 70-50 30-54-16H54C50 30 70 70 74 118C96 80 104 20 80-24"
             "C104-50 70-92 40-56Z", FRINGE),
    "crop": (None, CROP), "spikes": (None, SPIKES),
}


def eye(person, mood):
    if mood == "glad":
        return line("M10 12Q22-1 35 11", INK, 3.4) + line("M34 10L38 8", INK, 2)
    opening = ("M10 10C13 3 20 1 27 2C31 3 34 5 35 8C31 13 26 14 21 14C17 14 13 13 10 10Z" if person.man else
               "M9 12C11 2 19-2 27 0C32 1 35 5 36 8C34 15 28 19 21 19C16 19 11 16 9 12Z")
    radius = 6.4 if person.man else 8.6
    ball = group(circle(21.5, 8.5, radius, linear(shade(person.eyes, -.55), person.eyes, shade(person.eyes, .5)), shade(person.eyes, -.7), 1),
                 circle(21.5, 8, radius * .44, INK), rect(8, -3, 30, 7, INK, opacity=.2), clip_path=clip(opening))
    lash = ("M9 10C13 1 22-1 29 1L37 7L35 8C29 2 16 2 9 10Z" if person.man else
            "M8 12C9 0 20-5 29-2C33-1 36 2 41 1C40 5 38 7 36 10C32 1 15-2 8 12Z")
    return path(opening, "#fff") + ball + path(lash, INK) + line("M13-4Q22-9 32-5", shade(person.skin, -.3), 1)


def features(person, mood):
    dark = shade(person.skin, -.38)
    brow = {"worried": "M9-17Q20-12 35-8"}.get(mood, "M9-6L24-11L37-8" if person.man else "M10-11Q23-17 36-11")
    lips = dark if person.man else "#d8606c"
    mouths = {
        "glad": path("M-13 41Q0 45 13 41C11 57-11 57-13 41Z", "#8e2a3a", lips, 1.4) + path("M-11 42.5Q0 46 11 42.5L10 46Q0 48-10 46Z", "#fff")
        + oval(0, 51, 5.5, 2, "#ee8a8c"),
        "worried": path("M-8 49Q0 41 8 49Q0 51-8 49Z", "#8e2a3a", lips, 1.6),
        "calm": line("M-13 47Q0 51 14 45", shade(person.skin, -.6), 2) + line("M-5 55H5", dark, 1.6, opacity=.6) if person.man else
        path("M-11 43Q-4 42 0 43.4Q4 42 11 43Q0 56-11 43Z", lips) + line("M-12 42.5Q0 49 12 42.5", "#8e2a3a", 1.3) + oval(-1, 48.6, 3, .8, "#ffd5d5"),
    }
    glints = "" if mood == "glad" else "".join(circle(x - 3, 5, 1.7 if person.man else 2.5, "#fff") for x in (-21.5, 21.5))
    nose = line("M4 14L7 31Q1 36-5 33", dark, 1.7) if person.man else line("M2.5 24L4 31L0 33", dark, 1.4)
    blush = "" if person.man else oval(28, 29, 13, 8, radial("#ff6a7a60", "#ff6a7a00"))
    return both(blush, eye(person, mood), line(brow, shade(person.hair, -.45), 4.4 if person.man else 2.2)) + glints + nose + mouths[mood]


def wings(x, y, scale):
    return placed(x, y, path("M0-12L5 8L0 4L-5 8Z", GOLD), both(path("M4-4L21-8L17-2L5 1ZM6 3L15 1L12 6L7 7Z", GOLD)), scale=scale)


def extra(name, person):
    coat, trim = person.coat, person.trim
    return {
        "cap": cloth("M-50-34L-68-64C-50-94 50-94 68-64L50-34Z", coat) + path("M-51-48Q0-58 51-48L50-32Q0-42-50-32Z", "#141c2c")
        + path("M-51-33Q0-45 51-33C42-12-42-12-51-33Z", linear("#46526a", "#0c1018")) + line("M-49-36Q0-46 49-36", "#f0b838", 3) + wings(0, -67, 1.15),
        "beret": cloth("M-50-42C-72-62-40-90 8-88C52-88 80-60 66-36C50-52-10-62-50-42Z", coat) + line("M-49-43C-14-61 36-56 58-41", trim, 3) + wings(-20, -69, .8),
        "headset": cloth("M-60-4Q-49-10-45 0V24Q-50 32-60 26Q-66 10-60-4Z", "#dfe8f0") + line("M-57 3V20", trim, 3.5)
        + line("M-52 28Q-46 50-22 51", "#39485c", 2.6) + oval(-21, 51, 4.6, 3.2, "#39485c"),
        "glasses": both(rect(6, -3, 34, 25, "#bfeaff30", "#b03448", 2.2, rx=9)) + line("M-6 5Q0 2 6 5", "#b03448", 2.2),
        "shades": both(path("M4-1H43C44 30 8 32 4-1Z", linear("#10182a", "#3f6f9c"), "#e8c060", 2)) + line("M-5 1H5", "#e8c060", 2.4)
        + line("M-32 14L-22 3M15 14L25 3", "#ffffff70", 3),
        "goggles": line("M-54-38Q0-58 54-38", "#3a2c28", 11) + both(rect(4, -63, 38, 28, linear("#c8f6ff", "#2a8ccc"), "#c9a050", 4, rx=12)),
        "beard": path("M-46 18C-44 60-22 82 0 84C22 82 44 60 46 18C40 36 32 42 22 42C14 34 4 36 0 38C-4 36-14 34-22 42C-32 42-40 36-46 18Z"
                      "M-14 48Q0 60 14 48Q0 44-14 48Z", linear(person.hair, shade(person.hair, -.3)), shade(person.hair, -.5), 1.2, fill_rule="evenodd"),
        "scar": line("M31-18L24 30M23 20L30 23", "#a8504c", 2.2),
        "bows": both(placed(56, -52, path("M0 0L-16-12V12ZM0 0L16-12V12Z", trim, shade(trim, -.5), 1.5), circle(0, 0, 4.5, GOLD), turn=50)),
        "helmet": cloth("M-58 40C-76-30-52-84 0-84C52-84 76-30 58 40L36 66H-36Z", "#e6edf4") + path("M-9-83H9L7-36H-7Z", trim)
        + path("M-52-26Q0-44 52-26C56 10 44 30 26 30Q0 16-26 30C-44 30-56 10-52-26Z", linear("#0a1830", shade(trim, -.25)), "#1a2436", 3)
        + line("M-40-18Q-20-27 4-26", "#ffffffa0", 4) + cloth("M0 20C20 26 30 46 22 70Q0 82-22 70C-30 46-20 26 0 20Z", "#566478")
        + line("M-10 48H10M-11 56H11M-9 64H9", "#1a2436", 3),
    }[name]


def head(person, mood="calm"):
    face, skin, front = FACES[person.man], person.skin, HAIR[person.style][1]
    edge = shade(skin, -.5)
    modelling = group(path(front, shade(skin, -.25), transform="translate(2 6)", opacity=.7),
                      path("M50-20C46 30 30 56 2 72H60Z", shade(skin, -.25), opacity=.55, filter=blur(3)), clip_path=clip(face))
    sheen = group(path("M-46-40C-30-62 26-68 46-42C24-56-26-52-46-40Z", shade(person.hair, .55), opacity=.75, filter=blur(1.6)),
                  line("M16-72Q-20-56-40-16M18-66Q6-40-12-24M20-70Q42-50 48 0M-6-74Q-48-56-52 6", shade(person.hair, -.4), 1.2, opacity=.6),
                  clip_path=clip(front))
    return group(both(oval(47, 14, 7, 13, shade(skin, -.08), stroke=edge, stroke_width=1.3)), path(face, skin, edge, 1.5), modelling,
                 features(person, mood), locks(front, person.hair), sheen, *(extra(name, person) for name in person.extras))


def back_hair(person):
    behind = HAIR[person.style][0]
    return locks(behind, shade(person.hair, -.15)) if behind else ""


def neck(person):
    half = 25 if person.man else 16
    return (path(f"M{-half} 44V84L0 124L{half} 84V44Z", shade(person.skin, -.06), shade(person.skin, -.5), 1.4)
            + path(f"M{-half} 50H{half}V66Q4 86 {-half} 68Z", shade(person.skin, -.28)))


def jacket(person):
    coat, trim = person.coat, person.trim
    torso = ("M-20 84C-40 98-66 100-80 112C-84 150-72 176-70 196C-66 230-52 256-50 286C-56 316-72 340-78 366L-6 380L0 356L6 380L78 366"
             "C72 340 56 316 50 286C52 256 66 230 70 196C72 176 84 150 80 112C66 100 40 98 20 84L0 116Z")
    folds = group(both(path("M8 214Q40 232 70 200L62 240Q34 244 8 214Z", shade(coat, -.45), opacity=.4, filter=blur(5)),
                       oval(38, 176, 20, 22, shade(coat, .4), opacity=.35, filter=blur(8)),
                       line("M44 214Q32 260 32 286Q36 330 48 368", shade(coat, -.4), 1.4), line("M78 360L8 374", trim, 3.5)), clip_path=clip(torso))
    return group(cloth(torso, coat), folds, path("M-20 86L0 104L20 86L26 104L0 196L-26 104Z", "#f4f7fb"),
                 path("M-6 104H6L4 115L10 166L0 184L-10 166L-4 115Z", linear(trim, shade(trim, -.4)), shade(trim, -.6), 1.2),
                 both(path("M18 78L0 103L15 118L27 94Z", "#fff", "#8896aa", 1.3),
                      path("M26 90L48 124L36 132L44 144L0 204C14 160 24 124 26 90Z", shade(coat, -.22), "#e8b848", 2, stroke_linejoin="round"),
                      path("M42 96L82 106L80 118L40 106Z", "#1a2a48", "#e8b848", 2), path(star(66, 107.5, 4.6, 2), GOLD)),
                 line("M0 204V356", shade(coat, -.55), 1.6), *(circle(7, y, 4, GOLD, "#8a5a10", 1) for y in (220, 250, 322)),
                 path("M-51 276Q0 286 51 276L53 296Q0 306-53 296Z", "#1a2234"), rect(-13, 279, 26, 24, "#1a2234", "#e8b848", 4, rx=3),
                 wings(50, 166, .72), *(rect(-62 + 9 * at, 162, 9, 7, colour) for at, colour in enumerate(("#e84a3c", "#ffd040", "#33b0f0"))))


def _hand(x, y, turn, skin):
    edge = shade(skin, -.5)
    return placed(x, y, path("M-11 0C-15 12-15 22-12 38Q-9 44-6 39Q-3 48 1 41Q5 46 7 38Q12 40 12 30L13 20Q22 24 22 17L11 0Z", skin, edge, 1.4, stroke_linejoin="round"),
                  line("M-6 39L-7 24M1 41V25M7 38V24", edge, 1), turn=turn)


def _tablet(trim):
    return placed(-62, 232, rect(-42, -56, 84, 112, "#1c2838", "#8fa4bc", 2.5, rx=8), rect(-35, -48, 70, 94, linear("#0c4a78", "#08243e"), rx=3),
                  *(circle(0, -14, radius, "none", "#33f1fd", 1.3) for radius in (12, 25)), path("M0-14V-39A25 25 0 0 1 22-26Z", "#33f1fd80"),
                  circle(-10, -4, 2.6, trim), line("M-26 22H26M-26 32H8", "#8fe6ff", 3), turn=-14)


def figure(person, skirt, pointing):
    """From the thighs up, about 620 high: a tablet in one arm, the other hand raised or on the hip."""
    coat, skin = person.coat, person.skin
    if pointing:
        arm = (cloth("M74 108C98 112 104 150 122 206L140 160L168 170C162 204 152 244 134 260C116 270 102 250 70 176Z", coat)
               + line("M122 206L126 226", shade(coat, -.55), 1.6) + placed(155, 164, _hand(0, 0, 0, skin), scale=1.15, turn=205) + line("M141 162L167 171", person.trim, 7))
    else:
        arm = (_hand(80, 298, 58, skin) + cloth("M74 108C100 112 122 170 146 226C150 246 116 284 88 312L72 290L108 236C96 214 80 190 70 170Z", coat)
               + line("M74 290L88 308", person.trim, 7))
    return group(
        back_hair(person), both(cloth("M6 440L12 560H62C70 520 80 480 80 440Z", "#3a3448")),
        cloth("M-72 340C-84 380-88 420-86 466Q0 484 86 466C88 420 84 380 72 340Z", skirt),
        line("M-82 456Q0 473 82 456", person.trim, 3), line("M-40 392L-46 452M44 392L50 452", shade(skirt, -.4), 1.5),
        neck(person), arm, cloth("M-74 108C-98 112-108 170-120 262C-118 290-92 292-84 272L-66 170Z", coat), jacket(person), _tablet(person.trim),
        placed(-56, 284, _hand(0, 0, 0, skin), scale=1.1, turn=-112),
        cloth("M-119 258C-124 284-112 300-94 301L-54 298L-60 270L-92 264Z", coat), line("M-61 272L-56 296", person.trim, 7), head(person))
