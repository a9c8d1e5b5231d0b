#pragma once

#include "protocol/battle/fight_init_data.h"
#include "screens/battle/shaking_node.h"
#include "screens/common/aircraft_model.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// The plate beside a squadron: its tier and how many aircraft it has left.
class FormLocCountBox : public Node {
public:
    FormLocCountBox(Camp camp, int tier, int count);

    /// A new number swells for a moment.
    void setCount(int count);

private:
    Handle<XMLLabel> uiCount_;
};

// The squad board has a FormLoc of its own.
namespace battle {

/// One squadron on its battle position. It sways, unless a hit shakes it.
class FormLoc : public ShakingNode {
public:
    FormLoc(Camp camp, int loc, const protocol::BattleSlot& squad);

    void setCount(int count) { uiCount_->setCount(count); }
    void act_die();
    AircraftModel& getAircaftModel() const { return *uiAircraft_; }

private:
    void sway();

    Handle<AircraftModel> uiAircraft_;
    Handle<FormLocCountBox> uiCount_;
    /// How far from its place the sway turns next; negative while it moves down and left.
    int turnAt_;
};

}  // namespace battle

/// The squadrons of one camp, in screen coordinates.
class FormLocsLayer : public Node {
public:
    void createFormLocs(Camp camp, const protocol::BattleCamp& campData);

    /// Empty for a position without a living squadron.
    Handle<battle::FormLoc> getFormLoc(int loc) const { return uiFormLocs_.at(loc); }
    /// At 0 the squadron blows up.
    void updateCount(int loc, int count);

private:
    std::array<Handle<battle::FormLoc>, kBattlePositions> uiFormLocs_;
};

}  // namespace morvask
