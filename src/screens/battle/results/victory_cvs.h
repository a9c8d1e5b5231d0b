#pragma once

#include "screens/battle/results/fight_result_panel.h"

namespace morvask {

/// The panel of a won battle: its stars, its awards, and the way to the repair page when aircraft wait there.
class VictoryCvs final : public FightResultPanel {
public:
    VictoryCvs(FightResult result, Callback<FightChoice> onChosen)
        : FightResultPanel{std::move(result), std::move(onChosen)} {}

private:
    void init() override;
    /// Only this way of leaving is followed by the news of a level-up.
    void close() override;
    Handle<Node> addAwardList();
    void lightEmblem();
    void addStars();
    void addRepairLine(const Handle<Node>& separator);
    bool bringsStars() const;
};

}  // namespace morvask
