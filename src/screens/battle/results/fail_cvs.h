#pragma once

#include "screens/battle/results/fight_result_panel.h"

namespace morvask {

/// The panel of a lost battle, with shortcuts to the windows that make the player stronger.
class FailCvs final : public FightResultPanel {
public:
    FailCvs(FightResult result, Callback<FightChoice> onChosen)
        : FightResultPanel{std::move(result), std::move(onChosen)} {}

private:
    void init() override;
    void addShortcuts();
};

}  // namespace morvask
