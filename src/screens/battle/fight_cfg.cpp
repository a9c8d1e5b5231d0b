/*
 * Computes where things stand and point on the battle screen from the constants in the header.
 */
#include "screens/battle/fight_cfg.h"

#include "base/math_util.h"
#include "engine/scene/director.h"

namespace morvask::FightCfg {

// On a 600 by 1000 screen the separator drops 346.4, so it meets the left edge at 673.2 and the
// right edge at 326.8; the mask is then about 856.2 by 583.0. This needs a separator that leaves
// through the side edges, so the drop must not exceed the height.
Mask getMaskSize(Size screen) {
    const double angle = MathUtil::toRadians(SEP_ROTATION);
    const double drop = screen.width * std::tan(angle);
    const double longSide = (screen.height + drop) / 2;
    const double shortSide = (screen.height - drop) / 2;
    return {.size = {screen.width / std::cos(angle) + shortSide * std::sin(angle), longSide * std::cos(angle)},
            .leftEnd = {0, longSide},
            .rightEnd = {screen.width, shortSide}};
}

double bulletRotation(Camp camp) {
    return camp == Camp::CAMP1 ? BULLET_ROTATION_CAMP_1 : BULLET_ROTATION_CAMP_2;
}

Vec2 fireDirection(Camp camp) {
    // The sign is turned because rotations run clockwise and the circle's angle counter-clockwise:
    // camp 1's -30 becomes 30, up and to the right.
    return MathUtil::getPointOfCircle(MathUtil::toRadians(-bulletRotation(camp)), 1);
}

Vec2 slotPlace(Camp camp, int loc) {
    // A position outside the table makes at() throw std::out_of_range.
    return visibleSize().centre() + (camp == Camp::CAMP1 ? AIRCRAFT_LOCS_CAMP_1 : AIRCRAFT_LOCS_CAMP_2).at(loc);
}

int slotOrder(Camp camp, int loc) {
    return (camp == Camp::CAMP1 ? AIRCRAFT_Z_ORDER_CAMP_1 : AIRCRAFT_Z_ORDER_CAMP_2).at(loc);
}

}  // namespace morvask::FightCfg
