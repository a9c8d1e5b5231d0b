#pragma once

#include "game/world/army_task_queue_manager.h"
#include "screens/common/abstract_window.h"

namespace morvask {

/// A march and its squad, as they were when the window opened. It goes by the army window's name.
class ArmyInfoView : public AbstractWindow {
public:
    explicit ArmyInfoView(const ArmyTaskQueueItem& march);

private:
    void init() override;
    void addSummary();
    void addSquad();

    ArmyTaskQueueItem march_;
};

}  // namespace morvask
