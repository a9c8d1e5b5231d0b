"""Lays pictures out on one texture."""
from PIL import Image

MAX_SIDE = 2048
# Each picture's edge is repeated this far outwards, so that filtering never samples a neighbour.
EXTRUSION = 2


class TooLarge(Exception):
    pass


def trim(image):
    """The visible part of the picture and its offset. One clear pixel stays around it to keep edges smooth."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    box = (max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height))
    return image.crop(box), list(box[:2])


def assemble(images):
    """Returns the texture and {name: [x, y, width, height]} for {name: picture}."""
    cells = {name: (image.width + 2 * EXTRUSION, image.height + 2 * EXTRUSION) for name, image in images.items()}
    layouts = [layout for width in (128, 256, 512, 1024, MAX_SIDE) if (layout := _lay_out(cells, width))]
    if not layouts:
        raise TooLarge
    size, places = min(layouts, key=lambda layout: layout[0][0] * layout[0][1])
    texture = Image.new("RGBA", size)
    rects = {}
    for name, image in images.items():
        x, y = places[name]
        texture.paste(_extruded(image), (x, y))
        rects[name] = [x + EXTRUSION, y + EXTRUSION, image.width, image.height]
    return texture, rects


def _lay_out(cells, width):
    """Tallest first, each cell into the topmost free rectangle that holds it; None if they do not fit."""
    free, places = [(0, 0, width, MAX_SIDE)], {}
    for name, (w, h) in sorted(cells.items(), key=lambda cell: (-cell[1][1], -cell[1][0], cell[0])):
        space = min((space for space in free if space[2] >= w and space[3] >= h), default=None)
        if not space:
            return None
        free.remove(space)
        y, x, free_w, free_h = space
        free += [(y, x + w, free_w - w, h), (y + h, x, free_w, free_h - h)]
        places[name] = (x, y)
    size = tuple(max(places[name][axis] + cells[name][axis] for name in cells) for axis in (0, 1))
    return size, places


def _extruded(image):
    w, h = image.size
    cell = Image.new("RGBA", (w + 2 * EXTRUSION, h + 2 * EXTRUSION))
    cell.paste(image, (EXTRUSION, EXTRUSION))
    for step in range(EXTRUSION):
        cell.paste(image.crop((0, 0, 1, h)), (step, EXTRUSION))
        cell.paste(image.crop((w - 1, 0, w, h)), (EXTRUSION + w + step, EXTRUSION))
    for step in range(EXTRUSION):
        cell.paste(cell.crop((0, EXTRUSION, cell.width, EXTRUSION + 1)), (0, step))
        cell.paste(cell.crop((0, EXTRUSION + h - 1, cell.width, EXTRUSION + h)), (0, EXTRUSION + h + step))
    return cell
