#include "screens/guide/steps/guided_stages.h"

#include "base/math_util.h"
#include "screens/common/guide/guide_tip_box.h"
#include "services/language.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::guided {

void maskAll() {
    BGMgr::get().showHollowMask();
}

void closeAllWindows() {
    while (WindowManager::getCurrentWindow()) WindowManager::pop();
}

void showTip(const std::string& textKey, Callback<> next) {
    BGMgr::get().hideHollowMask();
    // Unowned: the callback holds only the step's callback, which checks its own owner.
    MUIAlter_custom::show({.info = make<GuideTipBox>(Language::get(textKey)),
                           .callback = Callback<AlterFlag>::unowned([next](AlterFlag) { next(); }),
                           .beforeCloseCallback = Callback<>::unowned([] {
                               if (BGMgr* manager = BGMgr::find(); manager && manager->isGuide())
                                   manager->showHollowMask();
                           })});
}

void point(guide::Trigger trigger, GuidePointer pointer, const std::string& tipKey) {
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
