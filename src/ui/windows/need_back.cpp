/*
 * Draws a scalable panel and, from its constructor on, runs an endless chain of actions that adds
 * a pair of sparkles in opposite corners.
 */
#include "ui/windows/need_back.h"

#include "engine/scene/rel.h"
#include "ui/res/res_loader.h"

namespace morvask {

namespace {

constexpr double kFirstSparkleSeconds = 0.5;
constexpr double kSparklePeriod = 5;
constexpr Vec2 kSparkleInset{26, 12};

}  // namespace

NeedBack::NeedBack() : Scale9Sprite{"needListBack.png"} {
    const Callback<> sparkle{this, &NeedBack::playEff};
    // Each round waits before it plays, so the sparkles come after 0.5, 5.5, 10.5 seconds and so
    // on.
    runAction(
        act::delay(kFirstSparkleSeconds).then(sparkle).then(act::forever(act::delay(kSparklePeriod).then(sparkle))));
}

void NeedBack::playEff() {
    // The plain one goes to the top left, the one flipped both ways to the bottom right.
    for (const bool mirrored : {false, true}) {
        const auto sparkle = addChild(ResLoader::get().createAnimationSpriteRunOnce("needBackEff"));
        sparkle->setFlippedX(mirrored);
        sparkle->setFlippedY(mirrored);
        REL::toParent(mirrored ? H::Right : H::Left, mirrored ? V::Bottom : V::Top, sparkle, kSparkleInset.x,
                      kSparkleInset.y);
    }
}

}  // namespace morvask
