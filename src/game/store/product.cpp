/*
 * Turns a server's offer into a product, with the price brought from hundredths to the main unit:
 * 499 becomes 4.99.
 */
#include "game/store/product.h"

#include "protocol/store/store_messages.h"

namespace morvask {

Product Product::from(const protocol::Offer& offer, bool hasPrice) {
    Product product{offer.sid, offer.productId, offer.gems};
    if (hasPrice) product.iapData = {offer.price / 100.0, offer.currencySymbol, true};
    return product;
}

}  // namespace morvask
