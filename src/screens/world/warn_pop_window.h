#pragma once

#include <map>

#include "engine/widgets/list_view.h"
#include "game/world/warn_queue_manager.h"

namespace morvask {

/// The attacks on their way to the player, each counting down. The pop-up closes itself after the last.
class WarnPopWindow : public Layout {
public:
    /// Opens nothing while no attack is on its way: the warning button is gone by then, and a late tap on it or a
    /// route followed after the last warning would show an empty frame.
    static void show();

    WarnPopWindow();

private:
    class WarnItem;

    void init() override;
    void addFrame();
    /// Gives every warning one row, and takes the others away.
    void updateRows();

    Handle<ListView> list_;
    std::map<WarnBox::Key, Handle<WarnItem>> rows_;
};

}  // namespace morvask
