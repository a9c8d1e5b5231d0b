#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "screens/common/abstract_window.h"
#include "ui/tabs/switch_button_container.h"

namespace morvask {

/// A standard window with a row of tabs, counted from 1. A tab's page is made when it is first selected; from then on
/// it is only hidden and shown, so it keeps its state, its listeners and its timers. A page may instead leave the stage
/// while its tab is away: it keeps its state, and its enter and exit hooks run at every visit.
///
///     initTabs({{Language::get("uc26"), pageOf<Resources>()}, {Language::get("uc27"), pageOf<Queue>(location)}}, tab);
class TabbedWindow : public AbstractWindow {
public:
    explicit TabbedWindow(std::string className, const WindowBack& back = 1)
        : AbstractWindow{std::move(className), back} {}

    /// As a tap on the tab does.
    void selectTab(int tab) { switchButtonContainer_->switchButtonByIndex(tab); }
    /// The tab whose page holds the node while another tab is on show; none for a node on the page on show or on no
    /// page.
    std::optional<int> awayTabOf(const Node& node) const;
    Handle<AbstractSwitchButton> tabButton(int tab) const { return switchButtonContainer_->getButton(tab); }

protected:
    /// Gets the size of the area under the tabs.
    using PageMaker = std::function<NodePtr(Size)>;

    struct Tab {
        std::string text;
        PageMaker makePage;
        /// Otherwise the page is made anew for each visit.
        bool isKept = true;
        /// A kept page that leaves the stage while its tab is away, instead of being hidden.
        bool leavesStage = false;
        /// Asked before the tab is shown. A refused tab changes nothing, and a frame later the strip selects
        /// `refusedGoesTo`, or the tab shown before when that is 0.
        std::function<bool()> admits;
        int refusedGoesTo = 0;
    };

    /// Makes a `T{size, args...}`.
    template <class T, class... Args>
    static PageMaker pageOf(Args... args) {
        return [=](Size size) { return make<T>(size, args...); };
    }

    /// The start tab's page is made at once. A start tab that is not there means the first; or, given
    /// `pageOutside`, no tab is pressed and that tab's page is shown.
    void initTabs(std::vector<Tab> tabs, int startTab = 1, int pageOutside = 0);
    Handle<SwitchButtonContainer> switchButtonContainer() const { return switchButtonContainer_; }

private:
    void showPage(int tab);

    Handle<SwitchButtonContainer> switchButtonContainer_;
    std::vector<Tab> tabs_;
    int shownTab_ = 0;
    std::vector<Handle<Node>> pages_;
    /// The pages that left the stage, held until their tab comes back.
    std::vector<NodePtr> awayPages_;
};

}  // namespace morvask
