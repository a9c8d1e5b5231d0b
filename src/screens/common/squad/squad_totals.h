#pragma once

#include <string>

#include "engine/widgets/layout.h"
#include "protocol/aircraft/aircraft_slot_list.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// A fight power in its short form; never less than 1.
std::string powerText(double power);

/// How a squad's power reads.
enum class PowerForm {
    /// In the short form, and never less than 1 once a squad was set.
    Short,
    /// Every digit, rounded down; an empty squad has 0.
    Whole,
};

/// A panel with what a position takes, and a squad's power, attack and HP. It starts with zeros.
class SquadTotals : public Layout {
public:
    explicit SquadTotals(PowerForm powerForm = PowerForm::Short);

    void updateCurFight(const protocol::AircraftSlotList& squad);

private:
    Handle<XMLLabel> addAttribute(std::string_view icon, const char* captionKey, double left);
    std::string formatPower(double power) const;

    PowerForm powerForm_;
    Handle<XMLLabel> uiCurFight_;
    Handle<XMLLabel> uiAttackAdd_;
    Handle<XMLLabel> uiHPAdd_;
};

}  // namespace morvask
