#pragma once

#include <memory>

#include "screens/army/army_purpose.h"
#include "screens/common/squad/team_set_view.h"
#include "ui/buttons/button.h"

namespace morvask {

class MarchFacts;

/// The army window's squad tab: the board, its read-outs, and the buttons that fill it and send it.
class ArmyTeamSetView : public TeamSetView {
public:
    /// `closeWindow` runs when a march has left.
    ArmyTeamSetView(Size size, const ArmyPurpose& info, Callback<> closeWindow)
        : TeamSetView{size, {}}, info_{info}, closeWindow_{std::move(closeWindow)} {}

private:
    void init() override;
    void onEnter() override;
    void initMarchFacts();
    void initDefenceButtons();
    void initSendingButtons();
    void initStayButton();
    Handle<Button> addButton(const char* name, const char* textKey, ButtonType type, double centreX);
    void addMaxFightButton(ButtonType type, double centreX);
    void followModels();

    /// Starts over, with the squad that the purpose suggests.
    void updateAllState();
    void updateTotals();
    void updateCurFight() override;
    protocol::AircraftSlotList initialSquad() const;
    protocol::AircraftSlotList strongestSquad() const;

    void useDefaultFormation();
    void setIsAttackOnly(bool isAttackOnly);
    void uiFightButtonTouchHandler();

    ArmyPurpose info_;
    Callback<> closeWindow_;
    /// Whether a march comes home after its fight, or stays to collect.
    bool isAttackOnly_ = false;

    /// Both for a march only.
    Handle<MarchFacts> uiMarchFacts_;
    Handle<Button> uiPlayerOrNpc_;
};

}  // namespace morvask
