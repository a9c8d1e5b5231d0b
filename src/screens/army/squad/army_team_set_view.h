#pragma once

#include <memory>

#include "engine/widgets/layout.h"
#include "screens/army/army_purpose.h"
#include "screens/army/squad/aircraft_pool.h"
#include "ui/buttons/button.h"

namespace morvask {

class ArmyFormSet;
class MarchFacts;
class SquadTotals;

/// The army window's squad tab: the board, its read-outs, and the buttons that fill it and send it.
class ArmyTeamSetView : public Layout {
public:
    /// `closeWindow` runs when a march has left.
    ArmyTeamSetView(Size size, const ArmyPurpose& info, Callback<> closeWindow)
        : Layout{size}, info_{info}, closeWindow_{std::move(closeWindow)} {}

    protocol::AircraftSlotList getTeam() const;

private:
    void init() override;
    void onEnter() override;
    void initBoard();
    void initDefenceButtons();
    void initSendingButtons();
    void initStayButton();
    Handle<Button> addButton(const char* name, const char* textKey, ButtonType type, double centreX);
    void addMaxFightButton(ButtonType type, double centreX);
    void followModels();

    /// Starts over, with the squad that the purpose suggests.
    void updateAllState();
    void updateTotals();
    void updateCurFight();
    protocol::AircraftSlotList initialSquad() const;
    protocol::AircraftSlotList strongestSquad() const;

    void useDefaultFormation();
    void setIsAttackOnly(bool isAttackOnly);
    void uiFightButtonTouchHandler();

    ArmyPurpose info_;
    Callback<> closeWindow_;
    /// Shared with the board and its picker.
    std::shared_ptr<AircraftPool> aircraftInfos_ = std::make_shared<AircraftPool>();
    /// Whether a march comes home after its fight, or stays to collect.
    bool isAttackOnly_ = false;

    Handle<ArmyFormSet> uiFormSet_;
    Handle<SquadTotals> uiTotals_;
    /// Both for a march only.
    Handle<MarchFacts> uiMarchFacts_;
    Handle<Button> uiPlayerOrNpc_;
};

}  // namespace morvask
