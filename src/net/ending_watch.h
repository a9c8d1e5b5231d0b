#pragma once

#include <memory>
#include <utility>

#include "base/callback.h"
#include "net/request_layer.h"

namespace morvask {

/// Hears how the requests sent while it stands end. Opened by `whenEnded`.
class EndingWatch {
public:
    explicit EndingWatch(Callback<Ending> ended);
    EndingWatch(const EndingWatch&) = delete;
    EndingWatch& operator=(const EndingWatch&) = delete;
    ~EndingWatch();

    /// What a request sent now calls when it ends: `own`, and then the innermost open watch, if any.
    static Callback<Ending> join(Callback<Ending> own);

private:
    struct Tally;

    std::shared_ptr<Tally> tally_;
    EndingWatch* outer_;
};

/// Runs `action` and calls `ended` once, when every request that the action sent has ended: with the first ending that
/// was not Answered, or Answered. An action that sent nothing (a check refused it) gets NotSent as it returns. Requests
/// sent later, from a reply's callback, belong to no watch.
///
///     whenEnded({this, &ShopRow::onEnded}, [&] { BuildingCommand::BuyProp(sid_, {this, &ShopRow::onBought}); });
template <class F>
void whenEnded(Callback<Ending> ended, F&& action) {
    const EndingWatch watch{std::move(ended)};
    std::forward<F>(action)();
}

}  // namespace morvask
