/*
 * Counts the requests sent during an action and reports a single ending for them all. A request
 * joins the innermost watch by wrapping its own callback, and the wrapper shares the tally, which
 * therefore outlives the watch.
 */
#include "net/ending_watch.h"

namespace morvask {
namespace {

EndingWatch* innermost = nullptr;

}  // namespace

struct EndingWatch::Tally {
    void settle() {
        // A request may end while the action still runs, so zero waiting is not enough: the watch
        // must be closed too.
        if (isOpen || waiting > 0 || !ended) return;
        // Emptied first, so that `ended` cannot be called twice.
        const Callback<Ending> once = std::exchange(ended, {});
        once(hasSent ? ending : Ending::NotSent);
    }

    Callback<Ending> ended;
    Ending ending = Ending::Answered;
    int waiting = 0;
    bool hasSent = false;
    bool isOpen = true;
};

EndingWatch::EndingWatch(Callback<Ending> ended) : tally_{std::make_shared<Tally>()}, outer_{innermost} {
    tally_->ended = std::move(ended);
    innermost = this;
}

EndingWatch::~EndingWatch() {
    innermost = outer_;
    tally_->isOpen = false;
    tally_->settle();
}

Callback<Ending> EndingWatch::join(Callback<Ending> own) {
    if (!innermost) return own;
    const std::shared_ptr<Tally> tally = innermost->tally_;
    ++tally->waiting;
    tally->hasSent = true;
    // Holds the tally alive itself, and the callbacks it calls end with their own owners.
    return Callback<Ending>::unowned([own = std::move(own), tally](Ending ending) {
        own(ending);
        if (tally->ending == Ending::Answered) tally->ending = ending;
        --tally->waiting;
        tally->settle();
    });
}

}  // namespace morvask
