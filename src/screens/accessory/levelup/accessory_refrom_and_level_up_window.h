#pragma once

#include "protocol/accessory/accessory_messages.h"
#include "screens/common/tabbed_window.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// One accessory, to level up (tab 1) or to reform (tab 2).
class AccessoryRefromAndLevelUpWindow : public TabbedWindow {
public:
    static constexpr int kLevelUpTab = 1;
    static constexpr int kReformTab = 2;

    AccessoryRefromAndLevelUpWindow(int tab, int id)
        : TabbedWindow{"AccessoryRefromAndLevelUpWindow"}, tag_{tab}, id_{id} {}

private:
    void init() override;

    int tag_;
    int id_;
};

/// The lines that both tabs show of the accessory: its name, levels and bonuses, with what the next step adds.
class AccessoryStatsBlock : public Layout {
public:
    enum class Step { Level, Reform };
    static constexpr Size kSize{616, 330};

    AccessoryStatsBlock(int id, Step step) : Layout{kSize}, id_{id}, step_{step} {}

    void refreshData();

private:
    void init() override;

    int id_;
    Step step_;
    Handle<XMLLabel> reLevel_;
    Handle<XMLLabel> level_;
    Handle<XMLLabel> mainBonus_;
    Handle<XMLLabel> secondBonus_;
    Handle<XMLLabel> rate_;
    Handle<XMLLabel> hitOrDodge_;
};

/// A level-up for gold or for accessory parts. The server decides whether it takes; the price goes either way.
class LevelUpView : public Layout {
public:
    LevelUpView(Size size, int id) : Layout{size}, id_{id} {}

    void refreshData();

private:
    void init() override;
    void choose(protocol::LevelUpType type);
    void levelUp();

    int id_;
    protocol::LevelUpType levelUpType_ = protocol::LevelUpType::Gold;
    Handle<AccessoryStatsBlock> stats_;
    Handle<Node> button_;
    Handle<XMLLabel> goldNeed_;
    Handle<XMLLabel> itemNeed_;
    Handle<Node> itemIcon_;
    Handle<Node> goldBox_;
    Handle<Node> itemBox_;
    Handle<Node> goldTick_;
    Handle<Node> itemTick_;
};

/// A reform, paid with blueprints of the accessory's own kind.
class ReformView : public Layout {
public:
    ReformView(Size size, int id) : Layout{size}, id_{id} {}

    void refreshData();

private:
    void init() override;
    void reform();

    int id_;
    Handle<AccessoryStatsBlock> stats_;
    Handle<Node> button_;
    Handle<XMLLabel> need_;
};

}  // namespace morvask
