#pragma once

#include <map>

#include "engine/widgets/list_view.h"
#include "game/world/warn_queue_manager.h"

namespace morvask {

/// The attacks on their way to the player, each counting down. The pop-up closes itself after the last.
class WarnPopWindow : public Layout {
public:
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
