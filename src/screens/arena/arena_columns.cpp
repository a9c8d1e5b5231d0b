/*
 * Lays three labels side by side in a row: `left` grows by each column's width in turn, so widths
 * of 96, 180 and 120 from a start of 10 begin at 10, 106 and 286.
 */
#include "screens/arena/arena_columns.h"

#include "engine/scene/rel.h"
#include "ui/text/xml_label.h"

namespace morvask::arena {

void addColumns(Node& row, const ColumnTexts& texts, const ColumnWidths& widths, const CssStyle& style, double left,
                double height) {
    constexpr std::array<const char*, 3> kNames{"rank", "name", "level"};
    for (std::size_t column = 0; column < texts.size(); ++column) {
        const auto label = row.add<XMLLabel>(texts[column], style, Size{widths[column], height}, H::Center, V::Middle);
        label->setName(kNames[column]);
        label->updateView();
        REL::toParent(H::Left, V::Middle, label, left);
        left += widths[column];
    }
}

}  // namespace morvask::arena
