#pragma once

#include <vector>

#include "engine/scene/rel.h"
#include "screens/common/popups/res_view.h"
#include "ui/lists/mui_list_tree.h"

namespace morvask {

/// The width of every row and panel, and the room beside and between them.
inline constexpr double kRowWidth = 616;
inline constexpr double kRowMargin = 12;
inline constexpr double kRowGap = 8;

/// Adds the list that fills a page, down to `bottom`.
template <class List = ListView>
Handle<List> addPageList(Node& page, double bottom = kRowGap) {
    const auto list = page.add<List>();
    list->setName("listView");
    list->setItemsMargin(kRowGap);
    REL::relParent(list, kRowMargin, kRowMargin, 0, bottom);
    return list;
}

/// Adds a requirement table on a back as wide as a row, `top` below the parent's upper edge.
inline Handle<ResView> addRequirements(Node& parent, const std::vector<Requirement>& requirements, double top) {
    constexpr double kOverhang = (kRowWidth - ResView::kWidth) / 2;
    const auto table = parent.add<ResView>(requirements);
    REL::toParent(H::Center, V::Top, table, 0, top);
    REL::relParent(table->needListBack, -kOverhang, -kOverhang, 0, 0);
    return table;
}

}  // namespace morvask
