#pragma once

#include <array>

#include "engine/nodes/sprite.h"
#include "screens/common/list_items.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// One stage: its aircraft, name and stars, its rules and the attack that opens the army window.
class SupplyLineItem : public ListItem4 {
public:
    explicit SupplyLineItem(int sid) : sid_{sid} {}

    void refreshStar();
    void refreshIsAttack();
    void refreshLockIcon();
    void resetPoint();

private:
    void init() override;
    bool isOpen() const;
    void attack();

    int sid_;
    std::array<Handle<Sprite>, 3> stars_;
    Handle<Node> lock_;
};

/// The stages of the supply line, what is left to fight today and the reset for diamonds.
class SupplyLineView : public Layout {
public:
    using Layout::Layout;

    void resetPointNum();
    void resetRemainNum();
    void resetPoint();

private:
    void init() override;
    void cleanUp() override;
    void initTop();
    void initCenter();
    void initBottom();
    void reset();
    void confirmReset();

    Handle<XMLLabel> pointNum_;
    Handle<XMLLabel> remainNum_;
    /// While a reset that was paid for is on its way.
    bool isResetting_ = false;
};

}  // namespace morvask
