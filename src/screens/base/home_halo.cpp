/*
 * Loads a fan of light rays from a layout, then turns the fan and moves and fades its rays
 * together. Both kinds go through swingTo: one is driven by a timer until it removes itself, the
 * other by the scroll position.
 */
#include "screens/base/home_halo.h"

#include <algorithm>

#include "engine/nodes/sprite.h"
#include "ui/layout_file.h"
#include "ui/res/ui_json_mgr.h"

namespace morvask {
namespace {

constexpr double kStepSeconds = 0.03;
/// The share of the scroll range from which the rays are at their brightest.
constexpr double kBrightestFrom = 0.8;

}  // namespace

LightRays::LightRays(Size box, const Look& look) : look_{look} {
    setContentSize(box);
    const auto root = addChild(loadLayout(look.layout));
    root->setPosition({box.width, box.height});
    back_ = root->child("back");
    back_->setPositionY(back_->getPosition().y + look.raise);
    back_->setRotation(look.minAngle);

    double rise = look.moveDistance;
    for (const NodePtr& ray : back_->getChildren()) {
        dynamic_cast<Sprite&>(*ray).setBlend(Blend::Additive);
        // Added before the ray is stored, so with a distance of 15 and an extra of 5 the first ray
        // rises by 20 and the second by 25.
        rise += look.extraRise;
        rays_.push_back({ray, ray->getPosition().y, rise, ray->getOpacity()});
    }
}

void LightRays::swingTo(double progress, double brightness) {
    back_->setRotation(std::lerp(look_.minAngle, look_.maxAngle, progress));
    for (const Ray& ray : rays_) {
        ray.node->setPositionY(ray.lowY + progress * ray.rise);
        // Scales the opacity kept from the layout, not the current one, so repeated calls do not
        // add up.
        ray.node->setOpacity(static_cast<int>(ray.opacity * brightness));
    }
}

HomeHalo::HomeHalo(Size box)
    : LightRays{box,
                {.layout = UIJsonMgr::homeHale,
                 .raise = 150,
                 .minAngle = 40,
                 .maxAngle = 52,
                 .moveDistance = 15,
                 .extraRise = 5}} {}

void HomeHalo::startAutoShowHaloTime(double seconds) {
    // Rounded down, at least one: 1.10 seconds give 36 steps, and the last reaches progress 1 and
    // brightness 0.
    const int steps = std::max(1, static_cast<int>(seconds / kStepSeconds));
    const auto advance = [this, steps] {
        const double progress = static_cast<double>(++step_) / steps;
        swingTo(progress, 1 - progress);
        if (step_ == steps) removeFromParent();
    };
    run_.interval({this, advance}, kStepSeconds);
}

HomeHaloTwo::HomeHaloTwo(Size box)
    : LightRays{box,
                {.layout = UIJsonMgr::homeHaleTwo,
                 .raise = 0,
                 .minAngle = 20,
                 .maxAngle = 30,
                 .moveDistance = 5,
                 .extraRise = 2}} {}

void HomeHaloTwo::excutMove(double leftDistance, double range) {
    const double progress = std::min(leftDistance / range, 1.0);
    // At 400 of a range of 1000 the progress is 0.4 and the brightness 0.5; from 800 on the rays
    // keep full brightness while they swing further.
    swingTo(progress, std::min(progress / kBrightestFrom, 1.0));
}

}  // namespace morvask
