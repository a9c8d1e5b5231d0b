#pragma once

#include "ui/popups/communication_waiting_mask.h"

namespace morvask {

/// Offers the day's award for sharing the game. Only the publisher's build can share; elsewhere the button does
/// nothing.
class FaceBookSharePopWindow : public Layout {
public:
    static void show();

private:
    void init() override;
    void cleanUp() override;
    void addReward();
    void share();
    void stopWaiting();
    void shared();
    void shareFailed();

    Handle<CommunicationWaitingMask> waitingMask_;
    ActionId noAnswer_{};
};

}  // namespace morvask
