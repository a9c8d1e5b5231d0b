/*
 * Runs the fold-out column: a main button at slot 0, and icons that slide between it and their own
 * slots below. icons() is the single list of what exists, and its order gives the slots whenever
 * the column opens or gains an icon. Changes in the queues rewrite all the captions through
 * updateTexts(), while a building level or a reset goes through updateAllState(), which may add
 * icons first. The idle reminders are polled on a timer.
 */
#include "screens/home/bar/home_page_right_bar.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/research/technologies_info_mgr.h"
#include "game/states/set_states.h"
#include "screens/common/hangar_choice.h"
#include "screens/common/home_open_window_manager.h"
#include "screens/common/routes/warehouse_routes.h"
#include "screens/home/bar/queue_summary.h"
#include "ui/effect_sprites.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

constexpr double kHeight = 500;
constexpr double kIconDistance = 72;
constexpr double kMoveSeconds = 0.3;
// Marks the slides, so that a new one can stop the one still running and leave other actions
// alone.
constexpr int kMoveTag = 11;
constexpr double kSmoothPollSeconds = 0.5;

void openResearch() {
    HomeOpenWindowManager::openBuilding(fixedBldLocation::study, {}, HomeOpenWindowManager::kWorkTab);
}

void openProduction() {
    HomeOpenWindowManager::openBuilding(HangarChoice::hangarToOpen(), {}, HomeOpenWindowManager::kWorkTab);
}

}  // namespace

void HomePageRightBar::init() {
    // The order of 1 keeps it in front of the icons, which gather behind it when the column folds.
    mainBtn_ = addChild(make<ImageView>("barOfPopDown.png"), 1);
    mainBtn_->setName("mainBtn");
    BaseButton::extend(mainBtn_).touchBeganSound = SoundRes::SND_LIST_SCALE_IN_OUT;
    mainBtn_->onClick(this, [this] { isOpen_ ? onHideEvent() : onShowEvent(); });
    setContentSize({mainBtn_->getWidth(), kHeight});
    // Must be placed before any icon, because slotPlace() counts from this position.
    REL::toParent(H::Left, V::Top, mainBtn_);

    resourceBuff_ = addIcon("resourceBuff", "barOfResource.png", &follow<routes::Warehouse>);
    battleBuff_ =
        addIcon("battleBuff", "homeBattleBuff.png", [] { open(routes::Warehouse{routes::Warehouse::kBuffsTab}); });
    bld_.icon = addIcon("bld", "barOfBldList.png", [] { open(routes::Warehouse{routes::Warehouse::kBuildingsTab}); });
    addUnlockedIcons();
    registerPublicEvent();
    updateTexts();
    smoothPoll_.interval({this, &HomePageRightBar::updateSmoothRemind}, kSmoothPollSeconds);
    onShowEvent();

    REL::toScreen(H::Right, V::Top, this, kColumnPlace.x, kColumnPlace.y);
    joinEntryEffect(*this, this, {getWidth() + kEnterEffectGap, 0});
}

void HomePageRightBar::registerPublicEvent() {
    const auto redrawOn = [this](EventDispatcher& source, const auto&... events) {
        (listen(source, events, &HomePageRightBar::updateTexts), ...);
    };
    using Buffs = BuffQueueInfoMgr;
    redrawOn(Buffs::get(), Buffs::EVT_TYPE_BUFF_REFRESH, Buffs::EVT_TYPE_BUFF_FINISH);
    using Research = TechnologiesInfoMgr;
    redrawOn(Research::get(), Research::EVT_TYPE_START_STUDY, Research::EVT_TYPE_CANCEL_STUDY,
             Research::EVT_TYPE_STUDY_COMPLETE, Research::EVT_TYPE_UPDATE_REMAINING_TIME);
    using Production = AircraftProduceQueueMgr;
    redrawOn(Production::get(), Production::EVT_TYPE_AIRCRAFTFACTORY_REFRESH,
             Production::EVT_TYPE_AIRCRAFTFACTORY_PRODUCE_REFRESH);
    using Buildings = BuildingsInfoMgr;
    redrawOn(Buildings::get(), Buildings::EVT_TYPE_START_LEVEL_UP, Buildings::EVT_TYPE_LEVEL_UP_COMPLETE,
             Buildings::EVT_TYPE_UPDATE_REMAINING_TIME);
    // These two change how many places the queues have.
    redrawOn(PlayerInstance::get(), PlayerInstance::noticeMessage::vipPoint);
    redrawOn(SetStates::get().buildQueueNumState, BuildQueueNumState::EVT_BUY_BUILD_QUEUE_REFRESH);

    // A building level can unlock an icon, so this leads to more than new captions.
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::buildingLvl, &HomePageRightBar::updateAllState);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &HomePageRightBar::updateAllState);
}

Handle<BarButton> HomePageRightBar::addIcon(const char* name, const char* image, void (*onTap)()) {
    const auto icon = add<BarButton>(name, image);
    icon->onClick(this, onTap);
    return icon;
}

// Tests for an empty handle as well as for the building, so repeated calls do not add an icon
// twice.
bool HomePageRightBar::addUnlockedIcons() {
    const bool isTechDue = !tech_.icon && PlayerInstance::get().getBuildingLvl(fixedBldLocation::study) > 0;
    const bool isPlaneDue = !plane_.icon && QueueSummary::builtHangars() > 0;
    // Slots 1 and 2 belong to the buffs. Production takes slot 4 behind research, or 3 without it.
    // The place is set at once, so that in an open column a new icon does not slide in from
    // elsewhere.
    constexpr int kTechSlot = 3;
    if (isTechDue) {
        tech_.icon = addIcon("tech", "barOfTechList.png", &openResearch);
        tech_.icon->setPosition(slotPlace(kTechSlot));
    }
    if (isPlaneDue) {
        plane_.icon = addIcon("plane", "barOfProducePlane.png", &openProduction);
        plane_.icon->setPosition(slotPlace(tech_.icon ? kTechSlot + 1 : kTechSlot));
    }
    return isTechDue || isPlaneDue;
}

std::vector<Handle<BarButton>> HomePageRightBar::icons() const {
    // Building stays last: it moves from slot 3 to 5 as research and production join.
    std::vector all{resourceBuff_, battleBuff_, tech_.icon, plane_.icon, bld_.icon};
    std::erase_if(all, [](const auto& icon) { return !icon; });
    return all;
}

Vec2 HomePageRightBar::slotPlace(int slot) const {
    // Slots go down from the main button in steps of 72, so slot 2 lies 144 below it.
    return mainBtn_->getPosition() - Vec2{0, slot * kIconDistance};
}

void HomePageRightBar::onShowEvent() {
    isOpen_ = true;
    mainBtn_->loadTexture("barOfPopUp.png");
    // Folding leaves the icons invisible, so they are shown again and restarted from slot 0.
    // spreadIcons() then stops a fold still under way, whose last step would hide them.
    for (const auto& icon : icons()) {
        icon->setVisible(true);
        icon->setPosition(slotPlace(0));
    }
    spreadIcons();
}

void HomePageRightBar::onHideEvent() {
    isOpen_ = false;
    mainBtn_->loadTexture("barOfPopDown.png");
    for (const auto& icon : icons()) {
        icon->stopActionsByTag(kMoveTag);
        icon->runAction(act::moveTo(kMoveSeconds, slotPlace(0)).then(act::hide()), kMoveTag);
        awaitActionsOf(icon);
    }
}

void HomePageRightBar::spreadIcons() {
    int slot = 0;
    for (const auto& icon : icons()) {
        icon->stopActionsByTag(kMoveTag);
        icon->runAction(act::moveTo(kMoveSeconds, slotPlace(++slot), Ease::BackOut), kMoveTag);
        awaitActionsOf(icon);
    }
}

void HomePageRightBar::updateAllState() {
    // A new icon opens a folded column to be seen, while an open one only makes room. Without a
    // new icon the fold stays as it is.
    if (addUnlockedIcons()) isOpen_ ? spreadIcons() : onShowEvent();
    updateTexts();
}

void HomePageRightBar::updateTexts() {
    resourceBuff_->setCaption(QueueSummary::resourceBuffs());
    battleBuff_->setCaption(QueueSummary::battleBuffs());
    if (tech_.icon) tech_.icon->setCaption(QueueSummary::research());
    if (plane_.icon) plane_.icon->setCaption(QueueSummary::production());
    bld_.icon->setCaption(QueueSummary::building());
}

void HomePageRightBar::updateSmoothRemind() {
    const auto remind = [](Shortcut& shortcut, std::uint32_t switchedOff, bool isIdle) {
        if (!shortcut.icon) return;
        const bool isWanted = !SetStates::get().setCommonState.getClosedValue(switchedOff);
        // An icon gets its effect only while its queue is idle, the reminder is not switched off
        // and the icon is visible. Visibility changes with the fold, so the poll drops the effect
        // once a closed column's icons are hidden.
        keepWhile(isWanted && isIdle && shortcut.icon->isVisible(), shortcut.smoothEffect,
                  [&] { return Effects::addEffect(shortcut.icon, Effects::Kind::Smooth); });
    };
    remind(tech_, SetCommonState::CLOSE_SCIENCE_FAST, QueueSummary::isResearchIdle());
    remind(plane_, SetCommonState::CLOSE_PRODUCE_FAST, QueueSummary::isProductionIdle());
    remind(bld_, SetCommonState::CLOSE_BUILD_FAST, QueueSummary::isBuildingIdle());
}

}  // namespace morvask
