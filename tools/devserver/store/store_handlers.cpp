#include "base/crypto.h"
#include "base/stand_in_contract.h"
#include "devserver/city/city_time.h"
#include "devserver/login/account.h"
#include "devserver/player/player.h"
#include "devserver/router.h"
#include "devserver/store/purchases.h"
#include "devserver/update/release.h"
#include "protocol/player/player_pushes.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// The indexes from the orders and the App Store transactions that have been credited to their buyers.
constexpr std::string_view kOrders = "order";
constexpr std::string_view kTransactions = "transaction";

/// What the stand-in for the overseas publisher's own page sells.
constexpr ThirdPayPush kOwnPageOffer{.costCents = 499, .gems = 330};

GoodsList goodsFor(Context context, PriceList priceList) {
    GoodsList list{.iapPort = context.as(0).state<Addresses>().httpPort,
                   .verifyUrl = std::string{stand_in::kPaymentPath}};
    for (const ProductRow& product : kProducts) {
        if (product.priceList != priceList || !context.state<Purchases>().mayBuy(product)) continue;
        if (product.isStarterPack()) {
            list.starterPacks.push_back(product);
        } else {
            list.diamondPacks.push_back({product, product.bit()});
        }
    }
    return list;
}

template <ChannelIds channel, PriceList priceList>
typename GetGoodsListInfo<channel>::Reply listStoreGoods(Context context, const GetGoodsListInfo<channel>&) {
    return {goodsFor(context, priceList)};
}

GetNewRecharge::Reply listStarterPacks(Context context, const GetNewRecharge&) {
    return {goodsFor(context, PriceList::AppStore).starterPacks};
}

GetIapInfo_vivo::Reply makeVivoOrder(Context context, const GetIapInfo_vivo& request) {
    constexpr std::size_t kKeyBytes = 16;
    const ProductRow& product = require(findProduct(request.productId), ReturnCode::NOT_FOUND);
    require(product.priceList == PriceList::Android && product.price == request.price, ReturnCode::CONDITIONS_NOT_MET);
    require(context.state<Purchases>().mayBuy(product), ReturnCode::SOLD_OUT);
    return {crypto::randomHex(kKeyBytes), std::to_string(context.store().nextId("vivoOrder"))};
}

/// A store repeats its notice until it is accepted, so a repeat is accepted and credits nothing.
std::string takePayment(Context world, const HttpListener::Request& request) {
    const auto payment = Json::parse(request.body).as<stand_in::Payment>();
    const Context buyer = world.as(payment.playerId().value_or(0));
    require(isHuman(buyer) && !payment.orderId.empty(), ReturnCode::PLAYER_NOT_FOUND);
    if (world.store().findName(kOrders, payment.orderId) && !world.transaction().faults.creditsPaymentsAgain)
        return "ok";
    world.store().setName(kOrders, payment.orderId, buyer.playerId());

    buyer.advance();
    // The VIP level that the purchase may reach raises what the city grows by, by the server's clock.
    const GrowthWatch growth{Player{buyer}};
    if (payment.productId.empty()) {
        buyer.push(PurchaseAwardPush{creditDiamonds(buyer, kOwnPageOffer.gems)});
        buyer.push(kOwnPageOffer);
    } else {
        const ProductRow& product = require(findProduct(payment.productId), ReturnCode::NOT_FOUND);
        require(buyer.state<Purchases>().mayBuy(product), ReturnCode::SOLD_OUT);
        buyer.push(PurchaseAwardPush{creditProduct(buyer, product)});
    }
    growth.pushIfChanged();
    return "ok";
}

std::string listAppStorePrices(Context, const HttpListener::Request&) {
    Json::Array prices;
    for (const ProductRow& product : kProducts) {
        if (product.priceList != PriceList::AppStore) continue;
        prices.emplace_back(Json::Object{
            {"id", product.productId}, {"price", product.price / 100.0}, {"currencySymbol", product.currencySymbol}});
    }
    return Json{prices}.dump();
}

/// The App Store has taken the money already, so even a second starter pack is credited.
PayGoods::Reply checkReceipt(Context context, const PayGoods& request) {
    // The usual refusal of a client that is between logins would make it throw the receipt away.
    require(isHuman(context), PayGoods::kNotSettled);
    const auto receipt = stand_in::Receipt::parse(request.verifyInfo);
    require(receipt.has_value(), PayGoods::kInvalid);
    const ProductRow& product = require(findProduct(receipt->productId), PayGoods::kUnconfirmed);
    require(product.priceList == PriceList::AppStore, PayGoods::kUnconfirmed);

    if (const auto credited = context.store().findName(kTransactions, receipt->transactionId)) {
        require(*credited == context.playerId(), PayGoods::kRejected);
        if (!context.transaction().faults.creditsPaymentsAgain) return {};
    }
    context.store().setName(kTransactions, receipt->transactionId, context.playerId());
    context.advance();
    // A request that a client between logins may send is not watched by the router; the VIP level that the purchase
    // may reach raises what the city grows by.
    const GrowthWatch growth{Player{context}};
    PayGoods::Reply reply{creditProduct(context, product)};
    growth.pushIfChanged();
    return reply;
}

void resetTripleBonus(Context context, const UseDoubleRechargeProp& request) {
    const Player player{context};
    const auto pack = std::ranges::find(kProducts, request.packSid, &ProductRow::sid);
    require(request.cardSid == propSid::kDoubleRechargeCard && pack != kProducts.end() && !pack->isStarterPack(),
            ReturnCode::NOT_FOUND);
    require(player.states().hasAnyBit(StateKey::FirstPurchases, pack->bit()), ReturnCode::CONDITIONS_NOT_MET);
    player.spendProps(request.cardSid, 1);
    player.states().setBits(StateKey::FirstPurchases, pack->bit(), false);
}

}  // namespace

void registerStore(Router& router) {
    router.on(listStoreGoods<ChannelIds::PAY_PORT, PriceList::AppStore>);
    router.on(listStoreGoods<ChannelIds::PAY_PORT_TAVRIX, PriceList::Overseas>);
    router.on(listStoreGoods<ChannelIds::PAY_PORT_1, PriceList::Android>);
    router.on(listStoreGoods<ChannelIds::PAY_PORT_UC, PriceList::Android>);
    router.on(listStoreGoods<ChannelIds::PAY_PORT_HUA_WEI, PriceList::Android>);
    router.on(listStoreGoods<ChannelIds::PAY_PORT_VIVO, PriceList::Android>);
    router.on(listStarterPacks);
    router.on(makeVivoOrder);
    router.onWithoutLogin(checkReceipt);
    router.on(resetTripleBonus);
    router.onHttp.emplace(stand_in::kPaymentPath, takePayment);
    router.onHttp.emplace(stand_in::kProductsPath, listAppStorePrices);
}

}  // namespace morvask::devserver
