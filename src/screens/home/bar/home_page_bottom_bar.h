#pragma once

#include "screens/common/home_views.h"

namespace morvask {

/// The strip along the bottom: the view switch, the chat line, and the buttons of the feature windows with their red
/// dots. Its sliding in starts the home page's entry effect.
class HomePageBottomBar : public Layout {
public:
    /// Whether the row of buttons can be scrolled.
    void setMoveEable(bool able);

private:
    void init() override;
    void initButtons();
    void registerTagEvents();
    void enterEffect();
    void endOnAWholeButton();
    void settleOnWholeButtons();

    void onEventSwitchClick();
    void showActiveView(HomeView view);

    void updateContentTag();
    void updateArmyTag();
    void updateRoleAndSkillTag();
    void updateMailTag();
    void updatePartTag();

    Handle<Layout> widget_;
    /// The base or the world: where the switch leads back to from the outside area.
    HomeView lastIndex_ = HomeView::Base;
};

}  // namespace morvask
