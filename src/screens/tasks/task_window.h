#pragma once

#include "screens/common/tabbed_window.h"

namespace morvask {

/// The main tasks on tab 1 and the daily tasks on tab 2, whose tab carries a mark while a daily list wants attention.
class TaskWindow : public TabbedWindow {
public:
    /// The tab strip's page is its only background.
    explicit TaskWindow(int tab = 1) : TabbedWindow{"TaskWindow", 0}, menuTag_{tab} {}

private:
    void init() override;
    void updateDailyTip();

    int menuTag_;
};

}  // namespace morvask
