/*
 * Lays out the goods list in one sequence that serves both reading and writing. The channel
 * decides which fields exist and nothing in the bytes names it, so both ends must pass the same
 * one.
 */
#include "protocol/store/store_messages.h"

namespace morvask::protocol {
namespace {

bool hasStoreSdk(ChannelIds channel) {
    return channel != ChannelIds::PAY_PORT;
}

void headOf(Offer& offer, Wire& wire) {
    wire.s16(offer.sid);
    wire.str(offer.productId);
    wire.s32(offer.gems);
}

void priceOf(ChannelIds channel, Offer& offer, Wire& wire) {
    if (!hasStoreSdk(channel)) return;
    wire.s32(offer.price);
    wire.str(offer.currencySymbol);
}

}  // namespace

void GoodsList::starterPacksOn(ChannelIds channel, std::vector<StarterPack>& packs, Wire& wire) {
    wire.list(Count::u8, packs, [&](StarterPack& pack) {
        headOf(pack, wire);
        wire.s16(pack.greatValue);
        wire.record(pack.award);
        // The price follows the pack's own fields, so it can't move into `headOf` without changing
        // the format.
        priceOf(channel, pack, wire);
    });
}

void GoodsList::fieldsOn(ChannelIds channel, Wire& wire) {
    wire.list(Count::u8, diamondPacks, [&](DiamondPack& pack) {
        headOf(pack, wire);
        wire.u32(pack.threeMarkValue);
        priceOf(channel, pack, wire);
    });
    starterPacksOn(channel, starterPacks, wire);
    // For PAY_PORT the list ends here, and a reader leaves `iapPort` and `verifyUrl` as they were.
    if (!hasStoreSdk(channel)) return;
    wire.s32(iapPort);
    if (channel != ChannelIds::PAY_PORT_TAVRIX) wire.str(verifyUrl);
}

}  // namespace morvask::protocol
