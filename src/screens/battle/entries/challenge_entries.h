#pragma once

#include "screens/battle/entries/abstract_enter_fight_play_command.h"
#include "screens/common/routes/battle_routes.h"

/// The entries of battles that the server fights now. Each makes the changes to the models that its reply implies.
namespace morvask {

/// A campaign battle. A win costs its energy at once, but counts as finished only when it has been shown.
class EnterChapterFightCommand final : public AbstractEnterFightPlayCommand {
public:
    explicit EnterChapterFightCommand(const routes::ChapterFight& fight)
        : AbstractEnterFightPlayCommand{FightType::FIGHT_TYPE_CHAPTER}, fight_{fight} {}

private:
    void getFightData() override;
    void giveUp() override;
    void updateData(const EndData& endData) override;
    void openChoice(Choice choice) override;

    routes::ChapterFight fight_;
};

class EnterSupplyLineFightCommand final : public AbstractEnterFightPlayCommand {
public:
    explicit EnterSupplyLineFightCommand(const routes::SupplyLineFight& fight)
        : AbstractEnterFightPlayCommand{FightType::FIGHT_TYPE_SUPPLY_LINE}, fight_{fight} {}

private:
    void getFightData() override;
    const char* failureTextKey() const override { return "ug419"; }

    routes::SupplyLineFight fight_;
};

class EnterTransportLineFightCommand final : public AbstractEnterFightPlayCommand {
public:
    explicit EnterTransportLineFightCommand(const routes::TransportLineFight& fight)
        : AbstractEnterFightPlayCommand{FightType::FIGHT_TRANSPORT_LINE}, fight_{fight} {}

private:
    void getFightData() override;
    const char* failureTextKey() const override { return "ug419"; }

    routes::TransportLineFight fight_;
};

class EnterArenaChallengeFightCommand final : public AbstractEnterFightPlayCommand {
public:
    explicit EnterArenaChallengeFightCommand(const routes::ArenaChallengeFight& fight)
        : AbstractEnterFightPlayCommand{FightType::FIGHT_TYPE_ARENA}, desPlayerId_{fight.desPlayerId} {}

private:
    void getFightData() override;

    PlayerId desPlayerId_;
};

}  // namespace morvask
