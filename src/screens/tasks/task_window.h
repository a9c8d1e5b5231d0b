#pragma once

#include "screens/common/tabbed_window.h"

namespace morvask {

/// The main tasks on tab 1 and the daily tasks on tab 2, whose tab carries a mark while a daily list wants attention.
class TaskWindow : public TabbedWindow {
public:
    /// On the game's window background, the picture that the tab strip's pages stand on too: without it the row of
    /// its two tabs would stand on black beside them.
    explicit TaskWindow(int tab = 1) : TabbedWindow{"TaskWindow", 1}, menuTag_{tab} {}

private:
    void init() override;
    void updateDailyTip();

    int menuTag_;
};

}  // namespace morvask
