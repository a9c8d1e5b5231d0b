// ArmyTaskQueueManager: what depends on who the player is.

#include "game/alliance/alliance_manager.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/feedback.h"
#include "game/player/user_info.h"
#include "game/player/vip_manager.h"
#include "game/research/technologies_info_mgr.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/world_texts.h"
#include "rules/world/march_rules.h"
#include "services/language.h"

namespace morvask {
namespace {

// Returns false so that a check can show its refusal and give its result in one statement.
bool refuse(std::string_view textKey) {
    Feedback::get().alert({.text = Language::get(textKey)});
    return false;
}

bool refuseOverLimit(int limit) {
    const int vipLevel = UserInfo::get().vipLevel;
    Feedback::get().vipTips({Language::get(texts::world::kAllVipMarchesOut, vipLevel),
                             Language::get(texts::world::kMarchesOnceVip, vipLevel, limit),
                             Language::get(texts::world::kRaiseVipLevelSend)});
    return false;
}

bool isAlly(const MarchTargetInfo& target) {
    // The id must be positive first: two players without an alliance could otherwise match on the
    // same empty id and pass for allies.
    return target.allianceId.number() > 0 && target.allianceId == AllianceManager::get().myAlliance().id;
}

void askAboutAlly(Callback<> onConfirmed) {
    // Unowned: it holds only the caller's callback, which checks its own owner.
    const auto onClosed = Callback<bool>::unowned([onConfirmed](bool isConfirmed) {
        // Cancelling calls nothing, so the caller learns only of a consent.
        if (isConfirmed) onConfirmed();
    });
    Feedback::get().alert(
        {.text = Language::get(texts::world::kAttackOwnAlliance), .onClosed = onClosed, .hasCancelButton = true});
}

}  // namespace

bool ArmyTaskQueueManager::selfIsQueue() const {
    // Goes by the sender, so a march in the list that started from someone else does not count.
    return std::ranges::any_of(queueInfos_,
                               [](const auto& entry) { return entry.second.sourceId == UserInfo::get().id; });
}

std::optional<bool> ArmyTaskQueueManager::judgeIsAttackInWorld(const MarchTargetInfo& target,
                                                               Callback<> onConfirmed) const {
    if (!target.isPlayer()) {
        const int limit = VipManager::getVipbattleQueueCount();
        // Every march in the list counts, whatever its status: with a limit of 3, a fourth is
        // refused while three are held.
        if (std::ssize(queueInfos_) >= limit) return refuseOverLimit(limit);
        if (hasNpcBattle(target)) return refuse("uc450");
        return true;
    }
    // The refusals come before the question about an ally, so the player is not asked to confirm
    // an attack that would then be turned down.
    if (target.isProtection) return refuse("uc211");
    if (hasPlayerBattle(target)) return refuse("uc450");
    if (!isAlly(target)) return true;
    askAboutAlly(std::move(onConfirmed));
    // Not a refusal: a refusal is an optional that holds false. Callers must check that there is a
    // value before they read it.
    return std::nullopt;
}

double ArmyTaskQueueManager::computeBattleTime(MapCell from, MapCell to) {
    // Research, buff and VIP level are read at the time of the call, so the result is good for a
    // march sent now and should be computed again after any of them changes.
    return marchTime(from, to,
                     {TechnologiesInfoMgr::get().getTechLevel(researchSid::kMarchSpeed),
                      BuffQueueInfoMgr::get().checkActive(buffSid::kMarchSpeed), VipManager::getVipMarchSpeed()});
}

}  // namespace morvask
