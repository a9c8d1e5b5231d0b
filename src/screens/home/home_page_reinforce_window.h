#pragma once

#include "screens/home/timed_award_view.h"

namespace morvask {

/// The squadron that joins a new commander once, at a time that the server sets.
class HomePageReinforceWindow : public TimedAwardView {
public:
    static void show();

    HomePageReinforceWindow();

private:
    void init() override;
    void check() override;
    void claim() override;
    void showTimeLeft(double seconds) override;
};

}  // namespace morvask
