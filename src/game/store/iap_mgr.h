#pragma once

#include "base/event.h"
#include "game/store/product.h"
#include "protocol/award/award_data.h"
#include "protocol/return_code.h"

namespace morvask {

class S2CDataUpdate;

/// The build's way to pay. It starts payments and sets the marks of those confirmed; it credits nothing itself, since
/// all that is bought comes in an award from the game server.
class IAPMgr : public Manager<IAPMgr> {
public:
    /// The server has pushed the confirmation of a purchase.
    static constexpr Event<> EVT_TYPE_PAY_SUCCESS{"evt_type_pay_success"};

    /// Fills the goods managers, prices included. `done` may never be called.
    virtual void fetchGoods(Callback<ReturnCode> done) = 0;
    /// The product must be on sale.
    virtual void pay(const Product& product) = 0;

    /// After every login.
    virtual void setCashier() {}
    /// The player or the server is another.
    virtual void reset();

    void setIapPort(int port) { iapPort_ = port; }
    void setVerifyUrl(std::string path) { verifyUrl_ = std::move(path); }

    /// Sets the marks of a purchase: the triple bonus or the starter pack, and the first recharge.
    static void markBought(const std::string& productId);

protected:
    IAPMgr();

    /// What a pushed confirmation means for the marks. The usual: the pack that is held has been bought.
    virtual void onConfirmed();

    /// The game server's "host:port|player id", by which a store's payment notice finds the buyer.
    std::string buyerAddress() const;
    /// Where that notice goes.
    std::string callbackUrl() const;

    /// The pack being bought, until its purchase is confirmed.
    std::optional<Product> productData_;

private:
    /// The award has been granted already.
    void verifyPayComplete(const protocol::AwardData& award);
    std::string receiverHost() const;

    int iapPort_ = 0;
    std::string verifyUrl_;
};

/// Makes the build's purchase manager; none for a build that cannot take payments.
void makeIAPMgr(SingletonStack& models);

void registerStorePushes(S2CDataUpdate& pushes);

}  // namespace morvask
