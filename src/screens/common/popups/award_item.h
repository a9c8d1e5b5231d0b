#pragma once

#include "engine/widgets/layout.h"
#include "game/award/award_data_decoder.h"

namespace morvask {

class XMLLabel;

/// The square tile of one reward. A tap says what it is.
class AwardItem : public Layout {
public:
    struct Options {
        AwardItemData awardData;
        /// Of the 100-pixel icon.
        double sizeScale = 1;
        /// With a level, a badge says that it multiplies the reward `vipTimes`, 2 or 3.
        std::optional<int> vipLevel;
        int vipTimes = 2;
        /// The kind of glow; 0 for none.
        int effType = 0;
    };

    explicit AwardItem(Options options);

    /// Its pop-up then leaves the amount out.
    void setSpecial() { isSpecial_ = true; }
    /// The glow, of which there is at most one.
    void addAnimation();
    void removeAnimation();

    Handle<Node> back;
    Handle<XMLLabel> count;

private:
    void addVipBadge(int level);
    void showInfo();

    Options options_;
    bool isSpecial_ = false;
    Handle<Node> glow_;
};

}  // namespace morvask
