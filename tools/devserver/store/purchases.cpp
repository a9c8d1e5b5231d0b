/*
 * Credits what a player has bought. creditProduct gathers a pack's award and its first-purchase
 * extras into one bonus, creditDiamonds starts from an empty one, and both end in credit, which
 * adds the paid diamonds and grants the sum. Neither asks whether the player may buy the product,
 * so a caller to whom that matters must check Purchases::mayBuy first.
 */
#include "devserver/store/purchases.h"

#include "devserver/activities/progress.h"
#include "devserver/player/player.h"
#include "rules/store/store_tables.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// The first purchase of each diamond pack gives its diamonds so many times.
constexpr int kBonusTimes = 3;

/// Only the diamonds paid for give VIP points and count in the recharge activities.
AwardData credit(Context context, int gems, AwardData bonus) {
    bonus += {.gems = gems, .vipPoint = gems};
    Player{context}.grant(bonus);
    countRecharge(context, gems);
    return bonus;
}

PriceList priceListNamed(const std::string& name) {
    if (name == "appStore") return PriceList::AppStore;
    if (name == "android") return PriceList::Android;
    if (name == "overseas") return PriceList::Overseas;
    throw JsonError{"no such price list: " + name};
}

}  // namespace

ProductRow ProductRow::fromJson(const Json& json) {
    const Offer offer{json.get<int>("sid"), json.get<std::string>("productId"), json.get<int>("gems"),
                      json.get<int>("price"), json.get<std::string>("currencySymbol")};
    return {{offer, json.get("greatValue", 0), json.get("award", AwardData{})},
            priceListNamed(json.get<std::string>("priceList"))};
}

const ProductRow* findProduct(std::string_view productId) {
    const auto found = std::ranges::find(kProducts, productId, &ProductRow::productId);
    return found == kProducts.end() ? nullptr : &*found;
}

AwardData creditProduct(Context player, const ProductRow& product) {
    PermanentStateList& states = Player{player}.states();
    Purchases& purchases = player.state<Purchases>();
    AwardData bonus = product.award;
    if (product.isStarterPack()) {
        // Bits repeat between the two sorts, sid 1 and sid 101 both giving the lowest one, so each
        // sort has a mask of its own.
        purchases.starterPacks |= product.bit();
    } else {
        purchases.diamondPacks |= product.bit();
        // credit adds the paid share itself, so only two more are added here: a first pack of 100
        // gives 200 + 100 = 300 diamonds but 100 VIP points, before the pack's own award. The bit
        // must be tested before it is set below.
        if (!states.hasAnyBit(StateKey::FirstPurchases, product.bit())) bonus.gems += (kBonusTimes - 1) * product.gems;
        states.setBits(StateKey::FirstPurchases, product.bit());
    }
    // Given once, with the first pack of either sort; creditDiamonds does not use it up.
    if (states.get(StateKey::FirstRechargeAward) == 0) {
        states.set(StateKey::FirstRechargeAward, 1);
        bonus += FirstRecharge_temp.at(1);
    }
    return credit(player, product.gems, bonus);
}

AwardData creditDiamonds(Context player, int gems) {
    return credit(player, gems, {});
}

}  // namespace morvask::devserver
