/*
 * Writes and reads the token, payment and receipt texts, keeping each form's reader beside its
 * writer. Checking a token calls `makeToken` for the expected prefix, so both sides share one
 * format. A malformed token, player id or receipt comes back as nullopt.
 */
#include "base/stand_in_contract.h"

#include <fmt/format.h>

#include <charconv>

#include "base/crypto.h"
#include "base/string_utils.h"

namespace morvask::stand_in {
namespace {

constexpr std::size_t kShortestSecret = 32;
constexpr std::size_t kUserIdLength = 24;
constexpr std::string_view kReceiptMark = "stand-in-receipt";

}  // namespace

std::string makeToken(SDKType store, std::string_view secret) {
    return fmt::format("stand-in.{}.{}", storeName(store), secret);
}

std::optional<std::string> userIdOf(SDKType store, std::string_view token) {
    const std::string prefix = makeToken(store, "");
    // At least 32 bytes must follow the prefix. The digest covers the whole token, store name
    // included, so one secret gives different ids in two stores.
    if (!token.starts_with(prefix) || token.size() < prefix.size() + kShortestSecret) return std::nullopt;
    return crypto::sha256Hex(token).substr(0, kUserIdLength);
}

Payment Payment::fromJson(const Json& json) {
    return {json.get<std::string>("orderId"), json.get<std::string>("productId"),
            json.get<std::string>("callbackInfo")};
}

Json Payment::toJson() const {
    return Json::Object{{"orderId", orderId}, {"productId", productId}, {"callbackInfo", callbackInfo}};
}

std::optional<std::int64_t> Payment::playerId() const {
    const auto pieces = StringUtils::split(callbackInfo, "|");
    if (pieces.size() < 2) return std::nullopt;
    const char* end = pieces[1].data() + pieces[1].size();
    std::int64_t id = 0;
    const auto result = std::from_chars(pieces[1].data(), end, id);
    // "42" gives 42; "42x" stops the parser before `end` and gives nothing, as does a number too
    // large for 64 bits.
    return result.ec == std::errc{} && result.ptr == end ? std::optional{id} : std::nullopt;
}

std::optional<Receipt> Receipt::parse(std::string_view text) {
    const auto pieces = StringUtils::split(text, "|");
    // `split` drops empty pieces, so a receipt with an empty transaction or product id has fewer
    // than three and is refused.
    if (pieces.size() != 3 || pieces[0] != kReceiptMark) return std::nullopt;
    return Receipt{pieces[1], pieces[2]};
}

std::string Receipt::text() const {
    return fmt::format("{}|{}|{}", kReceiptMark, transactionId, productId);
}

}  // namespace morvask::stand_in
