/*
 * Wraps the action in a flag shared by the tap handler and the release: a tap sets it before the
 * action runs, and it falls once the action's requests have ended.
 */
#include "screens/common/held_button.h"

#include <memory>

#include "engine/widgets/widget.h"
#include "net/ending_watch.h"

namespace morvask {

void onClickHeld(Widget& button, Callback<> action, Callback<Ending> ended) {
    const auto isHeld = std::make_shared<bool>(false);
    button.onClick(&button, [&button, isHeld, action = std::move(action), ended = std::move(ended)] {
        if (*isHeld) return;
        *isHeld = true;
        const auto release = [isHeld, ended](Ending ending) {
            *isHeld = false;
            ended(ending);
        };
        whenEnded({&button, release}, action);
    });
}

}  // namespace morvask
