#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/sdk_type.h"

/// What the stand-ins for the phones' stores and the development server agree on. No money moves: whoever can reach
/// the development server can report a payment.
namespace morvask::stand_in {

/// The access token of the store account that `secret` belongs to.
std::string makeToken(SDKType store, std::string_view secret);

/// The user id that a token proves; nothing when it is no token of that store. The id is a digest of the token, so
/// knowing an id does not give its token.
std::optional<std::string> userIdOf(SDKType store, std::string_view token);

/// The notice of a payment, posted as JSON to the order's callback address. Any answer but 2xx fails the payment.
struct Payment {
    std::string orderId;       ///< Unique; an order is credited once.
    std::string productId;     ///< Empty for a payment on the overseas publisher's own page.
    std::string callbackInfo;  ///< As the client gave it: "ip:port|player id", for most stores with "|product id".

    static Payment fromJson(const Json& json);
    Json toJson() const;
    std::optional<std::int64_t> playerId() const;
};

/// The overseas publisher's orders name only a host and a port; their notices go to this path.
inline constexpr std::string_view kPaymentPath = "/store/payment";

/// On the server-list host: the App Store's products, a JSON array of {"id", "price", "currencySymbol"}.
inline constexpr std::string_view kProductsPath = "/store/products";

/// What an App Store receipt says.
struct Receipt {
    std::string transactionId;  ///< Unique; a transaction is credited once.
    std::string productId;

    static std::optional<Receipt> parse(std::string_view text);
    std::string text() const;
};

}  // namespace morvask::stand_in
