/*
 * Steps the rig until the awaited battle is over, or throws an error that describes what is still
 * on the screen.
 */
#include "support/battles.h"

#include "screens/battle/fight_menu_layer.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {

void playUntilOver(ServicesRig& rig, const Stage& stage, const std::function<bool()>& isOver,
                   std::source_location where) {
    constexpr double kStep = 0.5;
    // `isOver` is asked before each step, so a battle already over costs no time. At most 1200
    // steps of 0.5 s are run before the error.
    for (double played = 0; !isOver(); played += kStep) {
        if (played < kLongestBattleSeconds) {
            rig.runFor(kStep);
            continue;
        }
        const auto top = WindowManager::getCurrentWindow();
        std::vector<std::string> menus;
        for (const auto& menu : stage.all<FightMenuLayer>()) menus.push_back(stage.textOf(menu));
        throw RigError{fmt::format("{}: the battle has not ended after {} s; still running: {}, showing {}",
                                   placeOf(where), played, top ? top->getClassName() : "no window",
                                   menus.empty() ? "no battle menu" : fmt::format("{}", fmt::join(menus, "; ")))};
    }
}

}  // namespace morvask::test
