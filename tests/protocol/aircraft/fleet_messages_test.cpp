/*
 * Pins the byte layout of fleet requests and of two records that contain squads. expectRequest
 * compares the channel and the encoded body separately, and readAll decodes a record and insists
 * that nothing is left over. The request test encodes one shared squad in several messages, so a
 * change to the slot layout shows up in all of those.
 */
#include "protocol/accessory/accessory_messages.h"
#include "protocol/aircraft/aircraft_messages.h"
#include "protocol/arena/arena_messages.h"
#include "protocol/campaign/campaign_messages.h"
#include "protocol/formation/formation_messages.h"
#include "protocol/strengthening/strengthening_messages.h"
#include "protocol/supply/supply_messages.h"

namespace morvask::protocol {
namespace {

template <class Request>
void expectRequest(const Request& request, int channel, std::string_view hex) {
    // The channel belongs to the request type and is not part of the encoded body, so it needs its
    // own check.
    EXPECT_EQ(static_cast<int>(Request::kOperation.channel), channel) << hex;
    EXPECT_EQ(encodeRequest(request).toHex(), ByteArray::fromHex(hex).toHex());
}

template <class Record>
Record readAll(std::string_view hex) {
    ByteArray bytes = ByteArray::fromHex(hex);
    auto record = decode<Record>(bytes);
    // decode advances bytes itself, so a record that stops too early leaves a remainder here.
    EXPECT_EQ(bytes.remaining(), 0U);
    return record;
}

TEST(FleetMessages, RequestsHaveTheirBytes) {
    AircraftSlotList squad;
    squad[0] = {1, 5};
    squad[4] = {20, 300};
    // Six slots: a filled one is sid and count, an empty one just a zero sid without a count. Slot
    // 0 gives 0001 0005, slots 1 to 3 give 0000 each, slot 4 gives 0014 012c for 20 and 300, and
    // slot 5 gives 0000.
    const std::string slots = "0001 0005 0000 0000 0000 0014 012c 0000";

    expectRequest(GetChapterFightData{208, squad}, 1108, "01 00d0" + slots);
    expectRequest(GetChapterAward{4, 1}, 1108, "02 0004 01");
    expectRequest(RepairSingleArmy{7, true}, 1103, "04 0007 01");
    expectRequest(SetDefence{}, 1103, "05 0000 0000 0000 0000 0000 0000");
    expectRequest(SetFormation{2, squad}, 1103, "08 02" + slots);
    expectRequest(StrengthUpgradeAttr{3, FighterAttr::Hp, false}, 1116, "01 03 01 00");
    expectRequest(ChallengeTrans{2, squad}, 1116, "03 02" + slots);
    expectRequest(InstallAccessory{9, 2}, 1120, "01 00000009 02");
    expectRequest(LevelUpAccessory{9, LevelUpType::Items}, 1120, "03 00000009 01");
    expectRequest(DecomposeBluePrint{1001, 3}, 1120, "06 03e9 00000003");
    // The supply line number takes one byte (11 is 0b), whereas the chapter fight number above
    // takes two (208 is 00d0).
    expectRequest(ChallengeSupplyLine{11, squad}, 1120, "0a 0b" + slots);
    expectRequest(AccessoryDrawCard{3, true, false}, 1120, "0c 03 01 00");
    expectRequest(MakeAndInstallAccessory{1036, 4}, 1120, "0d 040c 04");
    expectRequest(SaveArenaTeam{squad}, 1121, "03" + slots);
    expectRequest(GetArenaRankList{22, 42}, 1121, "0a 00000016 0000002a");
}

TEST(FleetMessages, AFormationThatWasNeverSavedIsOneByte) {
    // After the default id 3 and the count 2, the lone 00 is the unsaved formation. The 01
    // announces a saved one with its six slots, of which the second holds sid 6 and count 30
    // (001e).
    const auto box = readAll<FormationBoxRecord>("03 02  00  01 0000 0006 001e 0000 0000 0000 0000");
    EXPECT_EQ(box.defaultFormationId, 3);
    EXPECT_FALSE(box.formations.at(0));
    EXPECT_EQ(box.formations.at(1).value()[1], (AircraftSlot{6, 30}));
}

TEST(FleetMessages, AReportCountsSidsAndCountsOfItsLossesTogether) {
    // The byte before a loss list counts single numbers, not pairs. So 03 with 1, 5, 9 yields the
    // pair {1, 5} and the unpaired 9 is read but dropped, while 04 yields two pairs.
    const auto report = readAll<MailFightReportContent>(
        "00000001 41  00000001 42  01 00000000  00000007 00000000 01 02  00000000 0001 0002 0003 0004"
        "00 fffffffb 00000000  00  01 ffffffff  03 0001 0005 0009  04 0002 0006 0003 0007  01");
    EXPECT_EQ(report.thirdName, "");
    EXPECT_EQ(report.honor, -5);
    EXPECT_EQ(report.resources, std::vector{-1});
    EXPECT_EQ(report.attackerLose, (std::vector<AircraftSlot>{{1, 5}}));
    EXPECT_EQ(report.defenderLose, (std::vector<AircraftSlot>{{2, 6}, {3, 7}}));
    EXPECT_TRUE(report.isplayBack);
}

}  // namespace
}  // namespace morvask::protocol
