#pragma once

#include <array>

#include "engine/nodes/sprite.h"
#include "rules/accessory/accessory_info.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/xml_label.h"

namespace morvask {

namespace warehouse {

/// A cell of the warehouse grid: a free accessory with its reform level and level, or nothing.
class AccessoryItem : public Layout {
public:
    static constexpr Size kSize{120, 120};

    AccessoryItem() : Layout{kSize} {}

    void setAccessoryInfo(int id);
    void setNoAccessoryInfo();
    void refreshData();
    int shownId() const { return id_; }

private:
    void init() override;
    void tapped();

    int id_ = 0;
    Handle<ImageView> icon_;
    Handle<Sprite> reformBadge_;
    Handle<XMLLabel> reformText_;
    Handle<Sprite> levelBadge_;
    Handle<XMLLabel> levelText_;
};

}  // namespace warehouse

/// The free accessories, highest kind first, in a grid of 48 cells; and the batch decomposition.
class AccessoryView : public Layout {
public:
    static constexpr int kCells = 48;

    using Layout::Layout;

    void refreshData();

private:
    void init() override;

    std::array<Handle<warehouse::AccessoryItem>, kCells> accessoryItems_;
};

/// The warehouse tab: the accessories, the blueprints and the fragment exchange.
class WarhouseView : public Layout {
public:
    static constexpr int kAccessoriesTab = 1;
    static constexpr int kBlueprintsTab = 2;
    static constexpr int kExchangeTab = 3;

    explicit WarhouseView(Size size, int startTab = kAccessoriesTab) : Layout{size}, startTab_{startTab} {}

    /// As a tap on the blueprints' tab.
    void showBlueprints() { twoMenuContainer_->switchButtonByIndex(kBlueprintsTab); }
    Handle<SwitchButtonContainer> twoMenuContainer() const { return twoMenuContainer_; }

private:
    void init() override;
    void showView(int tab);

    int startTab_;
    Handle<SwitchButtonContainer> twoMenuContainer_;
    std::array<Handle<Node>, 3> views_;
};

}  // namespace morvask
