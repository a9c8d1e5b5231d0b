/*
 * Makes the widgets of a chapter tile once, in the constructor, and writes a chapter into them in
 * setData. The list of chapters calls setData again to turn a tile over to another chapter, so
 * whatever depends on the chapter belongs there.
 */
#include "screens/campaign/campaign_item.h"

#include <fmt/format.h>

#include "engine/scene/rel.h"
#include "game/campaign/battles_info_mgr.h"
#include "screens/campaign/campaign_info_window.h"
#include "screens/campaign/campaign_texts.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr Size kCampaignItemSize{630, 202};
constexpr double kPictureScale = 1 / 0.71;
constexpr Size kTitleSize{200, 72};

}  // namespace

CampaignItem::CampaignItem(const CampaignRow& chapter) : Layout{kCampaignItemSize} {
    uiPicture_ = add<Sprite>();
    uiPicture_->setScale(kPictureScale);
    uiPicture_->setPosition(kCampaignItemSize.centre());
    uiTitle_ = add<XMLLabel>("", std::nullopt, kTitleSize, H::Center, V::Middle);
    REL::toParent(H::Left, V::Top, uiTitle_, 4, 4);

    const auto plate = add<Sprite>("campaignStarBack.png");
    REL::toParent(H::Right, V::Bottom, plate, 10, 10);
    uiStar_ = plate->add<Sprite>("star_disabled.png");
    REL::toParent(H::Left, V::Middle, uiStar_, 22);
    uiStarCount_ = plate->add<XMLLabel>("", std::nullopt, Size{}, H::Center, V::Middle);
    REL::relParent(uiStarCount_, 58, 8);

    // Reads the field at the time of the tap. Capturing the constructor's argument would keep
    // opening the first chapter after setData has changed it.
    onClick(this, [this] { WindowManager::open<CampaignInfoWindow>(*chapter_); });
    setData(chapter);
}

void CampaignItem::setData(const CampaignRow& chapter) {
    // Only the address is kept, so the row must outlive the tile.
    chapter_ = &chapter;
    setName(fmt::format("chapter{}", chapter.sid));
    uiPicture_->setSpriteFrame(chapter.iconUrl);
    uiTitle_->setString(Language::get(texts::campaign::kChapter, chapter.sid, Language::get(chapter.name)));
    const int stars = BattlesInfoMgr::get().getStar(chapter.battles);
    // The star lights up only for a full score: 17 of 18 still leaves it dim.
    uiStar_->setSpriteFrame(stars == chapter.maxStars() ? "star_enabled.png" : "star_disabled.png");
    uiStarCount_->setString(Language::get(texts::campaign::kFraction, stars, chapter.maxStars()));
}

}  // namespace morvask
