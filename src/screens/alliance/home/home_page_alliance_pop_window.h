#pragma once

#include "engine/widgets/layout.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"

namespace morvask {

/// The home page's offer of an alliance: the one-time award for joining, what members gain, and the ways to the
/// alliance list and to founding one.
class HomePageAlliancePopWindow : public Layout {
public:
    static constexpr Size kSize{630, 790};
    /// The command centre level from which alliances open.
    static constexpr int kCentreLevel = 5;

    HomePageAlliancePopWindow() : Layout{kSize} {}

    /// Shows the offer on the running scene.
    static void show();

    void setMUIAlter2(const Handle<AbstractAlter>& alter) { alter_ = alter; }
    void refreshData();

private:
    void init() override;
    void claim();
    void openAlliance(int tab);
    void hide();

    Handle<AbstractAlter> alter_;
    Handle<Button> claim_;
    Handle<Button> join_;
    Handle<Button> create_;
};

}  // namespace morvask
