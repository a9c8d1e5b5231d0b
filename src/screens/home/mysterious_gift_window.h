#pragma once

#include "screens/home/timed_award_view.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// The gift that comes back on a timer.
class MysteriousGiftWindow : public TimedAwardView {
public:
    static void show();

    MysteriousGiftWindow();

private:
    void init() override;
    void check() override;
    void claim() override;
    void showTimeLeft(double seconds) override;

    Handle<XMLLabel> countdown_;
};

}  // namespace morvask
