/*
 * Shared shorthand over BGMgr for veiling the screen, opening the veil over a control and checking
 * that a control is registered.
 */
#include "screens/guide/steps/guided_stages.h"

#include "base/math_util.h"
#include "services/language.h"

namespace morvask::guided {

void maskAll() {
    BGMgr::get().showHollowMask();
}

void point(guide::Trigger trigger, GuidePointer pointer, const std::string& tipKey) {
    // The pointer is taken by value and its text filled in here, so a floatTipText set by the
    // caller is overwritten.
    pointer.floatTipText = Language::get(tipKey);
    BGMgr::get().hollowTrigger(trigger, std::move(pointer));
}

HollowMask::Polygon ring(Vec2 centre, double radius, int stepDegrees) {
    return MathUtil::getPointsOfCycle(centre, radius, stepDegrees);
}

HollowMask::Polygon rowButtonHexagon() {
    return {{-35, 6}, {-18, 38}, {18, 38}, {35, 6}, {18, -23}, {-18, -23}};
}

bool stands(guide::Trigger trigger) {
    return BGMgr::get().getRegedObj(trigger) != nullptr;
}

}  // namespace morvask::guided
