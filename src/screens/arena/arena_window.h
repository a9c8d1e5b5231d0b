#pragma once

#include "screens/common/tabbed_window.h"

namespace morvask {

/// The arena ladder: challenge, squad and ranking. The challenge and ranking tabs need the arena's base information,
/// which the server gives only once the player has saved a squad; until then the window keeps to the squad tab.
class ArenaWindow : public TabbedWindow {
public:
    /// On the game's window background, as the tab strip's pages are: without it the row of tabs would stand on black
    /// at its right end.
    explicit ArenaWindow(int defaultShowSubViewIndex = 1)
        : TabbedWindow{"ArenaWindow", 1}, defaultShowSubViewIndex_{defaultShowSubViewIndex} {}

private:
    void init() override;
    void onEnter() override;
    void onExit() override;

    /// Shows the toast and refuses while there is no base information.
    static bool admitsWithBaseInfo();
    void switchViewHandler(int index);
    /// A new login has emptied the arena's model.
    void reloadBaseInfo();

    int defaultShowSubViewIndex_;
};

}  // namespace morvask
