/*
 * Checks how a BattleSlot converts between fractional statistics and the integers on the wire, and
 * which slots the decoder refuses. slotOf decodes a single slot and lets DecodeError through, so
 * it serves the valid and the refused cases alike.
 */
#include "protocol/battle/fight_init_data.h"

namespace morvask::protocol {
namespace {

BattleSlot slotOf(std::string_view hex) {
    ByteArray bytes = ByteArray::fromHex(hex);
    return decode<BattleSlot>(bytes);
}

TEST(BattleRecord, StatisticsTravelAsHundredthsAndThousandths) {
    // Attack and hit points are in hundredths: 000000fa is 250, so 2.5. The four base rates are
    // hundredths too, but the last four fields are thousandths, so 00fa there means 0.25.
    constexpr std::string_view kHex = "0005 000a 000000fa 00002710 0001 0002 0003 0004 00fa 0006 0007 ffff";
    BattleSlot slot = slotOf(kHex);
    EXPECT_EQ(std::tuple(slot.sid, slot.count, slot.singleAttack, slot.singleHp), std::tuple(5, 10, 2.5, 100));
    EXPECT_EQ(std::tuple(slot.baseHit, slot.baseDodge, slot.baseCrit, slot.baseCritResist),
              std::tuple(0.01, 0.02, 0.03, 0.04));
    EXPECT_EQ(std::tuple(slot.restraint, slot.antiRestraint, slot.critIncr), std::tuple(0.25, 0.006, 0.007));

    // 2.496 becomes 249.6 and rounds to 250, where truncation would give 249. A critReduce of 1000
    // would need 1000000, so it is held at ffff.
    slot.singleAttack = 2.496;
    slot.critReduce = 1000;
    EXPECT_EQ(encode(slot), ByteArray::fromHex(kHex)) << "writing rounds, and stops at what the field holds";
}

TEST(BattleRecord, ASquadronThatCannotBeSimulatedIsUndecodable) {
    const std::string rates(32, '0');
    // The valid slot comes first; the three after it change one value each: sid 21 instead of 20,
    // no hit points, no aircraft.
    EXPECT_NO_THROW(slotOf("0014 0001 00000064 00000064" + rates));
    EXPECT_THROW(slotOf("0015 0001 00000064 00000064" + rates), DecodeError);
    EXPECT_THROW(slotOf("0014 0001 00000064 00000000" + rates), DecodeError);
    EXPECT_THROW(slotOf("0014 0000 00000064 00000064" + rates), DecodeError);
}

}  // namespace
}  // namespace morvask::protocol
