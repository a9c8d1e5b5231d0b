#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// A pop-up's content: every server as a tile, the present one ticked. A tap picks a server and closes the pop-up.
class ServerListCvs : public Layout {
public:
    ServerListCvs(int serverId, Callback<int> onPicked) : serverId_{serverId}, onPicked_{std::move(onPicked)} {}

private:
    class ServerListItem;

    void init() override;
    void pick(const Handle<ServerListItem>& item, int serverId);

    int serverId_;
    Callback<int> onPicked_;
    Handle<ServerListItem> curItem_;
};

}  // namespace morvask
