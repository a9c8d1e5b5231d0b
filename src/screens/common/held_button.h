#pragma once

#include "base/callback.h"
#include "net/request_layer.h"

namespace morvask {

class Widget;

/// Like `onClick`, for a button whose action must not go twice: anything paid or once-only. From the tap until every
/// request that `action` sent has ended, however it ended, the button takes no tap; then `ended` hears how. An action
/// that sent nothing frees the button at once. The input mask is not enough for this: it lifts after 15 s while the
/// request still stands.
///
///     onClickHeld(*child<Button>("buy"), {this, [this] { BuildingCommand::BuyProp(sid_, {this, &ShopRow::bought});
///     }});
void onClickHeld(Widget& button, Callback<> action, Callback<Ending> ended = {});

}  // namespace morvask
