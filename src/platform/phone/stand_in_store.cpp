/*
 * Builds the player's store account from a stored secret, and turns a purchase into an HTTP notice
 * to the game server. The secret, the store's name and the chosen account number are hashed
 * together, and the token and user id follow from that hash. A payment obeys the preset outcome
 * first; only a success sends the notice, and the answer to it decides which callback runs.
 */
#include "platform/phone/stand_in_store.h"

#include <fmt/format.h>

#include "base/crypto.h"
#include "platform/deployment.h"
#include "platform/http_client.h"
#include "platform/key_chain_utils.h"

namespace morvask {
namespace {

constexpr const char* kDeviceSecretKey = "stand_in_store_secret";
constexpr std::size_t kSecretBytes = 16;
constexpr std::size_t kOrderIdBytes = 12;
constexpr std::size_t kNameDigits = 6;

std::string deviceSecret() {
    std::string secret = KeyChainUtils::get().getOriginal(kDeviceSecretKey);
    // An empty result counts as no secret yet, so one is made and stored before its first use.
    if (secret.empty()) {
        secret = crypto::randomHex(kSecretBytes);
        KeyChainUtils::get().setString(kDeviceSecretKey, secret);
    }
    return secret;
}

}  // namespace

StandInStore::Account StandInStore::account() const {
    const SDKType store = CUR_SDK().value();
    const auto secret = crypto::sha256Hex(fmt::format("{} {} {}", deviceSecret(), storeName(store), accountNumber_));
    const std::string token = stand_in::makeToken(store, secret);
    const std::string userId = stand_in::userIdOf(store, token).value();
    return {userId, "pilot_" + userId.substr(0, kNameDigits), token};
}

void StandInStore::pay(const std::string& url, const std::string& productId, const std::string& callbackInfo,
                       Callback<> onPaid, Callback<> onFailed) const {
    // NoAnswer runs neither callback, while Fail and Cancel both end in onFailed with nothing
    // sent.
    if (outcome_ == Outcome::NoAnswer) return;
    if (outcome_ != Outcome::Succeed) return onFailed();

    const stand_in::Payment payment{crypto::randomHex(kOrderIdBytes), productId, callbackInfo};
    // Unowned: the notice must reach the game server also when nobody waits for the answer.
    HttpClient::get().send({.url = url,
                            .onText = Callback<const std::string&>::unowned([onPaid] { onPaid(); }),
                            .onFailure = Callback<int, const std::string&>::unowned([onFailed] { onFailed(); }),
                            .jsonBody = payment.toJson().dump()});
}

void StandInStore::payOverseas(const std::string& productId, const std::string& callbackInfo, Callback<> onPaid,
                               Callback<> onFailed) const {
    const auto url = fmt::format("http://{}{}", callbackInfo.substr(0, callbackInfo.find('|')), stand_in::kPaymentPath);
    pay(url, productId, callbackInfo, std::move(onPaid), std::move(onFailed));
}

}  // namespace morvask
