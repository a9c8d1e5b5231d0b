/*
 * Hands a tiled ground of the box's size to the base player, and sets size and offset before
 * starting it.
 */
#include "screens/battle/grounds/sea_player.h"

#include "ui/ground/tiled_ground.h"

namespace morvask {
namespace {

constexpr Size kCellSize{546, 964};

}  // namespace

SeaPlayer::SeaPlayer(Size size, Vec2 offset)
    : AbstractGroundPlayer{make<TiledGround>(Rect{{}, size}, kCellSize, "fightGroundCell.png")} {
    setContentSize(size);
    setOffset(offset);
    play();
}

}  // namespace morvask
