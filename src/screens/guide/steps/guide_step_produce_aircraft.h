#pragma once

#include "base/scheduler.h"
#include "engine/widgets/scroll_view.h"
#include "screens/common/guide/abstract_guide_step.h"

namespace morvask {

/// Leads into the first hangar, has one order of the first aircraft placed and finished at once with diamonds, and
/// closes the hangar. Saves the next position when an order leaves the queue.
class GuideStep_produceAircraft : public AbstractGuideStep {
public:
    void start() override;
    void skip() override;

private:
    void guide2AircraftFactory1();
    void guideExpendProduceItem1();
    void guideProduceAircraft();
    void guideIncrProduceAircaft();
    void guideCostDiamondIncr();
    void guideCloseWindow();

    void listenToQueue();
    void aircraftProduceCompleteHandler();
    void unlockList();

    Timer nextStepDelay;
    Handle<ScrollView> aircraftProduceList;
    /// Whether the order has left the queue.
    bool isOrderDone_ = false;
};

}  // namespace morvask
