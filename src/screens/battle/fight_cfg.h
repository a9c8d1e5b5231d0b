#pragma once

#include <array>

#include "base/geometry.h"
#include "rules/battle/camp.h"

/// The geometry of the battle screen. A line through its centre, falling to the right, separates camp 1 (lower left)
/// from camp 2 (upper right). Rotations are degrees, clockwise.
namespace morvask::FightCfg {

inline constexpr double SEP_ROTATION = 30;

/// Turn a picture that points right towards the enemy.
inline constexpr double BULLET_ROTATION_CAMP_1 = -30;
inline constexpr double BULLET_ROTATION_CAMP_2 = 150;

/// By battle position, from the centre of the screen.
inline constexpr std::array<Vec2, kBattlePositions> AIRCRAFT_LOCS_CAMP_1{
    {{-214, -89}, {-25, -207}, {164, -325}, {-267, -209}, {-91, -317}, {90, -423}}};
inline constexpr std::array<Vec2, kBattlePositions> AIRCRAFT_LOCS_CAMP_2{
    {{-149, 275}, {29, 177}, {213, 79}, {-86, 388}, {93, 294}, {276, 198}}};

/// Who stands lower on the screen is drawn on top.
inline constexpr std::array<int, kBattlePositions> AIRCRAFT_Z_ORDER_CAMP_1{1, 2, 3, 4, 5, 6};
inline constexpr std::array<int, kBattlePositions> AIRCRAFT_Z_ORDER_CAMP_2{4, 5, 6, 1, 2, 3};

/// The rectangle that covers one half of the screen when it is turned by SEP_ROTATION with a long edge on the
/// separator.
struct Mask {
    Size size;
    /// Where the separator meets the screen's edges.
    Vec2 leftEnd;
    Vec2 rightEnd;
};
Mask getMaskSize(Size screen);

double bulletRotation(Camp camp);
/// One pixel in the direction in which the camp fires.
Vec2 fireDirection(Camp camp);

/// A position's fixed place on the screen.
Vec2 slotPlace(Camp camp, int loc);
int slotOrder(Camp camp, int loc);

}  // namespace morvask::FightCfg
