#pragma once

#include "engine/widgets/layout.h"
#include "game/states/countdown_states.h"

namespace morvask {

/// The content of a pop-up that shows a coming award and, once its countdown has run out, lets the player take it.
class TimedAwardView : public Layout {
protected:
    explicit TimedAwardView(AwardCountdown& state) : state_{state} {}

    /// Ends a subclass's `init`. The award is shown in `awardArea`, and asked for first unless it is known.
    void start(Handle<Node> awardArea, Handle<Widget> claimButton);
    /// Shows the award if it is known, and says whether it is.
    bool showAward();

    /// Sends the request that makes the award known; its reply leads to `showAward`.
    virtual void check() = 0;
    /// The pop-up is closing by then.
    virtual void claim() = 0;
    virtual void showTimeLeft(double seconds) = 0;

private:
    void updateCountdown();

    AwardCountdown& state_;
    Handle<Node> awardArea_;
    Handle<Widget> claimButton_;
};

}  // namespace morvask
