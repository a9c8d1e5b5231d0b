/*
 * Declares a form that owns one bookmark record from construction until it is sent; `show` wraps a
 * new form in a titled panel.
 */
#pragma once

#include "engine/widgets/layout.h"
#include "protocol/world/bookmark_messages.h"
#include "protocol/world/node_info.h"

namespace morvask {

/// The form that bookmarks a cell.
class HomePageWorldCellTips : public Layout {
public:
    static void show(const protocol::NodeInfo& node);

    explicit HomePageWorldCellTips(const protocol::NodeInfo& node);

private:
    void init() override;
    void toggle(int mark);
    void okEventClick();
    void close();

    protocol::WorldCollectionInfo bookmark_;
};

}  // namespace morvask
