/*
 * Shows one page at a time under a row of tabs. initTabs sizes the page lists to match the tabs,
 * builds the strip and shows the starting page; after that the strip's buttons call showPage.
 * tabs_, pages_ and awayPages_ share one index, which is the tab number less 1.
 */
#include "screens/common/tabbed_window.h"

#include "engine/scene/rel.h"
#include "ui/windows/common_cfg.h"

namespace morvask {

void TabbedWindow::initTabs(std::vector<Tab> tabs, int startTab, int pageOutside) {
    tabs_ = std::move(tabs);
    pages_.resize(tabs_.size());
    awayPages_.resize(tabs_.size());
    const auto isTab = [this](int tab) { return tab >= 1 && tab <= std::ssize(tabs_); };
    int shownPage = startTab;
    if (!isTab(startTab)) {
        // The strip presses no tab for a start that is not there.
        if (!isTab(pageOutside)) startTab = 1;
        // With three tabs, a start of 5 and a pageOutside of 2, the strip gets 5, which presses
        // nothing, and page 2 is shown.
        shownPage = isTab(pageOutside) ? pageOutside : 1;
    }

    std::vector<SwitchButtonContainer::Tab> buttons;
    for (const Tab& tab : tabs_) buttons.push_back({tab.text, {this, &TabbedWindow::showPage}});
    switchButtonContainer_ = add<SwitchButtonContainer>();
    REL::relParent(switchButtonContainer_);
    switchButtonContainer_->initButtons(std::move(buttons), startTab);
    showPage(shownPage);
}

// Climbs from the node itself towards the root, so a page counts as being on itself.
std::optional<int> TabbedWindow::awayTabOf(const Node& node) const {
    for (const Node* above = &node; above; above = above->getParent()) {
        for (std::size_t index = 0; index < pages_.size(); ++index) {
            if (pages_[index].get() != above) continue;
            const int tab = static_cast<int>(index) + 1;
            return tab == shownTab_ ? std::nullopt : std::optional{tab};
        }
    }
    return std::nullopt;
}

void TabbedWindow::showPage(int tab) {
    const std::size_t selected = tab - 1;
    // Asked before shownTab_ changes, so that a refusal can still go back to the tab shown before.
    if (tabs_[selected].admits && !tabs_[selected].admits()) {
        const int fallback = tabs_[selected].refusedGoesTo > 0 ? tabs_[selected].refusedGoesTo : shownTab_;
        // The strip is still in the middle of selecting the refused tab.
        if (fallback > 0 && fallback != tab) timeout({this, [this, fallback] { selectTab(fallback); }}, 0);
        return;
    }
    shownTab_ = tab;
    const Handle<Node> area = switchButtonContainer_->viewLayer();
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        if (!pages_[index] || index == selected) continue;
        if (!tabs_[index].isKept) {
            pages_[index]->removeFromParent();
        } else if (tabs_[index].leavesStage) {
            // A page already away has no parent; detaching it again would overwrite the pointer
            // that owns it.
            if (pages_[index]->getParent()) awayPages_[index] = pages_[index]->detach();
        } else {
            pages_[index]->setVisible(false);
        }
    }
    if (pages_[selected]) {
        if (awayPages_[selected]) area->addChild(std::move(awayPages_[selected]));
        pages_[selected]->setVisible(true);
        return;
    }

    // The page gets the area's height less both containers and is then raised by the lower one.
    const double margins = CommonCfg::TOP_CONTAINER_HEIGHT + CommonCfg::BOTTOM_CONTAINER_HEIGTH;
    pages_[selected] = area->addChild(tabs_[selected].makePage({area->getWidth(), area->getHeight() - margins}));
    pages_[selected]->setPosition({0, CommonCfg::BOTTOM_CONTAINER_HEIGTH});
}

}  // namespace morvask
