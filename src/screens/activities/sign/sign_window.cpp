/*
 * Builds the sign-in window with its two tabs, daily sign-ins and rewards for a count of sign-ins,
 * each a VIP strip above scrolling rows. SignManager holds the state that both tabs read; rows,
 * count label and tab tags redraw from its refresh events. A row is first built with everything on
 * its right side hidden, then rightItem picks the one thing to show. Pressing a row's button sends
 * a command, and the award window opens from the reply. Pages are made when their tab is first
 * shown and are then kept.
 */
#include "screens/activities/sign/sign_window.h"

#include <cmath>

#include "engine/nodes/bitmap_label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/scroll_view.h"
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/player/vip_manager.h"
#include "game/states/set_states.h"
#include "rules/activities/activity_tables.h"
#include "screens/activities/activities_texts.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_item.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/vip_points_bar.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/effect_sprites.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"
#include "ui/windows/common_cfg.h"

namespace morvask {
namespace {

constexpr const char* kVipFont = "res/images/activity/vipFont.fnt";
// From this level on the strip shows no next level: at 11 it still shows 12, at 12 the second
// emblem and number are hidden.
constexpr int kTopVipLevel = 12;

// The strip, from the left.
constexpr double kStripMargin = 6;
constexpr double kLevelGap = 3;
constexpr double kEmblemScale = 0.7;
constexpr double kBarLeft = 100;
constexpr double kNextLeft = 392;
constexpr double kButtonScale = 0.65;

// A row.
constexpr double kTileTop = 55;
constexpr double kTileGap = 30;
constexpr double kRightMargin = 24;
constexpr Size kDayLabelSize{150, 34};
constexpr double kDayLabelLeft = 10;
constexpr double kCountHeight = 40;
constexpr double kCountWidth = 600;
/// The count's text stands in line with the rows' texts, not against the screen's edge.
constexpr double kCountIndent = 14;

SignManager& signs() {
    return SetStates::get().signManager;
}

/// The reputation of a sign-in grows with every ten levels of the player.
protocol::AwardData handleReputation(protocol::AwardData award) {
    // The factor rounds up: levels 1 to 10 give 1, level 11 gives 2, level 30 gives 3. Dividing by
    // 10.0 matters, since whole-number division would turn level 9 into 0 and wipe out the
    // reputation.
    if (award.reputation > 0) award.reputation *= static_cast<std::int64_t>(std::ceil(UserInfo::get().level / 10.0));
    return award;
}

// An empty bonus stays empty, which leaves the tile's VIP options at their defaults.
std::optional<std::pair<int, int>> badgeOf(const std::optional<SignVipBonus>& bonus) {
    if (!bonus) return {};
    return std::pair{bonus->vipLevel, bonus->times};
}

}  // namespace

// The VIP strip

void SignVipStrip::init() {
    setName("signVipStrip");
    const auto emblem = add<Sprite>("vip.png");
    emblem->setScale(kEmblemScale);
    REL::toParent(H::Left, V::Middle, emblem, kStripMargin);
    level_ = add<BitmapLabel>(kVipFont, "0");
    level_->setName("vipLevel");
    level_->setAnchorPoint({0, 0.5});
    // The bounding box takes in the emblem's scale and position, so the emblem must be scaled and
    // placed before the number is set beside it.
    level_->setPosition({emblem->getBoundingBox().right() + kLevelGap, getHeight() / 2});

    bar_ = add<VipPointsBar>("productProgressBack.png", "productProgressFore.png");
    bar_->setPosition({kBarLeft, (getHeight() - bar_->getHeight()) / 2});

    nextEmblem_ = add<Sprite>("vip.png");
    nextEmblem_->setScale(kEmblemScale);
    nextEmblem_->setPosition({kNextLeft + nextEmblem_->getBoundingBox().size().width / 2, getHeight() / 2});
    next_ = add<BitmapLabel>(kVipFont, "1");
    next_->setName("vipNextLevel");
    next_->setAnchorPoint({0, 0.5});
    next_->setPosition({nextEmblem_->getBoundingBox().right() + kLevelGap, getHeight() / 2});

    const auto toVip = add<Button>(Language::get(texts::activities::kVipPrivileges), "bigButton_purple_normal.png",
                                   "bigButton_general_down.png");
    toVip->setName("toVip");
    toVip->setScale(kButtonScale);
    // The button is placed by its centre, and half its scaled width is taken off so that its right
    // edge keeps the margin.
    toVip->setPosition({getWidth() - kStripMargin - toVip->getBoundingBox().size().width / 2, getHeight() / 2});
    toVip->onClick(this, [] { open(routes::Vip{}); });
}

// Needs the nodes that init makes. It runs once when a page is built and again whenever the
// player's VIP points change.
void SignVipStrip::refreshVipData() {
    const int level = UserInfo::get().vipLevel;
    level_->setString(std::to_string(level));
    next_->setString(std::to_string(level + 1));
    next_->setVisible(level < kTopVipLevel);
    nextEmblem_->setVisible(level < kTopVipLevel);
    bar_->showPlayer();
}

// A row

void AttendanceItem::build(const std::string& label, bool withTomorrow) {
    // Subclasses call this from init and then call rightItem, because build ends with nothing
    // shown on the right. The background is added first so that the rest is drawn over it.
    const auto back = add<Sprite>("showBottom.png");
    REL::toParent(H::Center, V::Middle, back);
    const auto badge = add<Sprite>("daysBottom.png");
    REL::toParent(H::Left, V::Top, badge);
    const auto text = add<XMLLabel>(label, CssStyles::default20, kDayLabelSize, H::Left, V::Middle);
    text->setName("dayLabel");
    text->setPosition({kDayLabelLeft, badge->getBoundingBox().centre().y - kDayLabelSize.height / 2});

    const auto entries = AwardDataDecoder::awardResolve2(awardData_);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const AwardItemData& entry = entries[index];
        AwardItem::Options options{.awardData = entry, .sizeScale = IconManager::baseScale};
        // vipBadge belongs to the subclass, so the same award can carry a different badge in a
        // daily row and in a tier row.
        if (const auto badgeOf = vipBadge(entry.type, entry.sid)) {
            options.vipLevel = badgeOf->first;
            options.vipTimes = badgeOf->second;
        }
        const auto tile = add<AwardItem>(options);
        tile->setName("tile" + std::to_string(index + 1));
        const double width = tile->getContentSize().width;
        // Tiles run left to right with a gap before the first one too: tiles 90 wide start at 30,
        // 150 and 270. Their tops stand 55 below the row's top.
        tile->setPosition({static_cast<double>(index) * (width + kTileGap) + kTileGap,
                           getHeight() - kTileTop - tile->getContentSize().height});
    }

    check_ = add<Sprite>("needEnoughIcon.png");
    check_->setName("signed");
    REL::toParent(H::Right, V::Middle, check_, kRightMargin + 40);
    button_ = add<Button>(Language::get(texts::activities::kSignCollect), "button_yellow_normal.png");
    button_->setName("collect");
    REL::toParent(H::Right, V::Middle, button_, kRightMargin);
    // The lambda calls pressed, which the subclass defines, so this one button serves both kinds
    // of row.
    onClickHeld(*button_, {this, [this] { pressed(); }});
    if (withTomorrow) {
        const auto tomorrow = add<Sprite>("tomorrowGet.png");
        tomorrow->setName("tomorrow");
        REL::toParent(H::Right, V::Middle, tomorrow, kRightMargin);
        const auto words = tomorrow->addChild(XMLLabel::fitted(Language::get(texts::activities::kTomorrow)));
        REL::toParent(H::Center, V::Middle, words);
        // tomorrow_ stays empty in rows built without the badge, which is why showRight tests it
        // first.
        tomorrow_ = tomorrow;
    }
    showRight({});
}

// Shows at most one of the check mark, the badge and the button; an empty handle hides them all.
// The polishing effect lives just as long as the button is shown: it is removed when the button
// hides, and a second call with the button doesn't add another.
void AttendanceItem::showRight(const Handle<Node>& shown) {
    check_->setVisible(shown == check_);
    if (tomorrow_) tomorrow_->setVisible(shown == tomorrow_);
    const bool live = shown == button_;
    button_->setVisible(live);
    if (!live && polish_) {
        polish_->removeFromParent();
        polish_ = {};
    }
    if (live && !polish_) polish_ = Effects::addEffect(button_, Effects::Kind::ButtonPolishing);
}

void DailyAttendanceDateItem::init() {
    setName("day" + std::to_string(day()));
    build(Language::get(texts::activities::kSignDay, day()), true);
    listen(signs(), SignManager::EVT_DAILY_ATTENDANCE_ALL_DATA_REFRESH, &DailyAttendanceDateItem::rightItem);
    // The event only reports later changes, so the first state is set by hand.
    rightItem();
}

// With the next day at 5 and signing open, days 1 to 4 show the check mark, 5 the button, 6 the
// tomorrow badge and later days nothing. With signing closed, 5 itself gets the badge and
// everything after it stays blank.
void DailyAttendanceDateItem::rightItem() {
    const bool open = signs().dailyAttendanceDate.judgeIsSign();
    const int next = signs().dailyAttendanceCount.getTrueDay();
    if (day() < next) return showRight(checkMark());
    if (open) {
        if (day() == next) return showRight(button());
        if (day() - 1 == next) return showRight(tomorrowBadge());
        return showRight({});
    }
    showRight(day() == next ? tomorrowBadge() : Handle<Node>{});
}

std::optional<std::pair<int, int>> DailyAttendanceDateItem::vipBadge(const std::string& type, std::int64_t sid) const {
    return badgeOf(VipManager::getDailySignVip(day(), type, static_cast<int>(sid)));
}

void DailyAttendanceDateItem::pressed() {
    // The rows redraw from the sign-in's events; the award shows even when the window has closed meanwhile.
    Command::dailyAttendance(Command::AwardCallback::unowned(
        [](const protocol::AwardData& award) { AwardDataDecoder::showSuccessWindow(award); }));
}

void ContinueAttendanceDateItem::init() {
    // Here day() is the tier's number, counted from 1, while threshold_ is the number of sign-ins
    // the tier asks for and the number its label shows.
    setName("tier" + std::to_string(day()));
    build(Language::get(texts::activities::kTierDays, threshold_), false);
    listen(signs(), SignManager::EVT_CONTINUE_ATTENDANCE_COUNT_REFRESH, &ContinueAttendanceDateItem::rightItem);
    rightItem();
}

// A tier stays blank below its threshold: with a threshold of 7, a count of 6 shows nothing and 7
// shows the button, or the check mark once the manager reports the tier as signed.
void ContinueAttendanceDateItem::rightItem() {
    if (signs().continueAttendanceCount.getCount() < threshold_) return showRight({});
    showRight(signs().continueAttendanceGet.judgeIsContinueSign(day()) ? checkMark() : Handle<Node>{button()});
}

std::optional<std::pair<int, int>> ContinueAttendanceDateItem::vipBadge(const std::string& type,
                                                                        std::int64_t sid) const {
    return badgeOf(VipManager::getContinueSignVip(day(), type, static_cast<int>(sid)));
}

void ContinueAttendanceDateItem::pressed() {
    const auto showAward = Command::AwardCallback::unowned(
        [](const protocol::AwardData& award) { AwardDataDecoder::showSuccessWindow(award); });
    // The command counts tiers from 0, so the first tier sends 0. rightItem is called here because
    // the row itself listens only for the count's refresh.
    Command::continueAttendance(day() - 1, {this, [this, showAward](const protocol::AwardData& award) {
                                                showAward(award);
                                                rightItem();
                                            }});
}

// The views

Handle<Node> AttendanceView::initRows(int count, double below) {
    // Lays out what both pages share and returns the container that takes the rows. The caller
    // passes the number of rows and any extra height it needs below them.
    strip_ = add<SignVipStrip>();
    REL::toParent(H::Center, V::Top, strip_);
    strip_->refreshVipData();
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::vipPoint, [this] { strip_->refreshVipData(); });

    rows_ = add<ScrollView>(Size{getWidth(), getHeight() - kRowsTop});
    rows_->setName("signRows");
    rows_->setPosition({0, 0});
    const double needed = count * AttendanceItem::kSize.height + below;
    // The container is never lower than the view. If the rows need 400 and the view is 600 high,
    // it stays 600, so rows placed from its top still start at the view's top, and bouncing is off
    // as there is nothing to scroll.
    const double height = std::max(needed, rows_->getHeight());
    rows_->setInnerContainerSize({rows_->getWidth(), height});
    rows_->setBounceEnabled(needed > rows_->getHeight());
    return rows_->getInnerContainer();
}

void DailyAttendanceDateView::init() {
    setName("dailySign");
    const auto inner = initRows(static_cast<int>(DailyAttendance_temp.size()), 0);
    const double top = inner->getHeight();
    int day = 1;
    for (const SignRow& row : DailyAttendance_temp) {
        const auto item = inner->addChild(make<DailyAttendanceDateItem>(day, handleReputation(row.award)));
        // Heights count from the bottom, so day 1 lies one row height below the top and each later
        // day one more. The day number comes from the row's place in the table.
        item->setPosition({kRowLeft, top - day * AttendanceItem::kSize.height});
        ++day;
    }
}

void ContinueAttendanceDateView::init() {
    setName("continueSign");
    const int count = static_cast<int>(ContinueAttendance_temp.size());
    const auto inner = initRows(count, kCountHeight);
    const double top = inner->getHeight();
    int tier = 1;
    for (const SignRow& row : ContinueAttendance_temp) {
        // The tier's place in the table and its threshold are passed separately: the first finds
        // its state and VIP bonus, the second is compared with the count.
        const auto item = inner->addChild(make<ContinueAttendanceDateItem>(tier, row.day, handleReputation(row.award)));
        item->setPosition({kRowLeft, top - tier * AttendanceItem::kSize.height});
        ++tier;
    }
    count_ =
        inner->addChild(make<XMLLabel>("", CssStyles::default22, Size{kCountWidth, kCountHeight}, H::Left, V::Middle));
    count_->setName("signCount");
    // The label takes the strip below the last row, the height that was passed to initRows for it.
    count_->setPosition({kRowLeft + kCountIndent, top - count * AttendanceItem::kSize.height - kCountHeight});
    // refresh writes to count_, so it can only run once the label exists.
    refresh();
    listen(signs(), SignManager::EVT_CONTINUE_ATTENDANCE_COUNT_REFRESH, &ContinueAttendanceDateView::refresh);
}

void ContinueAttendanceDateView::refresh() {
    count_->setString(Language::get(texts::activities::kSignCount, signs().continueAttendanceCount.getCount()));
}

// The window

void SignWindow::init() {
    tabs_ = add<SwitchButtonContainer>();
    REL::relParent(tabs_);
    const ButtonImages images{"viewSwitchButton_normal.png", "viewSwitchButton_down.png"};
    tabs_->initButtons(
        {{Language::get(texts::activities::kDailySignTab), {this, [this](int) { dailySignLogic(); }}, images},
         {Language::get(texts::activities::kContinueSignTab), {this, [this](int) { continueSignLogic(); }}, images}});
    setWindowTitle(Language::get(texts::activities::kSignTitle));
    // The first page is opened by hand, after initButtons, because addPage measures and fills the
    // tab container's view layer.
    dailySignLogic();
    updateDailyTag();
    updateContinueTag();
    listen(signs(), SignManager::EVT_DAILY_ATTENDANCE_ALL_DATA_REFRESH, &SignWindow::updateDailyTag);
    listen(signs(), SignManager::EVT_CONTINUE_ATTENDANCE_COUNT_REFRESH, &SignWindow::updateContinueTag);
}

template <class T>
Handle<T> SignWindow::addPage() {
    const Handle<Node> area = tabs_->viewLayer();
    // The page takes the height left between the top and bottom containers and is raised by the
    // bottom one's height: a layer of 900 with 100 and 80 taken off gives a page of 720 starting
    // at 80.
    const Size size{area->getWidth(),
                    area->getHeight() - CommonCfg::TOP_CONTAINER_HEIGHT - CommonCfg::BOTTOM_CONTAINER_HEIGTH};
    const auto page = area->addChild(make<T>(size));
    page->setPosition({0, CommonCfg::BOTTOM_CONTAINER_HEIGTH});
    return page;
}

// Switching only changes visibility, so a page keeps its scroll position and goes on following
// events while hidden. The other page is tested first because it may not have been made yet.
void SignWindow::dailySignLogic() {
    if (!daily_) daily_ = addPage<DailyAttendanceDateView>();
    daily_->setVisible(true);
    if (continue_) continue_->setVisible(false);
}

void SignWindow::continueSignLogic() {
    if (daily_) daily_->setVisible(false);
    if (!continue_) continue_ = addPage<ContinueAttendanceDateView>();
    continue_->setVisible(true);
}

// The tag follows the manager's state and not the page, so it is right even before the tab has
// been opened.
void SignWindow::updateDailyTag() {
    tabs_->updateButtonTag(kDailyTab, signs().dailyAttendanceDate.judgeIsSign());
}

void SignWindow::updateContinueTag() {
    tabs_->updateButtonTag(kContinueTab, signs().judgeContinueSign());
}

}  // namespace morvask
