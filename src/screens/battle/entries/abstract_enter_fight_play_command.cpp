#include "screens/battle/entries/abstract_enter_fight_play_command.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/director.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/connection/net_manager.h"
#include "game/error_code.h"
#include "game/player/user_info_mgr.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/battle/entries/replay_entries.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/fight_window.h"
#include "screens/battle/results/fail_cvs.h"
#include "screens/battle/results/victory_cvs.h"
#include "screens/common/hangar_choice.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "services/language.h"
#include "ui/popups/mui_alter.h"
#include "ui/res/res_loader.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

void openWindowFor(FightChoice choice) {
    switch (choice) {
        case FightChoice::toReplay: return;
        case FightChoice::toParts: return open(routes::AccessorySystem{});
        case FightChoice::toUpgradeScence:
            return open(routes::Building{.location = fixedBldLocation::study,
                                         .sid = findBasePlace(fixedBldLocation::study)->sid,
                                         .tab = routes::Building::kWorkTab});
        case FightChoice::toProduceAircraft:
            return open(routes::AircraftFactory{.location = HangarChoice::hangarToOpen(),
                                                .tab = routes::AircraftFactory::kProductionTab});
        case FightChoice::toUpgradeCommand: return open(routes::PlayerInfo{.tab = routes::PlayerInfo::kProfileTab});
        case FightChoice::toUpgradeSkill: return open(routes::PlayerInfo{.tab = routes::PlayerInfo::kSkillsTab});
        case FightChoice::toFixAircraft: return open(routes::Army{.tab = routes::Army::kRepairTab});
    }
}

/// The player returns neither to the squad board that started a battle nor to the battle that a replay repeats.
bool givesWayToBattle(const Handle<AbstractFullScreenWindow>& top) {
    return top && (top->getClassName() == "ArmyWindow" || top->getClassName() == FightWindow::kClassName);
}

/// The first aircraft of the record that the aircraft table lacks, or 0.
int unknownAircraftOf(const protocol::FightInitData& record) {
    for (const protocol::BattleCamp* camp : {&record.camp1, &record.camp2}) {
        for (const protocol::BattleSlot& squad : camp->aircrafts) {
            if (!squad.empty() && !Aircraft_temp.find(squad.sid)) return squad.sid;
        }
    }
    return 0;
}

/// What of the battle's own list its first frames show: the battle waits for it.
ResList openingResList() {
    const ResList later = FightWindow::laterResList();
    ResList items = FightWindow::preResList();
    std::erase_if(items, [&](const ResItem& item) { return std::ranges::find(later, item) != later.end(); });
    return items;
}

}  // namespace

void AbstractEnterFightPlayCommand::init() {
    // All of it is released on leaving; what is still queued then is dropped.
    loaded_ = FightWindow::preResList();
    ResLoader::get().loadReses(openingResList());
    listen(NetManager::get(), NET_EXCEPTION_EVENT, &AbstractEnterFightPlayCommand::onSocketClosed);
    uiFightLoading_ = runningScene().add<FightLoading>();
    uiFightLoading_->start({this, &AbstractEnterFightPlayCommand::getFightData});
}

void AbstractEnterFightPlayCommand::fail(ReturnCode state) {
    stopWatchingSocket();
    ResLoader::get().unloadReses(loaded_);
    const Callback<AlterFlag> onClosed{this, &AbstractEnterFightPlayCommand::giveUp};
    if (const char* key = failureTextKey()) {
        MUIAlter::show({.info = fmt::format("<span size=30>{}</span>", Language::get(key)), .callback = onClosed});
    } else {
        MUIAlter_singleLine::show({.info = ErrorCode::getErrInfo(state), .callback = onClosed});
    }
}

void AbstractEnterFightPlayCommand::onSocketClosed() {
    stopWatchingSocket();
    uiFightLoading_->stop();
    ResLoader::get().unloadReses(loaded_);
    openChoice(std::nullopt);
}

void AbstractEnterFightPlayCommand::stopWatchingSocket() {
    NetManager::get().removeEventListenersOf(this);
}

void AbstractEnterFightPlayCommand::play(FightData fightData) {
    if (const int sid = unknownAircraftOf(fightData.fightInitData)) {
        // A newer server may field an aircraft that this client cannot draw nor simulate.
        logError("FightErr", "the battle record has aircraft {}, which the tables lack", sid);
        return fail(ReturnCode::UNKNOW_ERROR);
    }
    stopWatchingSocket();
    fightData_ = std::move(fightData);
    fightData_.fightInitData.fightType = fightType_;
    // The server has granted the award by now, so a silent login during the battle brings it along, and what the
    // server tells in whole meanwhile holds its part of it.
    if (fightType_ != FightType::FIGHT_TYPE_REPLAY && fightData_.endData)
        award_ = HeldAward{fightData_.endData->awardData};
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, [this] { award_.drop(); });

    const ResList aircraftRes = AttackEffectList::getAircraftReses(fightData_.fightInitData);
    loaded_.insert(loaded_.end(), aircraftRes.begin(), aircraftRes.end());
    uiFightLoading_->setMaxPercent(100);
    ResLoader& loader = ResLoader::get();
    loader.loadReses(aircraftRes);
    if (loader.getRemaining() == 0) return onLoaded();
    listen(loader, ResLoader::EVT_TYPE_LOAD_COMPLETE, &AbstractEnterFightPlayCommand::onLoaded);
}

void AbstractEnterFightPlayCommand::onLoaded() {
    ResLoader::get().removeEventListenersOf(this);
    const auto window = make<FightWindow>();
    window_ = window;
    window->simulation().init(fightData_);
    // The rest loads one item a frame once the clouds have gone, from the frame after the first that shows the battle
    // whole, so that neither the opening nor that frame waits for it.
    uiFightLoading_->stop({this, [this] {
                               timeout({this, [] { ResLoader::get().loadReses(FightWindow::laterResList()); }}, 0);
                           }});
    switchFightWindow(window);
    listen(CommonBroadcast::get(), EVENT_FIGHT_SCENE_QUIT, [this](const std::optional<EndData>& endData) {
        // When something else has closed the window, this is the end of a later battle.
        window_ ? quitFightHandler(endData) : removeFromParent();
    });
    // Once the frame that closed it is over, so that the entry does not end in the middle of what closed the window.
    listen(*window, FightWindow::EVENT_LEFT, [this] {
        timeout({this, &AbstractEnterFightPlayCommand::settleUnseen}, 0);
    });
}

void AbstractEnterFightPlayCommand::settleUnseen() {
    // Something closed the window before the battle's end, as skipping the guide closes every window. The server has
    // settled the battle with its reply, so the models take its result although the player has not seen it.
    CommonBroadcast::get().removeEventListenersOf(this);
    if (const std::optional<EndData>& endData = fightData_.endData) {
        updateData(*endData);
        award_.grant();
    }
    CommonBroadcast::get().dispatchEvent(EVENT_FIGHT_COMPLETE, fightType_);
    ResLoader::get().unloadReses(loaded_);
    openChoice(std::nullopt);
}

void AbstractEnterFightPlayCommand::switchFightWindow(const std::shared_ptr<FightWindow>& window) {
    window->simulation().start();
    if (givesWayToBattle(WindowManager::getCurrentWindow())) return WindowManager::switchTo(window);
    WindowManager::push(window);
}

void AbstractEnterFightPlayCommand::quitFightHandler(const std::optional<EndData>& endData) {
    CommonBroadcast::get().removeEventListenersOf(this);
    if (window_) window_->removeEventListenersOf(this);
    if (endData) updateData(*endData);
    showEndTip(endData);
}

void AbstractEnterFightPlayCommand::showEndTip(const std::optional<EndData>& endData) {
    if (!endData) return quitFightWindow();
    FightResult result{fightType_, fightData_.fightInitData.originalFightType, *endData, std::exchange(award_, {})};
    const Callback<FightChoice> onChosen{this, [this](FightChoice choice) { choice_ = choice; }};
    MUIAlter_custom::show({.info = endData->isWinner ? NodePtr{make<VictoryCvs>(std::move(result), onChosen)}
                                                     : make<FailCvs>(std::move(result), onChosen),
                           .callback = {this, &AbstractEnterFightPlayCommand::quitFightWindow}});
}

void AbstractEnterFightPlayCommand::quitFightWindow() {
    if (choice_ == FightChoice::toReplay) {
        // The window and the resources stay until the replay takes them over.
        runningScene().add<EnterReplayFightCommand>(fightData_);
        return removeFromParent();
    }
    CommonBroadcast::get().dispatchEvent(EVENT_FIGHT_COMPLETE, fightType_);
    if (window_) window_->close();
    ResLoader::get().unloadReses(loaded_);
    openChoice(choice_);
}

void AbstractEnterFightPlayCommand::openChoice(Choice choice) {
    if (uiFightLoading_) uiFightLoading_->stop();
    if (choice) openWindowFor(*choice);
    removeFromParent();
}

}  // namespace morvask
