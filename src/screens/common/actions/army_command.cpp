/*
 * Sends the player's marches, squads, formations and repairs to the server through `perform`,
 * which runs the success callback once the models are up to date. Repairs first pass
 * `checkRepair`, which looks at the damage and the purse and shows a pop-up instead of letting a
 * hopeless request out. Actions that end in a toast call `finish` first and show the toast after
 * it.
 */
#include "screens/common/actions/army_command.h"

#include <algorithm>

#include "base/scheduler.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/aircraft/aircraft_requests.h"
#include "game/formation/formation_requests.h"
#include "game/player/player_instance.h"
#include "game/world/world_requests.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/aircraft/repair_prices.h"
#include "screens/common/actions/checks.h"
#include "screens/common/actions/perform.h"
#include "screens/common/popups/army_pops.h"
#include "screens/common/texts/common_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"

namespace morvask::Command {

namespace {

/// Whether some of these kinds are damaged and one of those can be paid for; says why not.
bool checkRepair(std::vector<int> sids, bool useDiamonds) {
    const protocol::RepairAircrafts& repair = AircraftManager::get().aircraftBox.getRepair();
    const PlayerInstance& player = PlayerInstance::get();
    // What is left after this are the kinds with something to repair, so an empty list below means
    // no damage and not a lack of money.
    std::erase_if(sids, [&](int sid) { return repairSingleAirGems2(repair, sid) <= 0; });
    // Each kind is priced alone and never summed. With 50 diamonds and two damaged kinds at 80 and
    // 30, the second passes and the request may go. A price equal to what the player holds passes
    // too.
    const auto isAffordable = [&](int sid) {
        return useDiamonds ? repairSingleAirGems(repair, sid) <= player.getDiamond()
                           : static_cast<double>(repairSingleAirMoney(repair, sid)) <= player.getGold();
    };
    if (std::ranges::any_of(sids, isAffordable)) return true;
    // `any_of` is false for an empty list, so the undamaged case also arrives here and has to be
    // told apart before money is blamed.
    if (sids.empty()) {
        MUIPop::NotReapairAircraft();
    } else if (useDiamonds) {
        MUIPop::DiamondIsNotEnough();
    } else {
        MUIPop::MoneyIsNotEnough();
    }
    return false;
}

}  // namespace

void sendArmy(const MarchTargetInfo& target, bool isAttackOnly, const AircraftSlotList& squad, Callback<> finish) {
    // Only the cell is copied into the callback. `target` is the caller's reference and may be
    // gone by the time the reply comes.
    perform(SendArmyCommand{target, isAttackOnly, squad}, [finish, cell = target.cell()] {
        finish();
        announceMarch(cell);
    });
}

void announceMarch(MapCell target) {
    // Unowned: it captures only the cell.
    nextFrame(
        Callback<>::unowned([target] { MUIPop::toast(Language::get(texts::common::kSquadWay, target.x, target.y)); }));
}

void withDrawArmy(std::int64_t marchId, Callback<> finish) {
    perform(WithdrawCommand{marchId}, finish);
}

void speedCollect(std::int64_t price, std::int64_t marchId) {
    // The price serves this check alone; the request carries just the march.
    if (checkDiamonds(price)) perform(SpeedCollectCommand{marchId});
}

void setDefence(const AircraftSlotList& squad, Callback<> finish) {
    perform(SetDefenceCommand{{squad}}, finish);
}

void setFormation(int index, const AircraftSlotList& squad, Callback<> finish) {
    perform(SetFormationCommand{{index, squad}}, finish);
}

void setDefalutFormation(int index, Callback<> finish) {
    perform(SetDefalutFormationCommand{{index}}, finish);
}

void repairAllAircraft(bool useDiamonds, Callback<> finish) {
    // The whole aircraft table goes in, damaged or not, because `checkRepair` drops the rest. The
    // list is used for the check only: the request names no kinds, just whether diamonds pay.
    std::vector<int> everyKind;
    for (const AircraftRow& aircraft : Aircraft_temp) everyKind.push_back(aircraft.id);
    if (!checkRepair(std::move(everyKind), useDiamonds)) return;
    perform(RepairAllArmyCommand{{useDiamonds}}, [finish] {
        finish();
        MUIPop::toast(Language::get(texts::common::kRepairsComplete));
    });
}

void repairSingleAircraft(int sid, bool useDiamonds, Callback<> finish) {
    if (!checkRepair({sid}, useDiamonds)) return;
    // Captures by copy, as the reply may outlive this call; the name is looked up when the toast
    // is made.
    perform(RepairSingleArmyCommand{{sid, useDiamonds}}, [=] {
        finish();
        MUIPop::toast(Language::get(texts::common::kRepaired, Language::get(Aircraft_temp.at(sid).name)));
    });
}

}  // namespace morvask::Command
