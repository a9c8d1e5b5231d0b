"""The advisers and the heads that a player can choose."""
from kit.chrome import BLUE, frame, metal
from kit.jobs import Svg
from kit.people import Person, back_hair, figure, head, jacket, neck, shade
from kit.svg import circle, clip, document, group, path, placed, radial, rect

FAIR, WARM, TAN, DEEP = "#ffe2cf", "#f6cba6", "#d9a074", "#96603e"
SUSY = Person(FAIR, "#8a4a2c", "long", "#2f9ad8", "#eef3fa", "#2f9ae8", extras=("beret", "headset"))
# File: the person, her skirt, whether she points, the picture's width and the middle of her face.
ADVISERS = {
    "susy_clothing_1": (SUSY, "#24467e", True, 388, (181, 103)),
    "susy_clothing_2": (SUSY._replace(coat="#2a4a84", trim="#ffa030"), "#1c2c50", False, 388, (183, 109)),
    "jayla": (Person(TAN, "#2c2436", "ponytail", "#c08a2c", "#2c7a62", "#ffc640", extras=("glasses",)), "#1e3c38", False, 388, (186, 108)),
    "lolita": (Person(FAIR, "#f2c45c", "bob", "#38a878", "#b8344a", "#ffd45c", extras=("beret",)), "#38203a", True, 480, (230, 108)),
}
FIGURE_HEIGHT = 640
FACE_SIDE = 110
# Face: its mood, and how far below the middle of the head the game centres it.
FACES = {1: ("worried", 2), 2: ("glad", 10)}

HEAD_SIDE = 100
HEADS = {
    0: (Person(WARM, "#333333", "crop", "#333333", "#4a5c74", "#33c8f0", True, ("helmet",)), "#3c6488"),
    1: (Person(WARM, "#4a3022", "crop", "#3c84c0", "#24467e", "#e84a3c", True, ("cap",)), "#2c8cd0"),
    2: (Person(FAIR, "#f0c460", "long", "#3c94dc", "#24467e", extras=("headset",)), "#d0628c"),
    3: (Person(DEEP, "#201a22", "crop", "#6a4020", "#55683c", "#ffa030", True, ("shades", "beret")), "#e09a38"),
    4: (Person(WARM, "#26223a", "bob", "#8a5230", "#eef3fa", "#e84a3c", extras=("glasses",)), "#30a8a0"),
    5: (Person(FAIR, "#d8622c", "spikes", "#38a060", "#7a4c30", "#ffd040", True, ("goggles",)), "#48a860"),
    6: (Person(TAN, "#b42c3c", "ponytail", "#d09a2c", "#2c3448", "#ffa030", extras=("beret",)), "#8a62d8"),
    7: (Person(WARM, "#d4d8e0", "crop", "#5c7c98", "#eef3fa", "#24467e", True, ("beard", "scar", "cap")), "#c04838"),
    8: (Person(FAIR, "#a48cf0", "buns", "#d0489c", "#2c7a8c", "#ff6a8c", extras=("bows",)), "#3c5cc8"),
    255: (Person(WARM, "#333333", "crop", "#333333", "#2a2430", "#ff5a3c", True, ("helmet",)), "#8c2430"),
}


def portrait(person, side, backdrop):
    shoulders = group(jacket(person), transform=f"translate(0 -8) scale({1.3 if person.man else 1.05} 1)")
    return (rect(0, 0, side, side, radial(shade(backdrop, .3), shade(backdrop, -.55), cy=.4, r=.75))
            + path(f"M0 {side * .7}L{side * .7} 0H{side * .9}L0 {side * .9}Z", "#ffffff18")
            + placed(side / 2, side * .46, back_hair(person), neck(person), shoulders, head(person), scale=side / 200))


def jobs():
    for name, (person, skirt, pointing, width, middle) in ADVISERS.items():
        yield Svg(f"images/secretary/{name}.svg", document(width, FIGURE_HEIGHT, placed(*middle, figure(person, skirt, pointing))))
    inside_cheeks = clip("M-43-24H43V18C40 40 20 60 0 62C-20 60-40 40-43 18Z")
    for number, (mood, drop) in FACES.items():
        face = placed(FACE_SIDE / 2, FACE_SIDE / 2 - drop, group(head(SUSY, mood), clip_path=inside_cheeks))
        yield Svg(f"images/secretary/susy_face_{number}.svg", document(FACE_SIDE, FACE_SIDE, face))
    for number, (person, backdrop) in HEADS.items():
        yield Svg(f"images/icon/player/playerHeadIcon/{number}.svg", document(HEAD_SIDE, HEAD_SIDE, portrait(person, HEAD_SIDE, backdrop)))
    yield frame("homeBase", "secretBigger", 128, 128,
                group(placed(4, 4, portrait(SUSY, 120, BLUE.base)), clip_path=clip("M5 64A59 59 0 1 1 5 64.1Z")),
                circle(64, 64, 60, "none", metal(BLUE), 5))
