#include "screens/common/tabbed_window.h"

#include "engine/scene/rel.h"
#include "ui/windows/common_cfg.h"

namespace morvask {

void TabbedWindow::initTabs(std::vector<Tab> tabs, int startTab) {
    tabs_ = std::move(tabs);
    pages_.resize(tabs_.size());
    if (startTab < 1 || startTab > std::ssize(tabs_)) startTab = 1;

    std::vector<SwitchButtonContainer::Tab> buttons;
    for (const Tab& tab : tabs_) buttons.push_back({tab.text, {this, &TabbedWindow::showPage}});
    switchButtonContainer_ = add<SwitchButtonContainer>();
    REL::relParent(switchButtonContainer_);
    switchButtonContainer_->initButtons(std::move(buttons), startTab);
    showPage(startTab);
}

void TabbedWindow::showPage(int tab) {
    const std::size_t selected = tab - 1;
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        if (!pages_[index]) continue;
        pages_[index]->setVisible(index == selected);
        if (index != selected && !tabs_[index].isKept) pages_[index]->removeFromParent();
    }
    if (pages_[selected]) return;

    const Handle<Node> area = switchButtonContainer_->viewLayer();
    const double margins = CommonCfg::TOP_CONTAINER_HEIGHT + CommonCfg::BOTTOM_CONTAINER_HEIGTH;
    pages_[selected] = area->addChild(tabs_[selected].makePage({area->getWidth(), area->getHeight() - margins}));
    pages_[selected]->setPosition({0, CommonCfg::BOTTOM_CONTAINER_HEIGTH});
}

}  // namespace morvask
