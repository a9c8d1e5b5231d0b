"""Many pictures on one page, for judging them side by side."""
from PIL import Image, ImageDraw

from .jobs import rasterise

PAGE_WIDTH = 1600
LARGEST = (640, 400)
GAP = 8
CAPTION_HEIGHT = 12
BACKGROUND = (16, 36, 52, 255)


def contact_sheet(paths):
    placed, x, y, row_height = [], GAP, GAP, 0
    for path in (path for path in paths if path.suffix != ".json"):
        image = rasterise(path.read_text()) if path.suffix == ".svg" else Image.open(path).convert("RGBA")
        image.thumbnail(LARGEST)
        width = max(image.width, 6 * len(path.stem))
        if x + width > PAGE_WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        placed.append((image, path.stem, x, y))
        x += width + GAP
        row_height = max(row_height, image.height + CAPTION_HEIGHT)
    page = Image.new("RGBA", (PAGE_WIDTH, y + row_height + GAP), BACKGROUND)
    for image, caption, x, y in placed:
        page.alpha_composite(image, (x, y + CAPTION_HEIGHT))
        ImageDraw.Draw(page).text((x, y), caption, fill=(150, 170, 185))
    return page.convert("RGB")
