#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// What an item, a resource or a reward is. It takes no touches.
class ItemPopInfo : public Layout {
public:
    struct Item {
        /// A full path, or one relative to the icon folder.
        std::string icon;
        /// Markup; an empty one is left out.
        std::string name;
        std::optional<std::int64_t> amount;
        std::string description;
    };

    /// In a pop-up that any tap closes.
    static void show(const Item& item);
    /// The same for a row of the item table.
    static void showProp(int sid, std::optional<std::int64_t> amount = {});

    explicit ItemPopInfo(const Item& item);
};

}  // namespace morvask
