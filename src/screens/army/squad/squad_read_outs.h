#pragma once

#include <string>

#include "engine/widgets/layout.h"
#include "protocol/aircraft/aircraft_slot_list.h"
#include "rules/world/march_rules.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// A fight power in its short form; never less than 1.
std::string powerText(double power);

/// A panel with what a position takes, and a squad's power, attack and HP. It starts with zeros.
class SquadTotals : public Layout {
public:
    SquadTotals();

    void updateCurFight(const protocol::AircraftSlotList& squad);

private:
    Handle<XMLLabel> addAttribute(std::string_view icon, const char* captionKey, double left);

    Handle<XMLLabel> uiCurFight_;
    Handle<XMLLabel> uiAttackAdd_;
    Handle<XMLLabel> uiHPAdd_;
};

/// A panel with a march's target, its time, and what its squad can carry.
class MarchFacts : public Layout {
public:
    explicit MarchFacts(MapCell target);

    /// From where the city is now, at the player's present speed.
    void updateMarchTime();
    void updateLoad(const protocol::AircraftSlotList& squad);

private:
    MapCell target_;
    Handle<XMLLabel> uiMarchTime_;
    Handle<XMLLabel> uiBattleLoad_;
};

}  // namespace morvask
