/*
 * Reads or writes the content of a battle report: the two sides, the place, the points, an
 * optional award, the resource changes and each side's losses. The same calls serve both
 * directions, so local values start as what writing needs and are overwritten when reading.
 */
#include "protocol/mail/mail_fight_report_content.h"

namespace morvask::protocol {
namespace {

/// The count takes sids and counts together; a last sid without a count is dropped.
void losses(Wire& wire, std::vector<AircraftSlot>& entries) {
    // Three entries are written as 6. When reading, the wire's number replaces this one: 7 gives
    // three entries and a lone sid.
    std::size_t numbers = 2 * entries.size();
    wire.u8(numbers);
    wire.repeat(numbers / 2, entries, [&](AircraftSlot& entry) {
        wire.u16(entry.sid);
        wire.u16(entry.count);
    });
    int loneSid = 0;
    // Twice the size is even, so only reading gets here. The sid must still be taken, or the next
    // field would start two bytes early.
    if (numbers % 2 != 0) wire.u16(loneSid);
}

}  // namespace

void MailFightReportContent::fields(Wire& wire) {
    wire.str(attackerName);
    wire.str(defenderName);
    bool hasThirdName = thirdName.has_value();
    wire.boolean(hasThirdName);
    // When reading, the string may not exist yet and is created to be read into.
    if (hasThirdName) wire.str(thirdName ? *thirdName : thirdName.emplace());
    wire.u32(attackerId);
    wire.u32(defenderId);
    wire.u8(attackerHead);
    wire.u8(defenderHead);
    wire.str(battleField);
    for (int* coordinate : {&battleFieldX, &battleFieldY, &attackFieldX, &attackFieldY}) wire.u16(*coordinate);
    wire.u8(invalidType);
    wire.s32(honor);
    wire.s32(revenge);
    wire.optional(awardData);
    wire.list(Count::u8, resources, [&](int& change) { wire.s32(change); });
    losses(wire, attackerLose);
    losses(wire, defenderLose);
    wire.boolean(isplayBack);
}

}  // namespace morvask::protocol
