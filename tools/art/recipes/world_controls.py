"""The bar over the world map, and the buttons of the map's pop-ups and bookmarks."""
from kit.chrome import BLUE, CYAN, GREEN, RED, button, frame, icon_button
from kit.glyphs import glyph
from kit.svg import linear, path, rect, shadow

SHEET = "worldMap/worldControls"
BAR_BUTTON = (76, 92)
BAR_BUTTONS = {"Location": ("aim", BLUE), "Collection": ("star", BLUE), "SmallMap": ("globe", BLUE), "Search": ("forward", GREEN)}
ICON_BUTTONS = {"Collect": ("star", BLUE), "Mail": ("mail", BLUE), "GoTo": ("pin", GREEN), "Delete": ("bin", RED)}


def bar():
    return (rect(0, 0, 640, 108, linear("#2c4a63", "#10293d", "#091826")),
            path("M266 0H540L528 36H278Z", "#050f19", "#2f7f9e", 1.5),
            rect(0, 105.5, 640, 2.5, CYAN))


def jobs():
    yield frame(SHEET, "worldBarBack", 640, 108, *bar())
    width, height = BAR_BUTTON
    for name, (symbol, tone) in BAR_BUTTONS.items():
        # The lower third stays free for the caption.
        yield frame(SHEET, f"worldBar{name}", width, height, button(width, height, tone), glyph(symbol, width / 2, 32, 42, filter=shadow()))
    for name, (symbol, tone) in ICON_BUTTONS.items():
        yield frame(SHEET, f"world{name}Button", 72, 72, icon_button(72, tone, symbol))
