#pragma once

#include "base/scheduler.h"
#include "screens/home/bar/bar_parts.h"

namespace morvask {

/// The column of shortcuts at the left edge: VIP, tasks, activities, the accessory draw and the gift, and below them,
/// while there are any, incoming attacks and the player's own march. It places itself on the screen.
class HomePageLeftBar : public Layout {
public:
    HomePageLeftBar() { setName("leftBar"); }

private:
    void init() override;
    void initUI();
    void registerPublicEvent();
    Handle<BarButton> addButton(const char* name, const char* image, void (*onTap)());
    /// Stacks the buttons that exist from the top down, and gives their height. Late ones may hang below the bar.
    double arrange();

    void updateAllState();
    void updateVipTag();
    void showTaskTag();
    void showFixAndDynamicTag();
    void updatePartLottery();
    void updateGift();
    void updateWarnQueue();
    void updateArmyTask();

    Handle<BarButton> vip_;
    Handle<BarButton> task_;
    Handle<BarButton> activity_;
    Handle<BarButton> partLottery_;
    Handle<BarButton> gift_;
    Handle<BarButton> warnTag_;
    Handle<BarButton> armyTask_;
    Handle<Node> vipTag_;
    Handle<Node> taskGlow_;
    /// Tasks have no event for their badge.
    Timer taskPoll_;
};

}  // namespace morvask
