#pragma once

#include "game/world/army_task_queue_manager.h"
#include "screens/common/list_items.h"

namespace morvask {

class PriceTag;

/// One march: where it stands, and the buttons that speed it up, recall it and show its squad. The row removes itself
/// when the march is home.
class ArmyTaskItem : public ListItem4 {
public:
    explicit ArmyTaskItem(const ArmyTaskQueueItem& march) : march_{march} {}

private:
    enum class Phase { Outbound, Arrived, Collecting, Full, Returning };

    void init() override;
    void initButtons();
    void followMarch();
    Phase firstPhase() const;

    void show(Phase phase);
    double percentOf(Phase phase) const;
    std::string barTextOf(Phase phase) const;
    void moveBar(Phase phase);

    void speedUp();
    void askToRecall();
    void recall();

    /// As of its last event.
    ArmyTaskQueueItem march_;
    Handle<XMLLabel> barText_;
    Handle<PriceTag> price_;
    Handle<Button> recallButton_;
};

}  // namespace morvask
