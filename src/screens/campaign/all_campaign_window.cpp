/*
 * Lists the chapters from the newest one reached down to the first. After loading its resources,
 * init builds the frame and starts a scheduler that adds one tile per tick, with the number of
 * tiles made so far as its only cursor. When the window is shown again, the existing tiles are
 * given new rows in place, because a newly reached chapter moves every other one down.
 */
#include "screens/campaign/all_campaign_window.h"

#include "engine/scene/rel.h"
#include "game/campaign/battles_info_mgr.h"
#include "screens/campaign/campaign_item.h"
#include "screens/campaign/campaign_res.h"
#include "screens/campaign/chapter_buff_item.h"
#include "screens/common/window_bottom_border.h"
#include "screens/common/window_title_bar.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr double kTopBorderHeight = 114;
constexpr double kTileGap = 2;
constexpr Size kBuffBarSize{530, 68};
constexpr double kBuffGap = 8;
constexpr double kSecondsBetweenTiles = 0.1;
constexpr double kTileFadeSeconds = 0.5;

/// The first chapter whose last battle is unfinished, or the last chapter.
int newestChapter() {
    for (const CampaignRow& chapter : Campaign_temp) {
        // Only the last battle of a chapter decides: with chapters 1 and 2 done and 3 not, the
        // result is 3.
        if (!BattlesInfoMgr::get().isBattleFinished(chapter.battles.back())) return chapter.sid;
    }
    // The size serves as the last sid, which holds while the sids run from 1 without gaps.
    return Campaign_temp.size();
}

}  // namespace

void AllCampaignWindow::init() {
    // Loaded before the first widget is made; cleanUp unloads the same list.
    ResLoader::get().syncLoad(campaignResList());
    const auto back = add<ImageView>("windowBack.jpg");
    REL::relParent(back, 0, 0, WindowTitleBar::kHeight, 0);

    uiChapterList_ = add<ListView>();
    uiChapterList_->setItemsMargin(kTileGap);
    uiChapterList_->setGravity(ListGravity::Center);
    REL::relParent(uiChapterList_, 0, 0, kTopBorderHeight, 0);

    setEffectParts({.topBorder = addTopBorder(),
                    .bottomBorder = add<WindowBottomBorder>(),
                    .container = uiChapterList_,
                    .back = back});
    fillBuffBar();
    filling_ = interval({this, &AllCampaignWindow::fadeInNextChapter}, kSecondsBetweenTiles);
}

Handle<Node> AllCampaignWindow::addTopBorder() {
    const auto border = add<Layout>(Size{getWidth(), kTopBorderHeight});
    REL::toParent(H::Center, V::Top, border);
    REL::toParent(H::Center, V::Top, border->add<Sprite>("allCampaignTopBorder.png"));

    const auto closeButton = border->add<Button>("", "closeWindowButton_normal.png");
    // topWindowCloseKey finds the close button of such a window by this name.
    closeButton->setName("closeButton");
    REL::toParent(H::Right, V::Top, closeButton);
    closeButton->onClick(this, &AllCampaignWindow::close);

    uiBuffBar_ = border->add<ListView>(kBuffBarSize, ScrollDirection::Horizontal);
    uiBuffBar_->setItemsMargin(kBuffGap);
    REL::toParent(H::Left, V::Top, uiBuffBar_, 16, 18);
    return border;
}

void AllCampaignWindow::fillBuffBar() {
    // The bar is filled again each time the window is shown again, so the old icons go first.
    uiBuffBar_->removeAllItems();
    for (const ChapterBuffRow& buff : ChapterBuff_temp) uiBuffBar_->add<ChapterBuffItem>(buff);
}

void AllCampaignWindow::fadeInNextChapter() {
    // With chapter 5 the newest and two tiles made, 5 - 2 gives chapter 3 next. After five tiles
    // the result is 0 and the scheduler stops.
    const int sid = newestChapter() - static_cast<int>(tiles_.size());
    if (sid < 1) return clearScheduler(filling_);
    const auto tile = tiles_.emplace_back(uiChapterList_->add<CampaignItem>(Campaign_temp.at(sid)));
    tile->setOpacity(0);
    tile->runAction(act::fadeIn(kTileFadeSeconds));
}

void AllCampaignWindow::onShownAgain() {
    fillBuffBar();
    const int newest = newestChapter();
    for (int place = 0; place < newest; ++place) {
        // Tiles showing 3, 2, 1 become 4, 3, 2 when chapter 4 is reached, and a tile for 1 is
        // appended. If the fade-in was still under way, this adds the remaining tiles at once and
        // the next tick ends it.
        const CampaignRow& chapter = Campaign_temp.at(newest - place);
        if (place < std::ssize(tiles_)) {
            tiles_[place]->setData(chapter);
        } else {
            tiles_.push_back(uiChapterList_->add<CampaignItem>(chapter));
        }
    }
}

void AllCampaignWindow::onEnter() {
    music_.play(SoundRes::MUSIC_CHAPTER);
}

void AllCampaignWindow::onExit() {
    BattlesInfoMgr::get().setTeam(std::nullopt);
    music_.restore();
}

void AllCampaignWindow::cleanUp() {
    ResLoader::get().unloadReses(campaignResList());
}

}  // namespace morvask
