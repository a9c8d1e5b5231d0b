/*
 * Lays out mail headers, bodies, pages and the overview, with the same code for reading and
 * writing. The box is passed down from page to header because no page or header states it.
 */
#include "protocol/mail/mail_records.h"

namespace morvask::protocol {

void CommonAndSendMailInfo::fields(Wire& wire, MailBoxIndex box) {
    BaseMailInfo::fields(wire);
    wire.str(sourceName);
    wire.str(title);
    if (box != MailBoxIndex::Common) return;
    wire.boolean(isHasAward);
    // A second flag follows only when the first is set, so the first must be read before this
    // test.
    if (isHasAward) wire.boolean(isReward);
}

void SendAndCommonMailContent::fields(Wire& wire, MailBoxIndex box) {
    wire.str(content);
    if (box != MailBoxIndex::Common) return;
    wire.boolean(isReward);
    wire.optional(awardData);
}

void headerFields(Wire& wire, MailBoxIndex box, MailHeader& header) {
    if (box == MailBoxIndex::Reports) {
        // A reader must pick the alternative first, or std::get would throw on a fresh entry. When
        // writing, the header must already match the box.
        if (wire.isReading()) header = FightMailInfo{};
        std::get<FightMailInfo>(header).fields(wire);
    } else {
        if (wire.isReading()) header = CommonAndSendMailInfo{};
        std::get<CommonAndSendMailInfo>(header).fields(wire, box);
    }
}

void MailPage::fields(Wire& wire, MailBoxIndex box) {
    wire.list(Count::u8, headers, [&](MailHeader& header) { headerFields(wire, box, header); });
    wire.boolean(hasMore);
}

void MailOverview::fields(Wire& wire) {
    for (const MailBoxIndex box : kMailBoxes) {
        Section& section = of(box);
        section.page.fields(wire, box);
        wire.u8(section.notReadCount);
        wire.u8(section.allCount);
    }
}

}  // namespace morvask::protocol
