/*
 * Loads its animations on construction, then answers each reported touch with a new sprite at that
 * point. The sprites are independent, so a moving finger leaves several at once. Each one removes
 * itself when its actions are over.
 */
#include "ui/touch_eff_layer.h"

#include "engine/nodes/animate.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr const char* kSparkle = "touchEff";
constexpr double kTouchFadeSeconds = 0.2;

}  // namespace

TouchEffLayer::TouchEffLayer() {
    constexpr double kFrameSeconds = 0.08;
    ResLoader::get().syncLoad(
        {AnimationRes{.name = kSparkle, .url = "touchEff0", .beginIndex = 1, .endIndex = 10, .delay = kFrameSeconds},
         AnimationRes{
             .name = "loadingEff", .url = "loadingEff0", .beginIndex = 0, .endIndex = 9, .delay = kFrameSeconds}});
}

void TouchEffLayer::playTouchEff(Vec2 screenPoint) {
    const auto sparkle = add<Sprite>();
    sparkle->setPosition(convertToNodeSpace(screenPoint));
    // Starts tiny and transparent, so that the fade and the scaling have something to grow from.
    sparkle->setScale(0);
    sparkle->setOpacity(0);
    const Action flare = act::spawn({act::animate(ResLoader::get().getAnimation(kSparkle)),
                                     act::fadeIn(kTouchFadeSeconds), act::scaleTo(kTouchFadeSeconds, 1)});
    // Removal comes last; without it every touch would leave an invisible child on the layer.
    sparkle->runAction(act::sequence({flare, act::fadeOut(kTouchFadeSeconds), act::removeSelf()}));
}

TouchClaim TouchEffLayer::touchBegan(const Touch& touch) {
    playTouchEff(touch.location);
    return TouchClaim::Share;
}

}  // namespace morvask
