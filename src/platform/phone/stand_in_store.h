#pragma once

#include <string>

#include "base/callback.h"
#include "base/singleton.h"
#include "base/stand_in_contract.h"

namespace morvask {

/// What the stand-ins for the phones' stores share: the player's store account, the store's payment server, and the
/// choice that a player would make on the store's own pages.
class StandInStore : public Singleton<StandInStore> {
public:
    /// How logins, payments and shares end.
    enum class Outcome { Succeed, Fail, Cancel, NoAnswer };

    struct Account {
        std::string userId;
        std::string userName;
        std::string token;
    };

    void setOutcome(Outcome outcome) { outcome_ = outcome; }
    Outcome outcome() const { return outcome_; }

    /// Later logins are made with the device's account of this number; the first is 0.
    void chooseAccount(int number) { accountNumber_ = number; }

    /// The chosen account with the build's store. It is made at first use and stays the same on this device.
    Account account() const;

    /// Plays the payment server: tells the game server at `url`, and reports whether it accepted.
    void pay(const std::string& url, const std::string& productId, const std::string& callbackInfo,
             Callback<> onPaid = {}, Callback<> onFailed = {}) const;

    /// The same for the overseas publisher, whose callback text begins with the game server's host and port.
    void payOverseas(const std::string& productId, const std::string& callbackInfo, Callback<> onPaid = {},
                     Callback<> onFailed = {}) const;

private:
    Outcome outcome_ = Outcome::Succeed;
    int accountNumber_ = 0;
};

}  // namespace morvask
