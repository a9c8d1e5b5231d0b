/*
 * Helpers for the progress bar and the level-up animation of timed orders.
 */
#include "screens/buildings/parts/effects.h"

#include "engine/actions/action.h"
#include "engine/scene/rel.h"
#include "ui/effect_sprites.h"

namespace morvask {
namespace {

constexpr double kProgressSeconds = 0.2;
constexpr double kLevelUpLift = 12;

}  // namespace

double percentDone(double remaining, double total) {
    // With 30 of 120 seconds left this gives 75; with 150 left of 120 it would be -25 and becomes
    // 0.
    return total > 0 ? std::clamp((total - remaining) / total * 100, 0.0, 100.0) : 0;
}

void runProgress(ProgressTimer& bar, double percent) {
    const auto move = [&bar, from = bar.getPercentage(), percent](double share) {
        bar.setPercentage(std::lerp(from, percent, share));
    };
    // Ends a move still running, which would otherwise set the bar against the new one.
    bar.stopAllActions();
    bar.runAction(act::progress(kProgressSeconds, {&bar, move}));
}

void playLevelUp(Node& icon, double scale) {
    const auto effect = Effects::getEffWithDelete("upGradeEff", 1);
    if (!effect) return;
    effect->setName("upGradeEff");
    effect->setScale(scale);
    REL::toParent(H::Center, V::Middle, icon.addChild(effect), 0, kLevelUpLift);
}

}  // namespace morvask
