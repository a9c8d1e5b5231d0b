/*
 * Builds a name plate sized to its text, with a border under it and a level badge beside it, and
 * follows the player's setting for building names. The constructor has to size the plate first,
 * because the border and the badge are placed by its width. Later, setBuildingLv changes the badge
 * and the border, while updateNameShowState fades the plate and moves the badge.
 */
#include "screens/base/building/building_name_box.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/player/user_info_mgr.h"
#include "game/states/set_states.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kFadeSeconds = 0.15;
constexpr double kNamePadding = 10;
/// From the plate's left edge to the badge's centre.
constexpr double kBadgeDistance = 20;
constexpr double kBorderOverlap = 2;
/// How far the under-border reaches towards the badge.
constexpr double kBorderReach = 12;

}  // namespace

BuildingNameBox::BuildingNameBox(const std::string& name) {
    uiNameContainer_ = add<Node>();
    uiNameBack_ = uiNameContainer_->add<Scale9Sprite>("buildNameBack.png", Stretch::H3);
    uiNameBBorder_ = uiNameContainer_->add<Scale9Sprite>("homePageNameBack.png", Stretch::H3);
    const auto label = uiNameContainer_->addChild(XMLLabel::fitted(name, CssStyles::buildingName));
    label->setAnchorPoint(anchor::kCentre);
    // A label 100 wide asks for a plate of 120, but the plate never gets narrower than its
    // picture.
    uiNameBack_->stretchTo(std::max(uiNameBack_->getWidth(), label->getWidth() + 2 * kNamePadding), {});
    // Held by its top right corner at the plate's right edge, the border grows only to the left,
    // towards the badge, when setBuildingLv stretches it.
    uiNameBBorder_->setAnchorPoint(anchor::kTopRight);
    uiNameBBorder_->setPosition({uiNameBack_->getWidth() / 2, kBorderOverlap - uiNameBack_->getHeight() / 2});

    uiLvContainer_ = add<Sprite>("homePageLvlFrame.png");
    // The guide's tips keep off it.
    uiLvContainer_->setName("levelBadge");
    uiLvContainer_->setPosition(badgePlace());
    uiLv_ = uiLvContainer_->add<XMLLabel>("", CssStyles::buildingName, uiLvContainer_->getContentSize(), H::Center,
                                          V::Middle);
    setBuildingLv(0);

    listen(SetStates::get().setCommonState, SetCommonState::EVT_CLOSE_OPEN_BUILD_NAME,
           &BuildingNameBox::updateNameShowState);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &BuildingNameBox::updateNameShowState);
    updateNameShowState();
}

void BuildingNameBox::setBuildingLv(int level) {
    uiLvContainer_->setVisible(level > 0);
    uiLv_->setString(level);
    uiNameBBorder_->stretchTo(uiNameBack_->getWidth() + (level > 0 ? kBorderReach : 0), {});
}

void BuildingNameBox::updateNameShowState() {
    const bool isOff = SetStates::get().setCommonState.getClosedValue(SetCommonState::CLOSE_BUILD_NAME);
    // The exchange stores the new setting before badgePlace reads it below. An unchanged setting
    // stops here, so a reset does not replay the fade.
    if (isOff == std::exchange(nameIsHided_, isOff)) return;
    // When the setting is switched twice quickly, the earlier fade would otherwise run against the
    // new one.
    uiNameContainer_->stopAllActions();
    uiNameContainer_->runAction(isOff ? act::fadeOut(kFadeSeconds) : act::fadeIn(kFadeSeconds));
    uiLvContainer_->stopAllActions();
    uiLvContainer_->runAction(act::moveTo(kFadeSeconds, badgePlace()));
}

Vec2 BuildingNameBox::badgePlace() const {
    // For a plate 120 wide the badge stands at -60 - 20 = -80.
    return nameIsHided_ ? Vec2{} : Vec2{-uiNameBack_->getWidth() / 2 - kBadgeDistance, 0};
}

}  // namespace morvask
