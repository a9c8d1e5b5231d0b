#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// The content of the pop-up that switches between the city looks whose buffs are running.
class ChangeShowTypeWindow : public Layout {
private:
    void init() override;
    void addSkin(int showType);
    void choose(int showType);
    void showChoice();
    void replace();

    int chooseShowType_ = 0;
    Handle<Node> choiceFrame_;
};

}  // namespace morvask
