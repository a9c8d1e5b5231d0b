/*
 * Shows the open activities as a grid of tappable tiles, with the server's notices as a second
 * page that is built on demand. The window keeps both pages once they are made and switches by
 * showing one and hiding the other. The grid makes one tile for each entry of the activity
 * manager's list and starts over when the user info announces a reset. A tile listens to its own
 * activity for its red dot and time left. A tap chooses the window by the activity's kind; many
 * kinds ask the server first and open from the reply.
 */
#include "screens/activities/hub/activity_main_window.h"

#include <cmath>

#include "base/unit_conversion.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/activities/activity_manager.h"
#include "game/announce/announce_manager.h"
#include "game/player/user_info_mgr.h"
#include "rules/activities/activity_tables.h"
#include "screens/activities/activities_texts.h"
#include "screens/activities/arms/arms_race_window.h"
#include "screens/activities/collect/collect_resource_window.h"
#include "screens/activities/draws/big_wheel_window.h"
#include "screens/activities/draws/draw_diamond_window.h"
#include "screens/activities/fixed/fixed_activity_windows.h"
#include "screens/activities/notices/notice_view.h"
#include "screens/activities/rapid/rapid_development_window.h"
#include "screens/activities/sign/sign_window.h"
#include "screens/activities/tiers/tier_reward_window.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/held_button.h"
#include "screens/common/routes/bag_routes.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/effect_sprites.h"
#include "ui/res/icon_manager.h"
#include "ui/text/xml_label.h"
#include "ui/windows/common_cfg.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

constexpr Vec2 kIconCentre{150, 140};
constexpr Size kLineSize{280, 34};
constexpr double kNameBottom = 46;
constexpr double kTimeBottom = 12;
/// Over the icon.
constexpr int kTagOrder = 2;

const std::string kTabImage = "viewSwitchButton_normal.png";
const std::string kTabPressedImage = "viewSwitchButton_down.png";

}  // namespace

// A tile

void ActivityListItem::init() {
    setName("activity" + std::to_string(info_.getSid()));
    add<Sprite>("activityBottom.png")->setPosition(getContentSize().centre());
    // The table may have no row for this sid. The tile is then still built, with an empty picture
    // name and an empty title, so the code below must not read the row unchecked.
    const ActivityRow* row = FixAndDynamicAct_temp.find(info_.getSid());
    icon_ = add<Sprite>(row ? std::string{IconManager::iconPath} + row->icon : std::string{});
    icon_->setPosition(kIconCentre);

    const std::string name = row ? Language::get(row->name) : std::string{};
    const auto label = add<XMLLabel>(Language::get(texts::activities::kActivityName, name), CssStyles::itemTitle24,
                                     kLineSize, H::Center, V::Middle);
    label->setPosition({(getWidth() - kLineSize.width) / 2, kNameBottom});
    time_ = add<XMLLabel>("", CssStyles::default20, kLineSize, H::Center, V::Middle);
    time_->setPosition({(getWidth() - kLineSize.width) / 2, kTimeBottom});

    BaseButton::extend(this);
    onClickHeld(*this, {this, &ActivityListItem::opened});

    listen(info_, AbstractActivityInfo::EVT_ACTIVTIY_HOMEPAGE_TAG_REFRESH, &ActivityListItem::judgeTag);
    // Only a dynamic activity has a time to follow. This test is what makes the unchecked cast
    // here and the one in refeshTime valid.
    if (dynamic_cast<DynamicActivityInfo*>(&info_))
        listen(static_cast<DynamicActivityInfo&>(info_), DynamicActivityInfo::EVT_ACTIVTIY_TIME_REFRESH,
               &ActivityListItem::refeshTime);
    // This must follow the creation of the icon, because the dot takes its place from the icon's
    // box. The call is needed since the listener above reports only later changes.
    judgeTag();
    time_->setVisible(false);
    // A timed tile reads its time at once; before the first tick, it shows none.
    if (const auto* timed = dynamic_cast<const DynamicActivityInfo*>(&info_); timed && timed->getEndTimeSec() > 0)
        refeshTime();
}

// Brings the dot in line with the activity. Nothing happens when the wish and the present state
// agree, so repeated events neither stack dots nor remove one twice.
void ActivityListItem::judgeTag() {
    if (info_.judgeHomePage() == static_cast<bool>(tag_)) return;
    if (tag_) {
        tag_->removeFromParent();
        tag_ = {};
        return;
    }
    const auto dot = Effects::getEff("promptEffect");
    // Without the effect tag_ stays empty, so the next refresh event tries again.
    if (!dot) return;
    // The dot sits on the icon's top right corner. For an icon 200 wide and high around (150, 140)
    // that is (250, 240).
    const Rect box = icon_->getBoundingBox();
    dot->setPosition({box.right(), box.top()});
    tag_ = addChild(dot, kTagOrder);
}

// Call it only for a dynamic activity, since the cast is unchecked; init keeps to this for both
// the listener and the direct call. Zero seconds left is still shown, while a negative value hides
// the label and leaves its old text in place.
void ActivityListItem::refeshTime() {
    const auto& timed = static_cast<const DynamicActivityInfo&>(info_);
    const double left = timed.remainingSec();
    time_->setVisible(left >= 0);
    if (left >= 0) time_->setString(Language::get(texts::activities::kTimeLeft, UnitConversion::timeCount2(left)));
}

// Each case casts info_ to the class that belongs to its kind, with no check at run time, so a new
// kind needs a case whose cast matches the object that reports it. Some windows open at once; the
// others open inside the reply's callback, so a tap shows nothing until the answer is there.
void ActivityListItem::opened() {
    switch (info_.kind()) {
        case ActivityKind::Sign: WindowManager::open<SignWindow>(); return;
        case ActivityKind::OpenServerGift:
            WindowManager::open<OpenServerWindow>(static_cast<OpenServerGiftInfo&>(info_));
            return;
        case ActivityKind::GradePackage:
            WindowManager::open<GradePackageWindow>(static_cast<GradePackageInfo&>(info_));
            return;
        case ActivityKind::GrowthPlan:
            WindowManager::open<GrowthPlanWindow>(static_cast<GrowthPlanInfo&>(info_));
            return;
        case ActivityKind::FirstRechargeFeedback: {
            auto& recharge = static_cast<FirstRechargeActivityInfo&>(info_);
            // The callback captures the activity object itself, not the tile's member, so the
            // window works on the same object that the tile listens to.
            Command::checkFirstRecharge({this, [&recharge](const protocol::FirstRechargeOffer& offer) {
                                             WindowManager::open<FirstRechargeActivityWindow>(recharge, offer);
                                         }});
            return;
        }
        case ActivityKind::CollectResource: {
            auto& collect = static_cast<CollectResourceInfo&>(info_);
            // The detail in the reply is not handed on here: the window gets only the activity,
            // and the reply merely decides when it opens. The arms race below does the same.
            Command::getDynamicActData(collect, {this, [&collect](const CollectResourceInfo::Detail&) {
                                                     WindowManager::open<CollectResouceWindow>(collect);
                                                 }});
            return;
        }
        // A sale has no window of its own. It opens the bag on its sale tab, with the sid copied
        // into the callback and the goods taken from the reply.
        case ActivityKind::TimeLimitBuy: {
            auto& sale = static_cast<TimeLimitBuyInfo&>(info_);
            const int sid = sale.getSid();
            Command::getDynamicActData(sale, {this, [sid](const TimeLimitBuyInfo::Detail& detail) {
                                                  open(routes::Bag{.hasTimeLimitedShop = true,
                                                                   .tab = routes::Bag::kSaleTab,
                                                                   .saleSid = sid,
                                                                   .saleGoods = detail.goods});
                                              }});
            return;
        }
        case ActivityKind::BigWheel: {
            auto& wheel = static_cast<BigWheelInfo&>(info_);
            Command::getDynamicActData(wheel, {this, [&wheel](const BigWheelInfo::Detail& detail) {
                                                   WindowManager::open<BigWheelWindow>(wheel, detail);
                                               }});
            return;
        }
        case ActivityKind::DrawDiamond: {
            auto& draw = static_cast<DrawDiamondInfo&>(info_);
            Command::getDynamicActData(draw, {this, [&draw](const DrawDiamondInfo::Detail& detail) {
                                                  WindowManager::open<DrawDiamondWindow>(draw, detail);
                                              }});
            return;
        }
        case ActivityKind::CumulativeRecharge:
        case ActivityKind::DailyRecharge: {
            auto& recharge = static_cast<RechargeInfo&>(info_);
            // Both recharge kinds share one class and one reply type, so this flag is the only
            // thing that tells the window which of them it shows.
            const bool daily = info_.kind() == ActivityKind::DailyRecharge;
            Command::getDynamicActData(recharge, {this, [&recharge, daily](const RechargeInfo::Detail& detail) {
                                                      WindowManager::push(makeRechargeWindow(recharge, detail, daily));
                                                  }});
            return;
        }
        case ActivityKind::GameOfWar: {
            auto& war = static_cast<GameOfWarInfo&>(info_);
            Command::getDynamicActData(war, {this, [&war](const GameOfWarInfo::Detail& detail) {
                                                 WindowManager::push(makeGameOfWarWindow(war, detail));
                                             }});
            return;
        }
        case ActivityKind::ArmsRace: {
            auto& arms = static_cast<ArmsRaceInfo&>(info_);
            Command::getDynamicActData(
                arms, {this, [&arms](const ArmsRaceInfo::Detail&) { WindowManager::open<ArmsRaceWindow>(arms); }});
            return;
        }
        case ActivityKind::RapidDevelopment:
            WindowManager::open<RapidDevelopmentWindow>(static_cast<RapidDevelopmentInfo&>(info_));
            return;
        default:
            // The first-recharge flag is never shown.
            return;
    }
}

// The grid

void ActivityView::init() {
    scroll_ = add<ScrollView>(getContentSize());
    scroll_->setName("activityList");
    scroll_->setBounceEnabled(true);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &ActivityView::addToListView);
    addToListView();
}

// Builds all tiles anew. The old ones go first, since they hold references to the entries of the
// former list and would otherwise lie under the new ones.
void ActivityView::addToListView() {
    scroll_->getInnerContainer()->removeAllChildren();
    const auto& open = ActivityManager::get().getOpenActList();
    const auto count = static_cast<int>(open.size());
    constexpr int kTilesWithoutScrolling = 6;
    // Two tiles share a row, and dividing by 2.0 keeps the half: 7 tiles give 3.5, rounded up to 4
    // rows and a height of 1000. Up to 6 tiles the content is as high as the view, so they hang
    // from its top edge.
    const double height = count > kTilesWithoutScrolling ? std::ceil(count / 2.0) * kRowHeight : scroll_->getHeight();
    scroll_->setInnerContainerSize({scroll_->getWidth(), height});
    for (int index = 0; index < count; ++index) {
        const auto tile = scroll_->getInnerContainer()->addChild(make<ActivityListItem>(*open[index]));
        const int row = index / 2;
        const double left = index % 2 == 0 ? kLeftColumn : kRightColumn;
        // Heights count from the bottom, so the row is subtracted from the top. Tile index 3 in a
        // content 1000 high is in row 1 of the right column, at (320, 1000 - 250 - 248 = 502).
        tile->setPosition({left, height - row * kRowHeight - ActivityListItem::kSize.height});
    }
}

// The window

void ActivityMainWindow::init() {
    tabs_ = add<SwitchButtonContainer>();
    REL::relParent(tabs_);
    const ButtonImages images{kTabImage, kTabPressedImage};
    // The order of the buttons must match kActivitiesTab and kNoticesTab, which count from 1.
    tabs_->initButtons(
        {{Language::get(texts::activities::kActivitiesTab), {this, [this](int) { activityLogic(); }}, images},
         {Language::get(texts::activities::kNoticesTab), {this, [this](int) { noticeLogic(); }}, images}});
    setWindowTitle(Language::get(texts::activities::kHubTitle));
    activityLogic();
    updateAnnounceTag();
    listen(AnnounceManager::get(), AnnounceManager::EVT_ANNOUNCECRC_REFRESH, &ActivityMainWindow::updateAnnounceTag);
}

// The page fills the tab area without the strips at its top and bottom. addPage lifts it by the
// bottom strip, so both must use the same constants.
Size ActivityMainWindow::pageSize() const {
    const Handle<Node> area = tabs_->viewLayer();
    return {area->getWidth(), area->getHeight() - CommonCfg::TOP_CONTAINER_HEIGHT - CommonCfg::BOTTOM_CONTAINER_HEIGTH};
}

template <class T>
Handle<T> ActivityMainWindow::addPage() {
    const auto page = tabs_->viewLayer()->addChild(make<T>(pageSize()));
    page->setPosition({0, CommonCfg::BOTTOM_CONTAINER_HEIGTH});
    return page;
}

// The grid is made on the first call and kept, so coming back to this tab does not rebuild it.
void ActivityMainWindow::activityLogic() {
    if (!activities_) activities_ = addPage<ActivityView>();
    activities_->setVisible(true);
    if (notices_) notices_->setVisible(false);
}

// The notices page is made only once a reply has come. Until then the area stays empty, and each
// further switch to this tab sends another request.
void ActivityMainWindow::noticeLogic() {
    if (activities_) activities_->setVisible(false);
    if (notices_) {
        notices_->setVisible(true);
        return;
    }
    Command::getAnnounceInfo({this, &ActivityMainWindow::noticesFetched});
}

void ActivityMainWindow::noticesFetched() {
    // Several replies can be under way: going to the notices, back and there again before the
    // first answer sends two requests. The second reply must not add a second page.
    if (notices_) return;
    notices_ = addPage<NoticeView>();
    // A reply that comes after the player went back to the activities waits behind them.
    notices_->setVisible(tabs_->getClickTag() == kNoticesTab);
}

void ActivityMainWindow::updateAnnounceTag() {
    tabs_->updateButtonTag(kNoticesTab, AnnounceManager::get().judgeIsAnnounceInfo());
}

}  // namespace morvask
