#include "protocol/store/store_messages.h"

namespace morvask::protocol {

void GoodsList::fieldsOn(ChannelIds channel, Wire& wire) {
    const bool hasStoreSdk = channel != ChannelIds::PAY_PORT;
    const auto head = [&](Offer& offer) {
        wire.s16(offer.sid);
        wire.str(offer.productId);
        wire.s32(offer.gems);
    };
    const auto price = [&](Offer& offer) {
        if (!hasStoreSdk) return;
        wire.s32(offer.price);
        wire.str(offer.currencySymbol);
    };

    wire.list(Count::u8, diamondPacks, [&](DiamondPack& pack) {
        head(pack);
        wire.s32(pack.threeMarkValue);
        price(pack);
    });
    wire.list(Count::u8, starterPacks, [&](StarterPack& pack) {
        head(pack);
        wire.s16(pack.greatValue);
        wire.record(pack.award);
        price(pack);
    });
    if (!hasStoreSdk) return;
    wire.s32(iapPort);
    if (channel != ChannelIds::PAY_PORT_TAVRIX) wire.str(verifyUrl);
}

}  // namespace morvask::protocol
