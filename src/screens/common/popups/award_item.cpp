/*
 * Builds the tile of one reward from its options: icon, optional badge, amount and glow, in a
 * layout that is itself the button. The constructor does all of this; afterwards the glow can be
 * added or taken away, and the tile can be marked as special. A tap opens ItemPopInfo with the
 * entry kept in the options.
 */
#include "screens/common/popups/award_item.h"

#include <algorithm>

#include "base/unit_conversion.h"
#include "engine/nodes/sprite.h"
#include "screens/common/popups/item_pop_info.h"
#include "screens/common/texts/common_texts.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/res/res_loader.h"

namespace morvask {

namespace {

constexpr double kSmallGlowScale = 0.7;
/// As a share of the tile.
constexpr double kWidestBadge = 1.15;
constexpr int kTriple = 3;

std::string amountOf(const AwardItemData& entry) {
    constexpr std::array<std::string_view, 5> kResources{"money", "steel", "oil", "silicon", "titanium"};
    // These types go through unitTrans; any other type shows its count in full digits.
    const bool isResource = std::ranges::find(kResources, entry.type) != kResources.end();
    return isResource ? UnitConversion::unitTrans(static_cast<double>(entry.count)) : std::to_string(entry.count);
}

}  // namespace

// The base class is initialised before the members, so it reads the scale while the options are
// still whole; only then are they moved.
AwardItem::AwardItem(Options options)
    : Layout{IconManager::iconSize * options.sizeScale}, options_{std::move(options)} {
    back = popup::addIcon(*this, options_.awardData.iconUrl, getContentSize().centre(), getWidth());
    back->setName("uiIcon");
    if (options_.vipLevel) addVipBadge(*options_.vipLevel);
    count = popup::addAmount(*this, amountOf(options_.awardData));
    addAnimation();
    BaseButton::extend(this);
    onClick(this, &AwardItem::showInfo);
}

void AwardItem::addVipBadge(int level) {
    const auto badge = addChild(make<Sprite>("vipBottom.png"), 1);
    // The badge shrinks to fit but is never enlarged: on a tile 100 wide, a badge of 230 gets 115
    // / 230 = 0.5, and one of 90 keeps its size.
    badge->setScale(std::min(1.0, kWidestBadge * getWidth() / badge->getWidth()));
    badge->setPosition({getWidth() / 2, getHeight()});
    popup::addText(
        *badge,
        Language::get(options_.vipTimes == kTriple ? texts::common::kVipThrice : texts::common::kVipTwice, level),
        {{}, badge->getContentSize()}, H::Center)
        ->setIsSingleLine(true);
}

void AwardItem::addAnimation() {
    if (glow_ || options_.effType == 0) return;
    glow_ = addChild(ResLoader::get().createAnimationSprite(ResLoader::getIconEffByType(options_.effType)));
    glow_->setPosition(getContentSize().centre());
    // The comparison is exact, so the smaller glow goes only with tiles made at
    // IconManager::baseScale itself.
    if (options_.sizeScale == IconManager::baseScale) glow_->setScale(kSmallGlowScale);
}

void AwardItem::removeAnimation() {
    if (glow_) glow_->removeFromParent();
}

void AwardItem::showInfo() {
    const AwardItemData& entry = options_.awardData;
    // The mark is read at the tap, so setSpecial works at any time after construction.
    ItemPopInfo::show({entry.iconUrl, entry.name, isSpecial_ ? std::nullopt : std::optional{entry.count}, entry.des});
}

}  // namespace morvask
