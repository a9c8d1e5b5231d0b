#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// An attempt at the next command level, for a command book or, without one, for diamonds; the lucky meter shows
/// how near the server's guarantee is. It stays open after an attempt, for another.
class PromoteCommandWindow : public Layout {
public:
    /// In a borderless pop-up that a touch anywhere closes; while the guide runs, only its buttons do.
    static void show();

private:
    void init() override;
    void onEnter() override;

    void updateLucky();
    void updateBooks();
    void updateMax();
    void updateCurrent();
    void updateUpgradeBtn();

    void onEventNormalBtnClick();
    void sendDominanceUpgradeCommand();

    Handle<Layout> view_;
};

}  // namespace morvask
