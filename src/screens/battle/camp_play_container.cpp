#include "screens/battle/camp_play_container.h"

#include "engine/nodes/clipping_node.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "screens/battle/fight_cfg.h"
#include "screens/battle/grounds/fight_cloud_player.h"
#include "screens/battle/grounds/sea_player.h"

namespace morvask {
namespace {

constexpr double kShockSeconds = 1;
constexpr int kShockStrength = 5;
/// Along the separator and away from it, in camp 2.
constexpr Vec2 kSeaPerFrame{0.4, 1};

/// Lays a node of the mask's size over the camp's half.
void coverHalf(Node& node, Camp camp, const FightCfg::Mask& mask) {
    node.setAnchorPoint(camp == Camp::CAMP1 ? anchor::kTopLeft : anchor::kBottomRight);
    node.setPosition(camp == Camp::CAMP1 ? mask.leftEnd : mask.rightEnd);
    node.setRotation(FightCfg::SEP_ROTATION);
}

std::shared_ptr<ClippingNode> createClipper(Camp camp, const FightCfg::Mask& mask) {
    const auto stencil = make<Sprite>("campMask.png");
    stencil->stretchTo(mask.size.width, mask.size.height);
    coverHalf(*stencil, camp, mask);
    auto clipper = make<ClippingNode>(stencil);
    clipper->setAlphaThreshold(0);  // only where the mask is drawn, not its whole rectangle
    return clipper;
}

/// The clouds' lower edge lies on the separator, so they drift away from it.
NodePtr createClouds(FightCloudPlayer::Height height, Camp camp, const FightCfg::Mask& mask) {
    const auto clouds =
        make<FightCloudPlayer>(height, mask.size, FightCfg::SEP_ROTATION + (camp == Camp::CAMP1 ? 180 : 0));
    clouds->setAnchorPoint(anchor::kBottomRight);
    clouds->setPosition(camp == Camp::CAMP1 ? mask.leftEnd : mask.rightEnd);
    return clouds;
}

}  // namespace

void CampPlayContainer::init() {
    const FightCfg::Mask mask = FightCfg::getMaskSize(visibleSize());
    const auto clipper = addChild(createClipper(camp_, mask));
    coverHalf(*clipper->add<SeaPlayer>(mask.size, camp_ == Camp::CAMP1 ? -kSeaPerFrame : kSeaPerFrame), camp_, mask);
    uiBottomEffectLayer_ = clipper->add<Node>();
    uiBottomEffectLayer_->addChild(createClouds(FightCloudPlayer::Height::BelowAircraft, camp_, mask));
    uiFormLocsLayer_ = clipper->add<FormLocsLayer>();
    uiTopEffectLayer_ = clipper->add<Node>();
    uiTopEffectLayer_->addChild(createClouds(FightCloudPlayer::Height::AboveAircraft, camp_, mask));
}

void CampPlayContainer::shockScreen() {
    shock(kShockSeconds, kShockStrength);
}

}  // namespace morvask
