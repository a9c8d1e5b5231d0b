/*
 * Runs the course that the timed pop-ups share: start wires the button and the countdown, then
 * shows a known award or calls the subclass's check, while later time changes pass through
 * updateCountdown.
 */
#include "screens/home/timed_award_view.h"

#include "engine/scene/rel.h"
#include "game/award/award_data_decoder.h"
#include "screens/common/popups/award_views.h"
#include "ui/popups/abstract_alter.h"

namespace morvask {

void TimedAwardView::start(Handle<Node> awardArea, Handle<Widget> claimButton) {
    awardArea_ = std::move(awardArea);
    claimButton_ = std::move(claimButton);
    claimButton_->onClick(this, [this] {
        AbstractAlter::hideAround(*this);
        claim();
    });
    listen(state_, AwardCountdown::REMAIN_TIME, &TimedAwardView::updateCountdown);
    // The listener hears only of later changes, so the present time is shown by hand.
    updateCountdown();
    if (!showAward()) check();
}

bool TimedAwardView::showAward() {
    if (!state_.getGift()) return false;
    using namespace AwardDataDecoder;
    // Each success adds a row, so start calls check only when its own attempt found no gift.
    const auto row = awardArea_->addChild(award2LayoutContainer(awardResolve(*state_.getGift())));
    // Only shrinks: in an area 480 wide a row of 600 gets 0.8, and one of 300 stays at 1.
    row->setScale(awardArea_->getWidth() / std::max(awardArea_->getWidth(), row->getWidth()));
    REL::toParent(H::Center, V::Middle, row);
    return true;
}

void TimedAwardView::updateCountdown() {
    const double seconds = state_.getTime();
    claimButton_->setEnabled(seconds == 0);
    claimButton_->setIsGray(seconds > 0);
    showTimeLeft(seconds);
}

}  // namespace morvask
