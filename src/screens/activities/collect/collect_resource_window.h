#pragma once

#include "game/activities/dynamic_activities.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class Button;
class MUIListTree;
class RootNode;
class XMLLabel;

/// The four goals of one resource, shown while its row is open.
class CollectResoucreOpenItem : public Layout {
public:
    enum class State { Locked, Claimable, Claimed };
    static constexpr Size kSize{622, 480};
    static constexpr double kLineHeight = 120;

    CollectResoucreOpenItem(CollectResourceInfo& info, ResourceId kind) : Layout{kSize}, info_{info}, kind_{kind} {}

    /// Tiers count from 0, top to bottom.
    State state(int tier) const { return states_.at(static_cast<std::size_t>(tier)); }
    Handle<Button> button(int tier) const { return buttons_.at(static_cast<std::size_t>(tier)); }

    void refreshData();

private:
    void init() override;
    void claim(int tier);
    void showRewardInfoWindow(const protocol::AwardData& award, const std::string& tierText) const;

    CollectResourceInfo& info_;
    ResourceId kind_;
    std::array<State, 4> states_{};
    std::array<Handle<Button>, 4> buttons_;
    std::array<Handle<Node>, 4> amounts_;
    std::array<Handle<Node>, 4> checks_;
};

/// One resource's row: how many of its goals have been claimed. A tap opens or closes its goals.
class CollectResoucreListItem : public Layout {
public:
    static constexpr Size kSize{622, 140};
    /// The open tag, which the toggle's picture follows.
    static constexpr int kClosedTag = 1;
    static constexpr int kOpenTag = 2;

    CollectResoucreListItem(CollectResourceInfo& info, ResourceId kind, Handle<RootNode> node)
        : Layout{kSize}, info_{info}, kind_{kind}, node_{std::move(node)} {}

    Handle<Button> toggle() const { return toggle_; }
    Handle<RootNode> node() const { return node_; }
    int openTag() const { return openTag_; }

    void refreshData();

private:
    void init() override;
    void tapped();
    void OpenLogic();

    CollectResourceInfo& info_;
    ResourceId kind_;
    Handle<RootNode> node_;
    Handle<XMLLabel> label_;
    Handle<Button> toggle_;
    int openTag_ = kClosedTag;
};

/// What the player has gathered of each resource while the activity runs, with a reward for each goal.
class CollectResouceWindow : public AbstractWindow {
public:
    explicit CollectResouceWindow(CollectResourceInfo& info) : AbstractWindow{"CollectResouceWindow", 1}, info_{info} {}

    CollectResourceInfo& info() const { return info_; }
    Handle<MUIListTree> list() const { return list_; }

private:
    void init() override;
    void closeSelf();

    CollectResourceInfo& info_;
    Handle<MUIListTree> list_;
};

}  // namespace morvask
