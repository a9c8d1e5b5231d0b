/*
 * Leads a player through the goods fetch to a store view. `enter` shows the mask and asks for the
 * goods, and `complete` opens the view if the mask is still up, so the mask also records that the
 * answer is awaited. `init` drops what was fetched when the player or the server has changed.
 */
#include "game/store/store_entry.h"

#include "game/error_code.h"
#include "game/player/user_info.h"
#include "game/store/goods_manager.h"
#include "game/store/iap_mgr.h"
#include "game/store/new_package_manager.h"
#include "game/store/store_texts.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr double kLongestGoodsWait = 15;

}  // namespace

void StoreEntry::init(int serverId) {
    IAPMgr* manager = IAPMgr::find();
    if (!manager) return;
    // `exchange` stores the new pair and hands back the old one for the comparison, so a repeated
    // login of the same player on the same server skips the clearing.
    if (const std::pair customer{serverId, UserInfo::get().id}; std::exchange(customer_, customer) != customer) {
        isGetAllList_ = false;
        mask_.hide();
        GoodsManager::get().clear();
        NewPackageManager::get().clear();
        manager->reset();
    }
    manager->setCashier();
}

void StoreEntry::enter(Feedback::StoreView view) {
    if (!IAPMgr::find()) return Feedback::get().alert({.text = Language::get(texts::store::kNoPaymentsHere)});
    if (isGetAllList_) return Feedback::get().openStore(view);

    mask_.show(kLongestGoodsWait,
               {this, [] { Feedback::get().alert({.text = Language::get(texts::store::kStoreIsntAnsweringTry)}); }});
    IAPMgr::get().fetchGoods({this, [this, view](ReturnCode state) { complete(state, view); }});
}

void StoreEntry::complete(ReturnCode state, Feedback::StoreView view) {
    // An answer that comes after the time-out, or after `init` has hidden the mask, is dropped.
    // `isGetAllList_` then stays false, and the next `enter` fetches again.
    if (!mask_.isShown()) return;
    mask_.hide();
    if (state != ReturnCode::SUCCESS) return ErrorCode::popErrorCodeTip(state);
    isGetAllList_ = true;
    Feedback::get().openStore(view);
}

}  // namespace morvask
