#pragma once

#include <optional>

#include "screens/common/abstract_window.h"
#include "screens/store/vip_progress.h"

namespace morvask {

class ListView;

/// The player's VIP level and progress, and what every level gives; it leads on to the store.
class VIPWindow : public AbstractWindow {
public:
    static constexpr const char* kClassName = "VIPWindow";

    VIPWindow() : AbstractWindow{kClassName, 1} {}

private:
    void init() override;
};

/// The header with the level and its progress, over the list of levels.
class VIPView : public Layout {
public:
    explicit VIPView(Size size) : Layout{size} {}

    void refreshVipData();

private:
    void init() override;
    void initTop();
    void initBottom();
    void toStore();

    std::optional<VipProgress> progress_;
    Handle<ListView> listView_;
};

/// One level's privileges. The top levels stay locked to a player below `kTopLevelsShownFrom`.
class VIPItem : public Layout {
public:
    static constexpr int kFirstHiddenLevel = 11;
    static constexpr int kTopLevelsShownFrom = 10;

    VIPItem(double width, int level) : width_{width}, level_{level} {}

    /// The level's privileges, one a line: those the level has, in a fixed order.
    static std::string getHtml(int level);

private:
    void init() override;
    void initVip();

    double width_;
    int level_;
};

}  // namespace morvask
