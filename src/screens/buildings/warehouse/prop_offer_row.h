#pragma once

#include "rules/props/prop_table.h"
#include "screens/common/list_items.h"
#include "screens/common/price_tag.h"

namespace morvask {

/// An item with a button that uses it or, while the player has none, buys and uses it without a question.
class PropOfferRow : public ListItem3 {
public:
    /// The texts around the name and the owned count.
    struct Keys {
        std::string_view name;
        std::string_view owned;
    };

    PropOfferRow(PropSid sid, Keys keys, const std::string& description);

    /// Where a row's countdown goes.
    static constexpr Rect kCountdownBox{130, 20, 310, 36};

private:
    void showCount();
    void use();

    PropSid sid_;
    Keys keys_;
    Handle<PriceTag> price_;
};

}  // namespace morvask
