/*
 * Builds the window of one chapter in three parts, the name plate, the scrolling grid of battles
 * and the bottom area, and then fills them from the player's progress. Building and filling are
 * separate: the add methods store handles, and refresh writes through them, both at the end of
 * init and whenever the window is shown again. The energy line has a refresh of its own, because
 * it also changes on an event while the window is open.
 */
#include "screens/campaign/campaign_info_window.h"

#include <fmt/format.h>

#include "engine/scene/rel.h"
#include "engine/widgets/scroll_view.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "screens/campaign/battle_item.h"
#include "screens/campaign/campaign_res.h"
#include "screens/campaign/campaign_star_award_item.h"
#include "screens/campaign/campaign_texts.h"
#include "screens/common/guide/campaign_guide.h"
#include "services/game_utils.h"
#include "services/language.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr double kCampaignInfoMargin = 10;
constexpr double kAboveGrid = 64;
constexpr double kBelowGrid = 152;
constexpr Vec2 kTileStep{150, 162};
constexpr double kBottomAreaStretch = 1.2;
constexpr int kGuidedBattles = 6;

}  // namespace

void CampaignInfoWindow::init() {
    // The guide opens a chapter without the list of chapters.
    ResLoader::get().syncLoad(campaignResList());
    BattlesInfoMgr::get().setSelCampaign(&chapter_);
    setWindowTitle(Language::get(texts::campaign::kCampaign));
    addNamePlate();
    addBattleGrid();
    addBottomArea();
    // Subscribed after addBottomArea, since the handler writes to the label made there. Only the
    // energy line depends on this event, so the tiles are left alone.
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_UPDATE_PVE_POINT, &CampaignInfoWindow::refreshEnergy);
    refresh();
}

void CampaignInfoWindow::addNamePlate() {
    const auto plate = add<ImageView>("vipTag.png", Stretch::Nine);
    // Only the height matters here; the width comes from the left and right margins set next.
    plate->setContentSize({0, 48});
    REL::relParent(plate, kCampaignInfoMargin, kCampaignInfoMargin, kCampaignInfoMargin, SIZE_NIL);
    REL::toParent(H::Left, V::Middle, plate->add<Sprite>("decoration_2.png"));
    REL::toParent(H::Right, V::Middle, plate->add<Sprite>("decoration_1.png"));

    const auto name =
        plate->add<XMLLabel>(Language::get(texts::campaign::kSwitchTitleTwoValue, Language::get(chapter_.name)),
                             std::nullopt, Size{348, 48}, H::Left, V::Middle);
    REL::toParent(H::Left, V::Middle, name, 64);
    REL::toParent(H::Right, V::Middle, plate->add<Sprite>("star_enabled.png"), 104);
    uiStarTotal_ = plate->add<XMLLabel>("", std::nullopt, Size{88, 48}, H::Center, V::Middle);
    REL::toParent(H::Right, V::Middle, uiStarTotal_, 14);
}

void CampaignInfoWindow::addBattleGrid() {
    const auto back = add<ImageView>("canvasBack.png", Stretch::Nine);
    REL::relParent(back, kCampaignInfoMargin, kCampaignInfoMargin, kAboveGrid, kBelowGrid);
    const auto grid = add<ScrollView>();
    REL::relOther(grid, back);

    // Whole columns only: a grid 620 wide holds 4. It must be at least one step wide, as the count
    // of columns is a divisor below.
    const int columns = static_cast<int>(grid->getWidth() / kTileStep.x);
    const int count = static_cast<int>(chapter_.battles.size());
    // The rows are rounded up, so that a last row that is not full still has room. Ten battles in
    // 4 columns give (10 + 3) / 4 = 3 rows, and 3 * 162 + 10 = 496 of height.
    grid->setInnerContainerSize(
        {grid->getWidth(), (count + columns - 1) / columns * kTileStep.y + kCampaignInfoMargin});
    for (int place = 0; place < count; ++place) {
        const auto tile = battles_.emplace_back(grid->add<BattleItem>(Battle_temp.at(chapter_.battles[place])));
        tile->setName(fmt::format("stage{}", place + 1));
        // The columns are spread evenly about the centre line. In 4 columns, place 5 is column 1
        // of row 1: (1 - 1.5) * 150 = -75 across and 10 + 162 = 172 down. The division of place by
        // columns must stay a whole-number one, or the tiles of a row would form a slope.
        REL::toParent(H::Center, V::Top, tile, (place % columns - (columns - 1) / 2.0) * kTileStep.x,
                      kCampaignInfoMargin + place / columns * kTileStep.y);
    }
}

void CampaignInfoWindow::addBottomArea() {
    const auto area = add<ImageView>("cvsBack1.png", Stretch::Nine);
    area->setContentSize({area->getWidth(), area->getHeight() * kBottomAreaStretch});
    REL::toParent(H::Center, V::Bottom, area);

    REL::toParent(H::Left, V::Middle, area->add<Sprite>("powerIcon.png"), 24);
    uiEnergy_ = area->add<XMLLabel>("", std::nullopt, Size{240, 36}, H::Left, V::Middle);
    REL::toParent(H::Left, V::Middle, uiEnergy_, 72);

    for (int index = 0; index < kStarBoxes; ++index) {
        const auto box = starBoxes_.emplace_back(area->add<CampaignStarAwardItem>(chapter_, index));
        // Offsets count from the right edge, so the last box gets the smallest one. With three
        // boxes, each 84 wide plus a margin of 10, indexes 0, 1 and 2 lie at 216, 122 and 28.
        REL::toParent(H::Right, V::Middle, box,
                      28 + (kStarBoxes - 1 - index) * (CampaignStarAwardItem::kSize.width + kCampaignInfoMargin));
    }
}

void CampaignInfoWindow::refresh() {
    refreshEnergy();
    for (const auto& tile : battles_) tile->refresh();
    uiStarTotal_->setString(Language::get(texts::campaign::kFraction, BattlesInfoMgr::get().getStar(chapter_.battles),
                                          chapter_.maxStars()));
    for (const auto& box : starBoxes_) box->refresh();
    // The first tiles are offered to the guide under consecutive triggers, place 0 for the first
    // battle. Access through at() throws past the end, so a chapter needs at least this many
    // battles.
    for (int place = 0; place < kGuidedBattles; ++place) {
        guide::offer(guide::after(guide::TGR_CHAPTER_1_BATTLE_1, place), battles_.at(place));
    }
}

void CampaignInfoWindow::refreshEnergy() {
    const int energy = PlayerInstance::get().getPlayerEnergy();
    const int limit = PlayerInstance::get().getPlayerMaxEnergy();
    // Energy equal to the limit already counts as full: 29 of 30 takes the first text, 30 of 30
    // the second. Both receive the recovery time.
    uiEnergy_->setString(Language::get(energy < limit ? texts::campaign::kEnergy : texts::campaign::kEnergyUg257,
                                       energy, limit,
                                       UnitConversion::handleTime(UserInfoMgr::get().pveRecoverRemaing())));
}

void CampaignInfoWindow::onEnter() {
    guide::report(guide::EVT_ENTER_CAMPAIGN_INFO_WINDOW);
    music_.play(SoundRes::MUSIC_CHAPTER);
}

void CampaignInfoWindow::onExit() {
    BattlesInfoMgr::get().setSelCampaign(nullptr);
    music_.restore();
}

}  // namespace morvask
