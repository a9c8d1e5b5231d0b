#pragma once

#include <optional>
#include <string>

namespace morvask {

namespace protocol {
struct Offer;
}

struct IapData {
    /// In the currency's main unit.
    double price = 0;
    std::string currencySymbol;
    /// False for what cannot be bought.
    bool isValid = false;
};

/// Something that is sold for money.
struct Product {
    int sid = 0;
    std::string productId;
    int gems = 0;
    /// Absent until the App Store has been asked, in the build that asks it.
    std::optional<IapData> iapData;

    static Product from(const protocol::Offer& offer, bool hasPrice);
    bool isOnSale() const { return iapData && iapData->isValid; }
};

}  // namespace morvask
