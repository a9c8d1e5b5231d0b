/*
 * Fills layers with looping water from fixed tables of positions. `addBackCliff` lays the sea
 * through `createWaterFlush` and then adds the waterfalls, while `addBackBeach` places the waves
 * on a layer of its caller's choice.
 */
#include "screens/base/scenery.h"

#include "ui/effect_sprites.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

struct Wave {
    Vec2 position;
    double scale = 1;
};

struct Waterfall {
    const char* animation;
    Vec2 position;
};

constexpr Wave kWaves[] = {{{99, 349}}, {{288, 346}}, {{490, 316}}, {{692, 285}}, {{915, 347}, 0.5}};
constexpr double kWaveGap = 1;

// Both rows are included, and a column may appear twice to leave a gap: column 0 has water in rows
// 0 to 1 and 4 to 5, none in 2 and 3.
constexpr WaterColumn kSea[] = {
    {0, 0, 1}, {0, 4, 5}, {1, 0, 2},  {1, 5, 5},  {2, 0, 2},  {3, 0, 1},  {4, 0, 2},  {5, 0, 2},  {6, 0, 2},  {7, 0, 2},
    {8, 0, 1}, {9, 0, 1}, {10, 0, 1}, {11, 0, 2}, {11, 7, 8}, {12, 0, 2}, {12, 5, 9}, {13, 0, 8}, {14, 0, 8},
};

constexpr Waterfall kWaterfalls[] = {
    {"waterfallEffOne", {902, 1180}},
    {"waterfallEffTwo_1", {1714, 1408}},
    {"waterfallEffTwo_2", {1538, 1230}},
};

void addLoop(Node& layer, const char* animation, Vec2 position) {
    layer.addChild(ResLoader::get().createAnimationSprite(animation))->setPosition(position);
}

}  // namespace

void createWaterFlush(Node& layer, std::span<const WaterColumn> columns) {
    if (const FramePtr tile = ResLoader::get().getSpriteFrame("waterFlush_00000.png")) {
        // Smoothing would blend the tiles' edge pixels and could show as lines where they meet.
        tile->texture->setNearestSampling(true);
    }
    for (const auto& [column, firstRow, lastRow] : columns) {
        for (int row = firstRow; row <= lastRow; ++row) {
            // The half puts a tile in the middle of its cell: column 1, row 2 gives (192, 320).
            addLoop(layer, "waterFlushEffect", Vec2{column + 0.5, row + 0.5} * kWaterTileSize);
        }
    }
}

void addBackBeach(Node& shore) {
    for (const auto& [position, scale] : kWaves) {
        const auto wave = Effects::getEff("waveEff", kWaveGap);
        // Every wave uses the same effect, so the first miss ends the loop.
        if (!wave) return;
        wave->setPosition(position);
        wave->setScale(scale);
        shore.addChild(wave);
    }
}

void addBackCliff(Node& waterLayer) {
    createWaterFlush(waterLayer, kSea);
    for (const auto& [animation, position] : kWaterfalls) addLoop(waterLayer, animation, position);
}

}  // namespace morvask
