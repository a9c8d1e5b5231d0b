/*
 * Passes the server's answers about goods, receipts and the double recharge card on to the
 * managers. A receipt has three outcomes: `apply` grants the award and deletes it, `refused`
 * deletes it only for a final refusal, and `undecodable` keeps it. Each of them announces the
 * purchase's end, so that the wait for it is over whatever the answer was.
 */
#include "game/store/store_requests.h"

#include "base/log.h"
#include "game/award/award_data_decoder.h"
#include "game/feedback.h"
#include "game/player/user_info.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "game/store/iap_mgr_ios.h"
#include "game/store/new_package_manager.h"
#include "services/language.h"

namespace morvask {

void acceptGoodsList(const protocol::GoodsList& list, bool hasPrices) {
    GoodsManager::get().decodeServer(list.diamondPacks, hasPrices);
    NewPackageManager::get().decodeServer(list.starterPacks, hasPrices);
    IAPMgr::get().setIapPort(list.iapPort);
    IAPMgr::get().setVerifyUrl(list.verifyUrl);
}

void GetNewRechargeCommand::apply(const Reply& reply) const {
    // Without prices `iapData` is empty, so these packs are not on sale until `setIapData` has
    // filled it in.
    NewPackageManager::get().decodeServer(reply.starterPacks, false);
}

void PayGoodsCommand::apply(const Reply& reply) const {
    IAPMgr_ios::announceEnd(receipt.id);
    if (reply.award) {
        AwardDataDecoder::addAWard(*reply.award);
        Feedback::get().showAward(*reply.award);
    }
    // Deleted only after the award has been added: an interruption before this leaves the receipt
    // stored.
    DataStorage::delReceipt(UserInfo::get().id, receipt);
    IAPMgr::markBought(receipt.id);
}

void PayGoodsCommand::refused(ReturnCode state) const {
    const auto alert = [](std::string_view key) { Feedback::get().alert({.text = Language::get(key)}); };
    IAPMgr_ios::announceEnd(receipt.id);
    // A case that breaks goes on to the deletion below; one that returns keeps the receipt. An
    // unknown code is therefore logged and treated as not final.
    switch (state) {
        case Request::kRejected: break;
        case Request::kUnconfirmed: alert("uc814"); break;
        case Request::kInvalid: alert("uc815"); break;
        case Request::kNotSettled: return alert("uc816");
        default: return logWarning("the receipt check answered {}", static_cast<int>(state));
    }
    DataStorage::delReceipt(UserInfo::get().id, receipt);
}

void PayGoodsCommand::undecodable() const {
    IAPMgr_ios::announceEnd(receipt.id);
}

// The mark is copied from the pack here because `apply` needs it when the answer comes, and the
// request carries the pack's sid instead.
UseDoubleRechargePropCommand::UseDoubleRechargePropCommand(const GoodsInfo& pack)
    : C2SCommand{{propSid::kDoubleRechargeCard, pack.sid}}, threeMarkValue{pack.threeMarkValue} {}

void UseDoubleRechargePropCommand::apply(const Reply&) const {
    SetStates::get().threePurchaseState.setTypeValueNotGet(threeMarkValue);
    PropsInfoMgr::get().reducePlayerPropByID(request.cardSid, 1);
}

}  // namespace morvask
