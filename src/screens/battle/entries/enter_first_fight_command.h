#pragma once

#include "screens/battle/entries/abstract_enter_fight_play_command.h"

namespace morvask {

/// The scripted battle of the beginners' guide. The guide speaks before and after it, and there is no result panel.
class EnterFirstFightCommand final : public AbstractEnterFightPlayCommand {
public:
    EnterFirstFightCommand() : AbstractEnterFightPlayCommand{FightType::FIGHT_TYPE_FIRST} {}

    void skip() { quitFightHandler(std::nullopt); }

private:
    void getFightData() override;
    void switchFightWindow(const std::shared_ptr<FightWindow>& window) override;
    void showEndTip(const std::optional<EndData>& endData) override;
};

}  // namespace morvask
