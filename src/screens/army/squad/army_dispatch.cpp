/*
 * Takes a sortie through its checks and then, by its tag, opens a fight screen or sends a march. A
 * check that fails ends the dispatch with a message or an offer, and the player has to send again.
 * Marches pass further tests of their own, and they alone use isAttackOnly and onMarched.
 */
#include "screens/army/squad/army_dispatch.h"

#include "game/buffs/buff_queue_info_mgr.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "game/player/profile_requests.h"
#include "game/player/vip_manager.h"
#include "game/states/daily_states.h"
#include "game/supply/supply_line_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "rules/props/prop_table.h"
#include "screens/army/army_texts.h"
#include "screens/common/actions/army_command.h"
#include "screens/common/actions/checks.h"
#include "screens/common/guide/army_guide.h"
#include "screens/common/popups/army_pops.h"
#include "screens/common/popups/vip_tips_info.h"
#include "screens/common/routes/battle_routes.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"

namespace morvask {
namespace {

// Runs once the player has agreed, so the diamonds are checked then and not when the offer was
// made. Success and failure are both told by a toast when the command is done.
void buyEnergy(int price) {
    if (!checkDiamonds(price)) return;
    // Unowned: it captures nothing.
    exec(BuyEnergyCommand{}, BuyEnergyCommand::Done::unowned([](ReturnCode state) {
             MUIPop::toast(state == ReturnCode::SUCCESS ? Language::get(texts::army::kEnergyPurchased)
                                                        : ErrorCode::getErrInfo(state));
         }));
}

// With a limit of 5, a count of 4 still leads to the offer, while 5 leads to the VIP tips and no
// sale.
void pointNotEnough() {
    const DailyStates& today = DailyStates::get();
    const int limit = VipManager::getVipPoint();
    if (today.getPointCount() >= limit) return VipTipsInfo::show({"uc317", "uc318", "uc319"}, limit);
    const int price = today.buyPointCostGems();
    // Unowned: only the price is captured.
    MUIPop::MUIImmediate(Language::get(texts::army::kSpendBuyEnergy, price),
                         Callback<>::unowned([price] { buyEnergy(price); }));
}

// A supply line goes without energy when judgeEnergyIsCostBySid is true for its id; every other
// purpose needs it.
bool needsEnergy(const ArmyPurpose& purpose) {
    return purpose.tag != ArmyTag::SupplyLine || !SupplyLineManager::get().judgeEnergyIsCostBySid(purpose.id);
}

/// The guide makes up a march of its own; the server hears nothing of it.
void pretendMarch(const Sortie& sortie) {
    guide::report(guide::EVT_ATTACK_GUIDE_WORLD_MAP_RES_LOC);
    // Called here directly, because no sendArmy command exists to run it.
    sortie.onMarched();
    Command::announceMarch(sortie.purpose.target.cell());
}

void march(const Sortie& sortie) {
    // Comes before the shield and repeat tests, so neither can hold up the guide's march.
    if (guide::isRunning()) return pretendMarch(sortie);

    const MarchTargetInfo& target = sortie.purpose.target;
    // Unowned: the sortie is a copy, and its callback checks its own owner.
    const auto send = Callback<>::unowned(
        [sortie] { Command::sendArmy(sortie.purpose.target, sortie.isAttackOnly, sortie.squad, sortie.onMarched); });
    const ArmyTaskQueueManager& marches = ArmyTaskQueueManager::get();
    // Only a player target raises the shield question, and then send runs from the answer instead
    // of at once.
    if (target.isPlayer() && BuffQueueInfoMgr::get().checkActive(buffSid::kShield)) {
        MUIPop::MUIImmediate(Language::get(texts::army::kAttackingAnotherCommanderEnds), send);
    } else if (target.isPlayer() ? marches.hasPlayerBattle(target) : marches.hasNpcBattle(target)) {
        MUIPop::NotSendArmyAgain();
    } else {
        send();
    }
}

}  // namespace

void dispatchSquad(const Sortie& sortie) {
    const ArmyPurpose& purpose = sortie.purpose;
    // Tested before energy, so nobody is offered energy for a squad that has no aircraft.
    if (sortie.squad.isEmpty()) return MUIPop::message(Language::get(texts::army::kPutAircraftSquadFirst));
    // One point is enough to pass, and nothing is deducted here.
    if (needsEnergy(purpose) && PlayerInstance::get().getPlayerEnergy() <= 0) return pointNotEnough();

    switch (purpose.tag) {
        case ArmyTag::Battle: return open(routes::ChapterFight{purpose.id, sortie.squad});
        case ArmyTag::March: return march(sortie);
        case ArmyTag::TransportLine: return open(routes::TransportLineFight{purpose.id, sortie.squad});
        case ArmyTag::SupplyLine: return open(routes::SupplyLineFight{purpose.id, sortie.squad});
        // There is nothing to send for a defence squad, so the case ends without a message.
        case ArmyTag::Defence: return;
    }
}

}  // namespace morvask
