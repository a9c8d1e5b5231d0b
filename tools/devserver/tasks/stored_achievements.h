#pragma once

#include "devserver/player/player.h"
#include "rules/campaign/campaign_progress.h"
#include "rules/tasks/task_progress.h"

namespace morvask::devserver {

/// What the stored player has done, as the main tasks' conditions ask it.
class StoredAchievements final : public tasks::Achievements {
public:
    explicit StoredAchievements(const Player& player) : player_{player} {}
    /// It keeps the player it reads, so a player made for the call alone would be gone before the first question.
    explicit StoredAchievements(const Player&& player) = delete;

private:
    bool isBattleFinished(int battleSid) const override {
        return campaign::isBattleFinished(player_.record().battlesInfo, battleSid);
    }
    int maxAttackedNpcLevel() const override { return player_.city().npcMaxLvl; }
    const BuildingInfos& buildings() const override { return player_.buildings(); }
    std::int64_t idleAircraft(int sid) const override { return player_.city().aircraftBox.idle.of(sid); }
    double output(ResourceId resource) const override {
        const auto id = static_cast<int>(resource);
        return player_.rules().output(resource, player_.hasBuff(id), player_.city().chapterBuffs.levelOf(id));
    }

    const Player& player_;
};

}  // namespace morvask::devserver
