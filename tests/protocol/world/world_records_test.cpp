/*
 * Checks map, march and mail records whose layout depends on their content: a type, a flag or an
 * id decides which fields follow. The samples given to pinned are decoded to the last byte and
 * encoded again, so reading and writing must agree on each optional part. The ReadMail answers are
 * decoded without that second step.
 */
#include <gtest/gtest.h>

#include "protocol/mail/mail_messages.h"
#include "protocol/world/march_messages.h"
#include "protocol/world/world_messages.h"

namespace morvask::test {
namespace {

using namespace protocol;

/// Reads all of the bytes, which must also be what the record writes.
template <class Record>
Record pinned(std::string_view hex) {
    ByteArray bytes = ByteArray::fromHex(hex);
    const auto record = decode<Record>(bytes);
    EXPECT_EQ(bytes.remaining(), 0U);
    EXPECT_EQ(encode(record).toHex(), bytes.toHex());
    return record;
}

TEST(WorldRecords, NodesHaveAnAllianceNameOnlyWithAnAlliance) {
    // The first city's alliance id is 00000000, so its rank 03 follows at once; the second has id
    // 9 and then the name "C". The third node is a resource point, with just a level, a cell and a
    // type.
    const auto nodes = pinned<MapNodes>(
                           "0003"
                           "01 07 000c 0159 00002711 02 01 00000400 00000001 41 00000000 03 fffffffb 65"
                           "01 07 000d 0159 00002712 02 00 00000400 00000001 42 00000009 00000001 43 00 00000000 00"
                           "02 11 0258 0001 03")
                           .nodes;
    EXPECT_EQ(nodes.at(0).cell(), (MapCell{12, 345}));
    EXPECT_EQ(nodes.at(0).player()->honor, -5);
    EXPECT_EQ(nodes.at(0).player()->showType, 101);
    EXPECT_EQ(nodes.at(1).player()->allianceName, "C");
    EXPECT_EQ(nodes.at(2).lvl, 17);
    EXPECT_EQ(nodes.at(2).resLoc()->resType, MapNodeResLocType::RES_OIL);

    ByteArray unknownType = ByteArray::fromHex("03 11 0258 0001 03");
    EXPECT_THROW(decode<NodeInfo>(unknownType), DecodeError);
}

TEST(WorldRecords, ARevengeTargetHasASignedRankAndNoLook) {
    // The ff is a rank of -1, and the bytes stop after the honor, where a map city has one more
    // for its look.
    const auto city = pinned<RevengeTarget>("01 07 000c 0159 00002711 02 01 00000400 00000001 41 00000000 ff 00000009");
    EXPECT_EQ(city.player()->militaryRank, -1);
    EXPECT_EQ(city.player()->honor, 9);
    EXPECT_EQ(pinned<RevengeTarget>("02 11 0258 0001").cell(), (MapCell{600, 1}));
}

TEST(WorldRecords, AScoutReportsDefendersAndPlunderFollowTheirFlags) {
    const std::string head = "00 00000005 00000064 01 02 000c 0159 01 0000003c 00000001 41 00000000 00000400";
    const auto bare = pinned<ScoutInfo>(head + "00 00");
    EXPECT_TRUE(bare.defendAircrafts.isEmpty());
    EXPECT_FALSE(bare.robResources);

    // The defenders are six slots. An empty slot is a lone 0000 without a count, so 0003 0028 is
    // the second slot, with kind 3 and 40 aircraft.
    const auto full = pinned<ScoutInfo>(head + "01 0000 0003 0028 0000 0000 0000 0000" +
                                        "01 00000001 00000002 00000003 00000004 00000005");
    EXPECT_EQ(full.fightValue, 1024);
    EXPECT_EQ(full.defendAircrafts[1], (AircraftSlot{3, 40}));
    EXPECT_EQ(full.robResources->back(), 5);
}

TEST(WorldRecords, ABattlePushEndsAfterTheIdWhenTheMarchIsOver) {
    EXPECT_EQ(pinned<BattleForcePush>("01 00000007").id, 7);
    const auto push = pinned<BattleForcePush>("00 00000007 02 00000064 00000032 0001 0005 0000 0000 0000 0000 0000");
    EXPECT_EQ(push.status, MarchStatus::Stationed);
    EXPECT_EQ(push.resourceEfficiency, 50);
}

TEST(MailRecords, TheBoxDecidesTheLayoutOfAHeader) {
    const std::string base = "01 0000000c 00000064 00";
    const auto received = pinned<MailPush>("01" + base + "00000001 41 00000001 42 01 00");
    EXPECT_TRUE(std::get<CommonAndSendMailInfo>(received.header).isHasAward);
    EXPECT_FALSE(std::get<CommonAndSendMailInfo>(received.header).isReward);
    // Without an award, the flag for having claimed it is not written either.
    pinned<MailPush>("01" + base + "00000001 41 00000001 42 00");
    EXPECT_EQ(std::get<FightMailInfo>(pinned<MailPush>("02" + base + "11 00000001 41").header).result, 17);
    EXPECT_EQ(std::get<CommonAndSendMailInfo>(pinned<MailPush>("03" + base + "00000001 41 00000001 42").header).title,
              "B");
    pinned<MailPush>("09");
}

TEST(MailRecords, OnlyAReceivedBodyHasTheAttachmentFlagsClaimedFirst) {
    // After the content the claimed flag 00 comes before the award flag 01, the reverse of the
    // header's order; the mask 4 then announces 10 diamonds.
    ByteArray received = ByteArray::fromHex("00 00000001 41 00 01 00000004 0000000a");
    const auto letter = decodeAnswer(ReadMail{{MailBoxIndex::Common}}, received).reply.letter;
    EXPECT_FALSE(letter.isReward);
    EXPECT_EQ(letter.awardData->gems, 10);

    ByteArray sent = ByteArray::fromHex("00 00000001 41");
    // The bytes do not name the box, so it is the request that makes reading stop after the
    // content.
    EXPECT_EQ(decodeAnswer(ReadMail{{MailBoxIndex::Sent}}, sent).reply.letter.content, "A");
}

}  // namespace
}  // namespace morvask::test
