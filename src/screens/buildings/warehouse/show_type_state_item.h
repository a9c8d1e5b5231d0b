#pragma once

#include "rules/props/prop_table.h"
#include "screens/common/list_items.h"

namespace morvask {

/// The look that the city has on the world map: its item lengthens it, and a second button changes it.
class ShowTypeStateItem : public ListItem3 {
private:
    void init() override;
    void refresh();
    void showStandardLook();
    void showSkin(const PropRow& prop);
    void showCountdown(const std::optional<std::string>& timeLeft);

    Handle<Button> replaceButton_;
    Handle<XMLLabel> countdown_;
    Handle<Node> buffWatch_;
};

}  // namespace morvask
