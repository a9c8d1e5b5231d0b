"""The grounds of the base and the outside area, with the water that lies under them."""
from functools import lru_cache

import numpy as np

from kit import base_plan, outside_plan
from kit.fields import blur, grid, mix, noise, picture, step
from kit.stage import GROUND_MODELS, Staged
from kit.terrain import open_water, with_holes

TILE = 128
FALL_SIZE = (112, 160)
FALL_FRAMES = 10
HAZE = (176, 216, 236)


@lru_cache
def base_render():
    land = base_plan.island()
    return land.render(base_plan.SEA_UNTIL), land.waters(base_plan.SEA_UNTIL)


@lru_cache
def outside_render():
    land = outside_plan.lagoons()
    return land.render(), land.waters()


def base_ground():
    ground, waters = base_render()
    tiles = [(column * TILE, row * TILE, (column + 1) * TILE, (row + 1) * TILE)
             for column, rows in base_plan.WATER_TILES.items() for row in rows]
    return with_holes(ground, np.maximum(open_water(ground, waters[..., 0], tiles), blur(waters[..., 1], 0.6)))


def base_sea():
    ground, _ = base_render()
    return ground.crop((0, ground.height - base_plan.SEA_UNTIL, *ground.size)).reduce(2)


def waterfall(centre, frame):
    ground, waters = base_render()
    left, top = centre[0] - FALL_SIZE[0] // 2, ground.height - centre[1] - FALL_SIZE[1] // 2
    window = np.s_[top:top + FALL_SIZE[1], left:left + FALL_SIZE[0]]
    streaks = noise((FALL_SIZE[1] // 2, FALL_SIZE[0]), (3.5, 16), seed=centre[0], octaves=2)
    streaks = np.roll(np.vstack([streaks, streaks[::-1]]), frame * FALL_SIZE[1] // FALL_FRAMES, 0)
    still = np.asarray(ground, np.float32)[window][..., :3]
    falling = mix(mix(still, (255, 255, 255), 0.85 * step(0, 0.6, streaks)), (70, 170, 215), 0.55 * step(0, -0.7, streaks))
    return picture(falling, step(0, 0.1, blur(waters[window][..., 1], 1.5)))


def far_shore():
    shore = np.asarray(outside_plan.far_shore().render(), np.float32)[..., :3]
    _, y = grid(outside_plan.FAR_SIZE)
    return picture(mix(shore, HAZE, 0.17 + 0.3 * step(340, 460, y) + 0.3 * step(300, 170, y)))


def outside_ground():
    ground, waters = outside_render()
    tiled = outside_plan.SIZE[1] // TILE * TILE
    boxes = [(left, bottom, right, min(top, tiled)) for left, bottom, right, top in outside_plan.WATER_PIECES]
    return with_holes(ground, open_water(ground, waters[..., 0], boxes))


def outside_water(left, bottom, right, top):
    ground, waters = outside_render()
    water = with_holes(ground, blur(waters[..., 0], 2.5) < 0.5)
    return water.crop((left, ground.height - top, right, ground.height - bottom))


def ground_job(output, draw, *arguments, palette=False):
    return Staged(output, draw, *arguments, models=GROUND_MODELS, plans=(base_plan, outside_plan), palette=palette)


def jobs():
    yield ground_job("images/homeBase/ground.png", base_ground)
    yield ground_job("images/homeBase/sea.jpg", base_sea)
    yield ground_job("images/homeBase/farShore.jpg", far_shore)
    for name, (centre, *_) in base_plan.WATERFALLS.items():
        for frame in range(FALL_FRAMES):
            yield ground_job(f"sheets/homeEff/homeEff/{name}_000{frame:02}.png", waterfall, centre, frame, palette=True)
    outside = "sheets/homePageOutSide/homePageOutSide/outSideBase"
    yield ground_job(f"{outside}.png", outside_ground)
    for number, box in enumerate(outside_plan.WATER_PIECES, 1):
        yield ground_job(f"{outside}Water{number}.png", outside_water, *box)
