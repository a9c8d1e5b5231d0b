#pragma once

#include "game/buildings/buildings_info_mgr.h"
#include "ui/buttons/button.h"

namespace morvask {

/// Every build queue is busy: offers to speed up the order that ends first, or to buy another queue.
class BuildQueuePopWindow : public Layout {
public:
    /// Some order must be running. `onQueueFree` runs when a speed-up has freed a queue or found it free; a purchase
    /// does not call it.
    static void show(Callback<> onQueueFree);

    explicit BuildQueuePopWindow(Callback<> onQueueFree);

private:
    void init() override;
    void addSpeedUpOffer();
    void addQueueOffer();
    void update(const BuildQueueItem& order);
    void speedUp();
    void buyQueue();

    Callback<> onQueueFree_;
    BuildQueueItem order_;
    std::int64_t shownPrice_ = 0;
    Handle<Button> speedUpButton_;
    Handle<XMLLabel> priceLine_;
};

}  // namespace morvask
