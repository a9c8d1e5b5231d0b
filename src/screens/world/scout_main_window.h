#pragma once

#include "engine/widgets/list_view.h"
#include "game/world/scout_report.h"
#include "screens/common/abstract_window.h"

namespace morvask {

/// What a scout has seen: the target, its resources and its defenders.
class ScoutMainWindow : public AbstractWindow {
public:
    explicit ScoutMainWindow(ScoutReport report) : AbstractWindow{"ScoutMainWindow", 1}, report_{std::move(report)} {}

private:
    void init() override;
    Node& addSection(const char* titleKey, double height);
    void addTargetSection();
    void addResourceSection();
    void addPlunderSection();
    void addTroopSection();
    void reAttack();
    void deleteReport();

    ScoutReport report_;
    Handle<ListView> list_;
};

}  // namespace morvask
