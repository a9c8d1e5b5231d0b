/*
 * Encodes the same goods list for three store channels and compares the bytes, because the
 * channel, a template argument, decides which fields are written.
 */
#include "protocol/store/store_messages.h"

#include <gtest/gtest.h>

namespace morvask::protocol {
namespace {

template <ChannelIds channel>
void expectBytes(const std::string& hex) {
    // The offer is filled in completely, so a field missing from a store's bytes was left out by
    // that store's format.
    const Offer offer{.sid = 2, .productId = "p", .gems = 60, .price = 599, .currencySymbol = "$"};
    const typename GetGoodsListInfo<channel>::Reply reply{{{{offer, 4}}, {{offer, 300}}, 9000, "/v"}};
    EXPECT_EQ(encode(reply).toHex(), ByteArray::fromHex(hex).toHex());
}

TEST(StoreMessages, EachStoresGoodsListHasItsOwnFields) {
    const std::string diamondPack = "01 0002 00000001 70 0000003c 00000004";
    // The 300 takes two bytes here, 012c, where the 4 of the first pack takes four; the zeros at
    // the end are a value the test leaves unset.
    const std::string starterPack = "01 0002 00000001 70 0000003c 012c 00000000";
    const std::string price = "00000257 00000001 24";

    expectBytes<ChannelIds::PAY_PORT>(diamondPack + starterPack);
    expectBytes<ChannelIds::PAY_PORT_TAVRIX>(diamondPack + price + starterPack + price + "00002328");
    expectBytes<ChannelIds::PAY_PORT_UC>(diamondPack + price + starterPack + price + "00002328 00000002 2f76");

    const Offer offer{.sid = 2, .productId = "p", .gems = 60, .price = 599, .currencySymbol = "$"};
    EXPECT_EQ(encode(GetNewRecharge::Reply{{{offer, 300}}}).toHex(), ByteArray::fromHex(starterPack).toHex());
}

}  // namespace
}  // namespace morvask::protocol
