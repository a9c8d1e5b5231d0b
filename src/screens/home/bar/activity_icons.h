#pragma once

#include "screens/home/bar/bar_parts.h"

namespace morvask {

/// Keeps the top bar's activity panel filled with the offers that are open: the reinforcement, and the awards for
/// joining an alliance, for sharing and for the day's medals. The icons close up to the right.
class ActivityIcons : public Owner {
public:
    explicit ActivityIcons(Handle<Node> panel);

private:
    void update();
    Handle<Button> addOffer(const char* slot, std::shared_ptr<Button> icon, void (*onTap)(), double glowScale);
    void closeUp();

    Handle<Node> panel_;
    Handle<BarButton> reinforce_;
    Handle<Button> joinAlliance_;
    Handle<Button> fackBookShare_;
    Handle<Button> rewardMedal_;
};

}  // namespace morvask
