/*
 * Carries the player's building, research, item and production actions from a screen to the
 * server. Where an action has something to check, it does so first and ends there if the check
 * fails, with a pop-up or silently; otherwise it sends its request through `perform`, which calls
 * `finish` or shows the refusal. Running orders are looked up in the managers at the moment of the
 * call, so one that ended while a window stood open is noticed. A price given by the caller is
 * compared with the diamonds held and not put in the request.
 */
#include "screens/common/actions/building_command.h"
#include "screens/common/actions/production_command.h"
#include "screens/common/actions/prop_command.h"
#include "screens/common/actions/research_command.h"

#include "game/buildings/building_requests.h"
#include "game/buildings/buildings_texts.h"
#include "game/city/building_diamond_calculation.h"
#include "game/player/player_instance.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/production/production_requests.h"
#include "game/props/prop_requests.h"
#include "game/props/props_info_mgr.h"
#include "game/research/research_requests.h"
#include "game/states/set_states.h"
#include "screens/common/actions/checks.h"
#include "screens/common/actions/perform.h"
#include "screens/common/popups/buildings_pops.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/texts/buildings_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"

namespace morvask::BuildingCommand {

namespace {

// Null when the building has no running order. Callers must test for that before using the result,
// and they take it as a reason to do nothing.
const BuildQueueItem* orderOf(const BuildingInfo& building) {
    return BuildingsInfoMgr::get().getItem(building.id);
}

// The counterpart of `orderOf` for production, where the order's id is enough for the request and
// the item itself is not needed.
bool isProducing(std::int64_t orderId) {
    return AircraftProduceQueueMgr::get().getItem(orderId) != nullptr;
}

std::string nameOf(PropSid sid) {
    return Language::get(Prop_temp.at(sid).prop);
}

}  // namespace

void constructBuildingNoDiamond(const BuildingInfo& building, Callback<> finish) {
    perform(ConstructCommand{building.sid, building.location, false}, finish);
}

void constructBuildingHasDiamond(const BuildingInfo& building, std::int64_t price, Callback<> finish) {
    // The last argument is what separates this from the version without diamonds. The server
    // learns that diamonds may be used, but not which price the player was shown.
    if (checkDiamonds(price)) perform(ConstructCommand{building.sid, building.location, true}, finish);
}

void UpGradeNoDiamond(const BuildingInfo& building, Callback<> finish) {
    perform(UpgradeCommand{building, false}, finish);
}

void UpGradeHasDiamond(const BuildingInfo& building, std::int64_t price, Callback<> finish) {
    if (checkDiamonds(price)) perform(UpgradeCommand{building, true}, finish);
}

void ImmediateFinish(const BuildingInfo& building) {
    if (!checkDiamonds(BuildingDiamondCalculation::FreeTimeGetImmediateFinishDiamond(building))) return;
    // `building` is copied as it was before the upgrade, so the level is read from PlayerInstance,
    // which the reply has already updated. For a building going from 4 to 5 the toast says 5,
    // where the copy would still say 4.
    perform(UpgradeImmediatelyCommand{building}, [building] {
        MUIPop::toast(Language::get(texts::buildings::kReachedLv, BuildingsInfoMgr::get().getBuildName(building.id),
                                    PlayerInstance::get().getBuildingLvl(building.location)));
    });
}

void CancleUpGradeLogic(const BuildingInfo& building, Callback<> finish) {
    if (const auto* order = orderOf(building)) perform(CancleUpgradeCommand{*order}, finish);
}

void SpeedUpGradeLogic(const BuildingInfo& building) {
    const auto* order = orderOf(building);
    // The null test has to stand first: it guards `remainingSec()` and also keeps the store from
    // being offered for an order that has ended.
    if (order && checkDiamonds(BuildingDiamondCalculation::FreeTimeGetSpeedFinishDiamond(order->remainingSec())))
        perform(SpeedUpgradeCommand{*order});
}

void SpeedUpGradeFreeLogic(const BuildingInfo& building) {
    // The same request as the paid speed-up, without the diamond check, so a player with no
    // diamonds can still use the free time.
    if (const auto* order = orderOf(building)) perform(SpeedUpgradeCommand{*order});
}

void BuyBuildQueue(Callback<> finish) {
    // The cost is read from the state at the time of the call, so a caller has no price to pass or
    // keep up to date.
    if (checkDiamonds(SetStates::get().buildQueueNumState.getCost())) perform(BuyBuildingQueueCommand{}, finish);
}

void ScienceUpGradeNoDiamond(int sid, Callback<> finish) {
    perform(LevelUpTechnologyCommand{sid, false}, finish);
}

void ScienceUpGradeHasDiamond(int sid, std::int64_t price, Callback<> finish) {
    if (checkDiamonds(price)) perform(LevelUpTechnologyCommand{sid, true}, finish);
}

void ScienceCancleUpGradeLogic(int sid, Callback<> finish) {
    // Research orders are found by the technology's sid, not by an order id. With none running,
    // the call ends without a message.
    if (const auto* order = TechnologiesInfoMgr::get().getItem(sid))
        perform(CancelLevelUpTechnologyCommand{*order}, finish);
}

void ScienceSpeedUpGradeLogic(int sid, Callback<> finish) {
    if (const auto* order = TechnologiesInfoMgr::get().getItem(sid))
        perform(ClearTechnologyTimeCammand{*order}, finish);
}

void UseProp(PropSid sid, Callback<> finish) {
    // With none held, the pop-up takes the place of the request and `finish` does not run.
    if (PropsInfoMgr::get().getPlayerPropByID(sid) <= 0) return MUIPop::PropNumNotEnough();
    // `finish` runs before the toast, so the message comes after whatever `finish` does to the
    // window. The item's name is looked up only then, from the copied sid.
    perform(UsePropCommand{sid}, [=] {
        finish();
        MUIPop::toast(Language::get(texts::buildings::kUsed, nameOf(sid)));
    });
}

void BuyAndUseProp(PropSid sid, Callback<> finish) {
    // Checks the table's price for a single item. The request carries only the sid, with no count
    // and no price.
    if (!checkDiamonds(Prop_temp.at(sid).price)) return;
    perform(UseAndBuyPropCommand{sid}, [=] {
        finish();
        MUIPop::BuyAndUsePropSuccess(nameOf(sid));
    });
}

void BuyProp(PropSid sid, Callback<> finish) {
    if (!checkDiamonds(Prop_temp.at(sid).price)) return;
    perform(BuyPropCommand{sid}, [=] {
        finish();
        MUIPop::BuyPropSuccess(nameOf(sid));
    });
}

void NomalRecruitCommand(int sid, BuildingId buildingId, int count, RecruitType type, Callback<> finish) {
    // Tested before the type, so a refit with a count of 0 gets the same pop-up as a new build.
    if (count <= 0) return MUIPop::ResourceNotEnough();
    // Refit is the only type with a request of its own; any other value goes on to the recruit
    // request.
    if (type == RecruitType::Refit) return perform(RefitCommand{sid, buildingId, count}, finish);
    perform(RecruitCommand{sid, buildingId, count}, finish);
}

void SpeedNomalRecruitCommand(std::int64_t orderId, std::int64_t price, Callback<> finish) {
    // The order is looked up before the price, so a player short of diamonds is not sent to the
    // store for production that has already ended.
    if (isProducing(orderId) && checkDiamonds(price)) perform(SpeedRecruitCommand{orderId}, finish);
}

void CancleNomalRecruitCommand(std::int64_t orderId, Callback<> finish) {
    if (isProducing(orderId)) perform(CancleRecruitCommand{orderId}, finish);
}

void GemsNomalRecruitCommand(int sid, BuildingId buildingId, int count, std::int64_t price, Callback<> finish,
                             Handle<Node> oneClickView) {
    // The test is that of `checkDiamonds`, written out because the store pop-up needs a callback
    // here. A price of 100 with exactly 100 diamonds goes through.
    if (price <= PlayerInstance::get().getDiamond()) return perform(GemsRecruitCommand{sid, buildingId, count}, finish);
    // Unowned: the view is held by a handle.
    MUIPop::MUIToReCharge(Callback<>::unowned([oneClickView] {
        // The handle is empty when the caller gave no view, and the view may have gone while the
        // pop-up stood, so it is tested before use.
        if (oneClickView) AbstractAlter::hideAround(*oneClickView);
    }));
}

}  // namespace morvask::BuildingCommand
