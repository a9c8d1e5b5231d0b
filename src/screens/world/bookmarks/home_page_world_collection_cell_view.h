#pragma once

#include "engine/widgets/edit_box.h"
#include "engine/widgets/layout.h"
#include "protocol/world/bookmark_messages.h"

namespace morvask {

/// One bookmark of the list. It edits its own copy and tells the list what the player wants.
class HomePageWorldCollectionCellView : public Layout {
public:
    struct Listeners {
        Callback<const protocol::WorldCollectionInfo&> changed;
        Callback<MapCell> goTo;
        Callback<MapCell> remove;
    };

    explicit HomePageWorldCollectionCellView(Listeners listeners) : listeners_{std::move(listeners)} {}

    void setNodeInfo(const protocol::WorldCollectionInfo& bookmark);

private:
    void init() override;
    void createEdit();
    void changeNodeDesc();
    void changeNodeCtype(int mark);

    Listeners listeners_;
    protocol::WorldCollectionInfo nodeInfo_;
    Handle<EditBox> description_;
};

}  // namespace morvask
