#pragma once

#include <functional>
#include <vector>

#include "screens/common/abstract_window.h"
#include "ui/tabs/switch_button_container.h"

namespace morvask {

/// A standard window with a row of tabs, counted from 1. A tab's page is made when it is first selected; from then on
/// it is only hidden and shown, so it keeps its state, its listeners and its timers.
///
///     initTabs({{Language::get("uc26"), pageOf<Resources>()}, {Language::get("uc27"), pageOf<Queue>(location)}}, tab);
class TabbedWindow : public AbstractWindow {
public:
    explicit TabbedWindow(std::string className, const WindowBack& back = 1)
        : AbstractWindow{std::move(className), back} {}

    /// As a tap on the tab does.
    void selectTab(int tab) { switchButtonContainer_->switchButtonByIndex(tab); }

protected:
    /// Gets the size of the area under the tabs.
    using PageMaker = std::function<NodePtr(Size)>;

    struct Tab {
        std::string text;
        PageMaker makePage;
        /// Otherwise the page is made anew for each visit.
        bool isKept = true;
    };

    /// Makes a `T{size, args...}`.
    template <class T, class... Args>
    static PageMaker pageOf(Args... args) {
        return [=](Size size) { return make<T>(size, args...); };
    }

    /// The start tab's page is made at once. A start tab that is not there means the first.
    void initTabs(std::vector<Tab> tabs, int startTab = 1);
    Handle<SwitchButtonContainer> switchButtonContainer() const { return switchButtonContainer_; }

private:
    void showPage(int tab);

    Handle<SwitchButtonContainer> switchButtonContainer_;
    std::vector<Tab> tabs_;
    std::vector<Handle<Node>> pages_;
};

}  // namespace morvask
