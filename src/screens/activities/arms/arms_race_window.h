#pragma once

#include "game/activities/dynamic_activities.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class Button;
class XMLLabel;

/// One tier of the arms race: so many aircraft of a kind produced earn aircraft of another.
class ArmsRaceItem : public Layout {
public:
    enum class State { Locked = 1, Claimed = 2, Claimable = 3 };

    ArmsRaceItem(ArmsRaceInfo& info, int index) : info_{info}, index_{index} {}

    State state() const { return state_; }
    Handle<Button> button() const { return button_; }
    Handle<XMLLabel> count() const { return count_; }

    void refreshData();

private:
    void init() override;
    void claim();
    void claimed(const protocol::AwardData& award);

    ArmsRaceInfo& info_;
    int index_;
    State state_ = State::Locked;
    Handle<Button> button_;
    Handle<Node> check_;
    Handle<Node> shine_;
    Handle<XMLLabel> count_;
};

/// The arms race's tiers, which count the aircraft produced while the window stands, and a way to the hangars.
class ArmsRaceWindow : public AbstractWindow {
public:
    explicit ArmsRaceWindow(ArmsRaceInfo& info) : AbstractWindow{"ArmsRaceWindow", 1}, info_{info} {}

    ArmsRaceInfo& info() const { return info_; }

private:
    void init() override;
    /// Takes what has just been produced, once, and adds it to every tier of that kind.
    void takeProduced(bool discard);
    void produce();
    void closeSelf();

    ArmsRaceInfo& info_;
    std::vector<Handle<ArmsRaceItem>> rows_;
};

}  // namespace morvask
