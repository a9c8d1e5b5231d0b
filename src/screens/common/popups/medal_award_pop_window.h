#pragma once

#include "engine/widgets/layout.h"
#include "protocol/award/award_data.h"

namespace morvask {

/// The player's military rank and what it earns today, with the button that claims it.
class MedalAwardPopWindow : public Layout {
public:
    /// Asks the server for the day's award, then shows it.
    static void show();

    explicit MedalAwardPopWindow(const protocol::AwardData& award);

private:
    void addRank(double bottom);
    void claim();
};

}  // namespace morvask
