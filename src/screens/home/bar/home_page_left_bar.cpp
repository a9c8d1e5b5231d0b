/*
 * Builds the column's buttons in initUI(), subscribes to the game's managers, and then draws
 * badges, captions and passing buttons from the managers' current state. The update methods take
 * no data from the events that call them, so the same ones serve init(), a single event and a full
 * reset. Handles of buttons that come and go are empty while the button is absent, and arrange()
 * stacks whatever exists. initUI() has to come first, because the updates use vipTag_, activity_
 * and gift_ without a check.
 */
#include "screens/home/bar/home_page_left_bar.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/activities/activity_manager.h"
#include "game/announce/announce_manager.h"
#include "game/feedback.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/states/set_states.h"
#include "game/tasks/task_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/warn_queue_manager.h"
#include "game/world/world_texts.h"
#include "rules/world/march_rules.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/routes/tasks_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/routes/world_routes.h"
#include "screens/home/mysterious_gift_window.h"
#include "services/language.h"
#include "ui/res/res_loader.h"

namespace morvask {
namespace {

constexpr double kLeftTagInset = 10;
constexpr double kTaskPollSeconds = 0.5;
/// The commander level that opens the accessory draw.
constexpr int kOpenPartLottery = 10;

/// How far the VIP number reaches back over its badge, and its units over its tens.
constexpr double kOneDigitOverlap = 2;
// With two digits the tens start 12 before the badge's right edge, and the units 15 before the
// right edge of the tens.
constexpr double kTwoDigitsOverlap = 12;
constexpr double kUnitsOverlap = 15;

void onEventTaskClick() {
    guide::tapped(guide::TGR_HOMEPAGE_TASK_BUTTON);
    open(routes::Tasks{});
}

void openMarches() {
    guide::tapped(guide::TGR_HOMEPAGE_ARMY_TASK_BUTTON);
    open(routes::Army{routes::Army::kMarchesTab});
}

/// For the attacks that a login finds; the warning box announces those that come later.
void updateWarnInfo() {
    if (WarnQueueManager::get().warnBox.judgeQueue())
        Feedback::get().warningToast(Language::get(texts::world::kEnemyAircraftHeadingWay));
}

// The digit becomes a child of the node before it, so its offset counts from that node, and
// clearing the badge's children takes a whole two-digit number away. The returned image lets the
// next digit hang on this one.
Handle<Node> appendDigit(const Handle<Node>& before, int digit, double overlap) {
    const auto image = before->add<Sprite>(fmt::format("vipNum{}.png", digit));
    image->setName(fmt::format("vipNum{}", digit));
    REL::toParent(H::Left, V::Middle, image, before->getWidth() - overlap);
    return image;
}

const char* imageOf(MarchStatus status) {
    if (status == MarchStatus::Outbound) return "barOfArmyAttack.png";
    return status == MarchStatus::Returning ? "barOfArmyBack.png" : "barOfQuartering.png";
}

// Works out the time already spent from the time left: with a station time of 600 and 150 left,
// 450 seconds have gone. If 300 units are collected by then and the squad can carry 1200, the
// share is 0.25 and the caption says 25. Shares up to 0.01 show as 1, so the caption does not
// start at 0.
int percentCollected(const ArmyTaskQueueItem& march) {
    if (march.remainingSec <= 0) return 100;
    const double share = collectedAfter(march, stationTime(march) - march.remainingSec) /
                         static_cast<double>(squadLoad(march.armyExpeditionAircrafts));
    // A point that yields nothing leaves no number here.
    return share > 0.01 ? static_cast<int>(share * 100) : 1;
}

}  // namespace

void HomePageLeftBar::init() {
    initUI();
    registerPublicEvent();
    taskPoll_.interval({this, &HomePageLeftBar::showTaskTag}, kTaskPollSeconds);
    updateVipTag();
    showFixAndDynamicTag();
    updateGift();
    updateWarnQueue();
    updateArmyTask();
    // A toast needs the home page to be the running scene.
    timeout({this, &updateWarnInfo}, 0);

    REL::toScreen(H::Left, V::Top, this, kColumnPlace.x, kColumnPlace.y);
    // The offset is one bar width and a gap to the left, so the content size from initUI() must
    // already stand.
    joinEntryEffect(*this, this, {-getWidth() - kEnterEffectGap, 0});
}

void HomePageLeftBar::initUI() {
    vip_ = add<BarButton>("vip", "barOfVIP.png", "barOfVIPFrame.png");
    vip_->behaviour().touchBeganSound = SoundRes::OPEN_FUNC_OF_BAR;
    vip_->onClick(this, &follow<routes::Vip>);
    vipTag_ = vip_->add<Sprite>("vipNumTag.png");
    REL::toParent(H::Left, V::Middle, vipTag_);

    task_ = addButton("task", "barOfTask.png", &onEventTaskClick);
    guide::offer(guide::TGR_HOMEPAGE_TASK_BUTTON, task_);
    activity_ = addButton("activity", "barOfActivity.png", &follow<routes::Activities>);
    gift_ = addButton("gift", "barOfGift.png", &MysteriousGiftWindow::show);
    gift_->behaviour().touchBeganSound = SoundRes::NONE;
    // Runs before the measuring below, so a draw button that is already unlocked counts towards
    // the bar's height.
    updatePartLottery();
    // The first arrange() is for its sum: V::Top is reckoned from the bar's height, which changes
    // here, so a second pass has to put the buttons in their final places.
    setContentSize({vip_->getWidth(), arrange()});
    arrange();
}

void HomePageLeftBar::registerPublicEvent() {
    SetStates& states = SetStates::get();
    listen(states.giftState, AwardCountdown::REMAIN_TIME, &HomePageLeftBar::updateGift);

    constexpr auto activityTag = &HomePageLeftBar::showFixAndDynamicTag;
    listen(AnnounceManager::get(), AnnounceManager::EVT_ANNOUNCECRC_REFRESH, activityTag);
    ActivityManager& all = ActivityManager::get();
    for (AbstractActivityInfo* info :
         std::initializer_list<AbstractActivityInfo*>{&all.signInfo, &all.openServerGiftInfo, &all.gradePackageInfo,
                                                      &all.growthPlanInfo, &all.bigWheelInfo, &all.bigWheelInfo2}) {
        listen(*info, AbstractActivityInfo::EVT_ACTIVTIY_OPENVALUE_REFRESH, activityTag);
        listen(*info, AbstractActivityInfo::EVT_ACTIVTIY_HOMEPAGE_TAG_REFRESH, activityTag);
    }

    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::vipPoint, &HomePageLeftBar::updateVipTag);
    // The level decides whether the button exists, the two free-draw events only whether it
    // carries a badge.
    constexpr auto draw = &HomePageLeftBar::updatePartLottery;
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::playerLvl, draw);
    listen(states.accessoryDrawCardState, AccessoryDrawCardState::EVT_FREETIME_ENDTIME_REFRESH, draw);
    listen(states.accessoryDrawCardState, AccessoryDrawCardState::EVT_FREETIME_OVER, draw);

    WarnBox& warnings = WarnQueueManager::get().warnBox;
    listen(warnings, WarnBox::EVT_ADD_SINGLE_QUEUE_REFRESH, &HomePageLeftBar::updateWarnQueue);
    listen(warnings, WarnBox::EVT_REMOVE_SINGLE_QUEUE_REFRESH, &HomePageLeftBar::updateWarnQueue);
    // In spite of its name, this event feeds the march button of the left column.
    listen(ArmyTaskQueueManager::get(), ArmyTaskQueueManager::EVT_HOMEPAGE_RIGHT_BAR, &HomePageLeftBar::updateArmyTask);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &HomePageLeftBar::updateAllState);
}

// Leaves the button unplaced; whoever adds one has to call arrange() afterwards.
Handle<BarButton> HomePageLeftBar::addButton(const char* name, const char* image, void (*onTap)()) {
    const auto button = add<BarButton>(name, image);
    button->behaviour().touchBeganSound = SoundRes::OPEN_FUNC_OF_BAR;
    button->onClick(this, onTap);
    return button;
}

double HomePageLeftBar::arrange() {
    double depth = 0;
    // The order of this list is the order on the screen, whenever a button was made. Empty handles
    // take no room: heights of 70, 70 and 60 give depths 0, 70 and 140, and a sum of 200.
    for (const auto& button : {vip_, task_, activity_, partLottery_, gift_, warnTag_, armyTask_}) {
        if (!button) continue;
        REL::toParent(H::Left, V::Top, button, 0, depth);
        depth += button->getHeight();
    }
    return depth;
}

void HomePageLeftBar::updateAllState() {
    updateVipTag();
    showFixAndDynamicTag();
    updateArmyTask();
    updatePartLottery();
    TaskManager::get().flushData();
    showTaskTag();
    updateWarnQueue();
    updateWarnInfo();
    updateGift();
}

void HomePageLeftBar::updateVipTag() {
    vipTag_->removeAllChildren();
    // Level 7 splits into 0 and 7 and shows one digit, level 12 into 1 and 2. The tens must stay
    // below 10, as each part names the image of a single digit.
    const auto [tens, units] = std::div(PlayerInstance::get().getVipLevel(), 10);
    if (tens == 0) {
        appendDigit(vipTag_, units, kOneDigitOverlap);
    } else {
        appendDigit(appendDigit(vipTag_, tens, kTwoDigitsOverlap), units, kUnitsOverlap);
    }
}

void HomePageLeftBar::showTaskTag() {
    const bool isDue = TaskManager::get().hasTip();
    keepWhile(isDue, taskGlow_, [this] {
        return addGlow(task_, ResLoader::get().createAnimationSpriteRandom("iconEff_blue", true), kIconGlowScale);
    });
    showPromptTag(task_, isDue, kLeftTagInset);
}

void HomePageLeftBar::showFixAndDynamicTag() {
    const bool isDue = ActivityManager::get().judgeHomePage() || AnnounceManager::get().judgeIsAnnounceInfo();
    showPromptTag(activity_, isDue, kLeftTagInset);
}

// Creates the button the first time the level is found high enough, at 10 but not at 9, and keeps
// it from then on. Below that it returns before the badge, since there is no button to carry one.
void HomePageLeftBar::updatePartLottery() {
    if (!partLottery_) {
        if (PlayerInstance::get().getPlayerLevel() < kOpenPartLottery) return;
        partLottery_ = addButton("partLottery", "homePartLottery.png", &follow<routes::AccessoryDraw>);
        arrange();
    }
    showPromptTag(partLottery_, SetStates::get().accessoryDrawCardState.judgeHomePage(), kLeftTagInset);
}

void HomePageLeftBar::updateGift() {
    const double seconds = SetStates::get().giftState.getTime();
    gift_->setCaption(countdownText(seconds));
    showPromptTag(gift_, seconds == 0, kLeftTagInset);
}

void HomePageLeftBar::updateWarnQueue() {
    keepWhile(WarnQueueManager::get().warnBox.judgeQueue(), warnTag_,
              [this] { return addButton("warnTag", "beAttack.png", &follow<routes::Warnings>); });
    // Needed after a removal as well, so that the march moves up into the gap.
    arrange();
}

void HomePageLeftBar::updateArmyTask() {
    const auto march = ArmyTaskQueueManager::get().getData();
    keepWhile(march.has_value(), armyTask_, [&] {
        const auto button = add<BarButton>("armyTask", imageOf(march->status));
        button->onClick(this, &openMarches);
        guide::offer(guide::TGR_HOMEPAGE_ARMY_TASK_BUTTON, button);
        return button;
    });
    // No restacking is needed here: the march is the last in the column, so its going leaves no
    // gap.
    if (!march) return;
    // The button may date from an earlier status, so its image is set anew.
    armyTask_->setTextures(imageOf(march->status));
    armyTask_->setCaption(march->status == MarchStatus::Stationed ? fmt::format("{}%", percentCollected(*march))
                                                                  : countdownText(march->remainingSec));
    arrange();
}

}  // namespace morvask
