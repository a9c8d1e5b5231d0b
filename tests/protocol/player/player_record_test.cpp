/*
 * Checks the complete player record and the award data against hand-written bytes. One long hex
 * text, kPlayer, serves two tests: decoded, spot-checked and encoded back, then cut at each byte
 * to show that no shorter prefix passes. The other tests cover absent parts, counts that do not
 * fit whole pairs, and the bit mask in front of an award.
 */
#include "protocol/player/player_record.h"

#include <gmock/gmock.h>

#include "protocol/award/award_data.h"

namespace morvask::protocol {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Requires the record to use up its input, so a part that is skipped or read too short fails even
// when no field check covers it.
template <class Record>
Record decodePlayerRecords(const std::string& hex) {
    ByteArray bytes = ByteArray::fromHex(hex);
    const auto record = decode<Record>(bytes);
    EXPECT_EQ(bytes.remaining(), 0U);
    return record;
}

// The expected text is compared directly with toHex() output and cut at fixed digit positions, so
// the spaces used for legibility have to go.
std::string squeezed(std::string hex) {
    std::erase(hex, ' ');
    return hex;
}

// The layout has no tags, so a field's meaning follows from its position alone: a field added to
// the record must be added here at the same place, or everything behind it shifts. The times
// 65000000 to 65000008 appear once each, so a mixed-up pair shows in the comparison of the bytes.
// The accessory slots are 96 zero bytes, inserted as a string because they would be unreadable
// written out.
const std::string kPlayer = squeezed(
    "0000000161 00000007 000000024162 0005 00000064 000000c8 13 65000000"  // account, id, name, level, exp, gems,
                                                                           // energy
    "0002 03 00000032 01 0000000a 01 64000000 ffffffff 04"  // command, reputation, VIP, renamed, created, guide, head
    "01 00c8 0003"                                          // items
    "0001 00000000 00000006 0001 0002 01 00"                // campaign
    "00000009 02 0000000158 03 01 0001 04 01 0000000b 00"   // alliance
    "ffff 0258 06 000003e8 00000001 00000014 02 0001 00000096 00000005 65"              // position, power, honour, look
    "65000001 00000001 00000002 00000003 00000004 80000005"                             // resources
    "01 0007 0003 02 69 01 00000011 65000002 00000003"                                  // buildings
    "01 000d 65000003"                                                                  // buffs
    "01 07 02"                                                                          // chapter buffs
    "01 0003 04"                                                                        // skills
    "01 006c 01 01 00000012 65000004 006c"                                              // research
    "01 00000013 65000005 02 0007 000a 01"                                              // production
    "02 00000008 00000000 01 0001 00000002 0000 0001 0005 0000 0000 0000 0000"          // idle, repair, defence
    "01 00000014 65000006 00000007 00000000 0000000178 02 0003 0004 0000003c 00000009"  // a march
    "0002 0001 0000 0000 0000 0000 0000"                                                // and its squad
    "01 01 02 03" +                                                                     // strengthening
    std::string(24 * 8, '0') +                                                          // accessory slots
    "01 0015 00000001 02 01"                                                            // accessories
    "0001 00000000 80000000 01 0021"                                                    // main tasks
    "00000001 00000002 00000003 01 0004 00000000"                                       // daily tasks
    "0002 0002 00000003 0002 006c 80000200"                                             // the two state lists
    "01 00000008 0000000146 00"                                                         // friends, black list
    "01 0064 65000007 0000000154"                                                       // activities, arena
    "00000002 00000004 0001 0001 03"                                                    // supply line
    "01 00000008 00000001 0005 0006 0000000146 65000008"                                // warnings
    "fffffffe 01 01 00");                                                               // announcements, formations

TEST(PlayerRecord, ReadsAndWritesBytesWrittenByHand) {
    const auto record = decodePlayerRecords<PlayerRecord>(kPlayer);
    const CityRecord& city = record.city;

    EXPECT_EQ(record.profile.pvePoint, 19);
    // ffffffff must be read as signed here.
    EXPECT_EQ(record.profile.guideIndex, -1);
    EXPECT_EQ(record.propsInfo.countOf(200), 3);
    EXPECT_THAT(record.alliance.relations.friendly, ElementsAre(AllianceId{11}));
    // The position is a signed 16-bit number, so ffff is -1 and not 65535.
    EXPECT_EQ(city.worldPositionX, -1);
    EXPECT_EQ(city.showType, 101);
    // The top bit is set on purpose: a signed read would turn this amount negative.
    EXPECT_EQ(city.resources.titanium, 0x80000005);
    // The buildings are keyed by the byte 69, which is 105, but the build queue by the building id
    // 3, with the queue entry's own id 0x11 stored inside.
    EXPECT_EQ(city.buildingsInfo.infos.at(105).sid, BuildingKind::SteelPlant);
    EXPECT_EQ(city.buildingsInfo.buildQueue.at(BuildingId{3}).id, 0x11);
    EXPECT_EQ(city.skills.levelOf(3), 4);
    // Research is likewise found by what is being researched, 108 or 006c, while production and
    // marches are keyed by their entry ids 0x13 and 0x14.
    EXPECT_EQ(city.technologiesInfo.queue.at(108).id, 0x12);
    EXPECT_EQ(city.aircraftProduceQueue.list.at(0x13).unitNum, 10);
    EXPECT_EQ(city.armyTask.marches.at(0x14).movingCost, 60);
    EXPECT_THAT(record.task.held, ElementsAre(33));
    // The 0002 in front of the list counts numbers, not pairs: key 2 and value 3 are one entry.
    EXPECT_EQ(record.dailyStates.get(DailyKey::PVE_POINT_BUY_COUNT), 3);
    // The stored value is 80000200, so bit 31 is set; testing it needs the unsigned 1U.
    EXPECT_TRUE(record.states.hasAnyBit(StateKey::PaySwitches, 1U << 31));
    EXPECT_EQ(record.arenaFirstName, "T");
    EXPECT_EQ(record.warnings.warnings.at(0).y, 6);
    EXPECT_EQ(record.announceCrc, -2);
    // Encoding back covers the fields that no line above looks at.
    EXPECT_EQ(encode(record).toHex(), kPlayer);
}

TEST(PlayerRecord, IsRefusedWhereverItIsCut) {
    // Two hex digits are one byte, so the prefixes run from empty to one byte short. None may
    // decode, which means that a missing tail is never taken for an empty list or an absent part.
    for (std::size_t length = 0; length < kPlayer.size(); length += 2) {
        ByteArray bytes = ByteArray::fromHex(kPlayer.substr(0, length));
        EXPECT_THROW(decode<PlayerRecord>(bytes), DecodeError) << length / 2;
    }
}

TEST(PlayerRecord, OddCountsAndAbsentParts) {
    // An alliance id of zero ends the membership; the name and the rest are not sent.
    EXPECT_EQ(decodePlayerRecords<AllianceMembership>("00000000").id, AllianceId{});
    // A count of ff means no warnings here, not 255 of them.
    EXPECT_TRUE(decodePlayerRecords<WarningList>("ff").warnings.empty());
    // Three numbers are two pairs, and of two values for one key the later holds.
    EXPECT_THAT(decodePlayerRecords<DailyStateList>(squeezed("0003 0002 00000001 0002 00000005")).values,
                ElementsAre(Pair(DailyKey::PVE_POINT_BUY_COUNT, 5)));
}

TEST(AwardData, TravelsInItsOwnOrder) {
    // A mask comes first, and fields left at zero are missing from both mask and data: exp,
    // pvePoint and gems set three bits, 4005. The data does not follow the bit order: props has
    // bit 0100, above just one other set bit of a380, yet three values precede it. The 02 before
    // props counts numbers, so it stands for one pair.
    const std::pair<AwardData, std::string> cases[] = {
        {{}, "00000000"},
        {{.exp = 1, .pvePoint = 2, .gems = 3}, "00004005 00000001 00000002 00000003"},
        {{.titanium = 1, .achiPoint = 2, .arenaIntegral = 3, .props = {{200, 4}}, .aircrafts = {{7, 5}}},
         "0000a380 00000001 00000002 00000003 02 000000c8 00000004 02 00000007 00000005"},
    };
    for (const auto& [award, hex] : cases) {
        EXPECT_EQ(encode(award).toHex(), squeezed(hex));
        EXPECT_EQ(decodePlayerRecords<AwardData>(squeezed(hex)), award);
    }
    // A count of 3 makes one pair, and no third number is read: the input ends after 1 and 2 and
    // is still used up exactly. The daily states above round an odd count up instead.
    EXPECT_EQ(decodePlayerRecords<AwardData>(squeezed("00000100 03 00000001 00000002")),
              (AwardData{.props = {{1, 2}}}));
}

}  // namespace
}  // namespace morvask::protocol
