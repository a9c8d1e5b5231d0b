"""The picture of each chapter: its landscape, with a flight of the aircraft that a player has by then."""
from PIL import Image, ImageChops

from kit.airframes import model, view
from kit.chrome import CYAN, EDGE
from kit.jobs import Pov, rasterise, trace
from kit.stage import polish
from kit.svg import cut_box, document, linear, path
from recipes.aircraft import outlined

SIZE = (447, 143)
CHAPTERS = 13
# The wingman and the leader: centre and width, as shares of the picture.
FLIGHT = ((.41, .42, .17), (.2, .67, .32))


def framed(landscape, chapter):
    width, height = landscape.size
    image = polish(landscape)
    craft = model("parade" if chapter % 2 else "thunder", 1 + (chapter - 1) * 5 // CHAPTERS, 1)
    craft = trace("#version 3.7;\n" + craft + view(350, .46, 58, "rotate -12*z rotate -6*x"), (480, 300))
    craft = outlined(craft)
    for x, y, share in FLIGHT:
        plane = craft.resize((round(width * share), round(width * share * craft.height / craft.width)), Image.LANCZOS)
        image.alpha_composite(plane, (round(x * width - plane.width / 2), round(y * height - plane.height / 2)))

    outline = cut_box(2, 2, width - 4, height - 4, 26)
    title_plate = path("M0 0H330L284 102H0Z", linear("#06121ce0", "#06121ca8", across=True), CYAN, 2.5)
    image.alpha_composite(rasterise(document(width, height, title_plate, path(outline, "none", linear(CYAN, EDGE), 6))))
    image.putalpha(ImageChops.darker(image.getchannel("A"), rasterise(document(width, height, path(outline, "#fff"))).getchannel("A")))
    return image


def jobs():
    for chapter in range(1, CHAPTERS + 1):
        scene = f'#include "world/chapters.inc"\nobject {{ light_group {{ Chapter{chapter}() global_lights off }} hollow }}\nMist()'
        yield Pov(f"sheets/battle/icons/campaignIcons/campaignIcon{chapter}.png", scene, SIZE, {"Chapter": chapter, "Bounce": 0},
                  finish=framed, arguments=(chapter,), palette=False)
