/*
 * Keeps a player's mail in two places under one id: the header in a box of the Mailbox, the body
 * as a record in the store. Letters and reports both enter through `file`, which writes the two
 * together, and leave through eraseMail, which removes both. Pushing is a separate step on top of
 * filing. Sharing only notes a report's address, which others must then present.
 */
#include "devserver/mail/mailbox.h"

#include "base/string_utils.h"
#include "devserver/arena/arena_state.h"
#include "protocol/wire_map.h"
#include "rules/game_cfg.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// Sharing one more than this drops the oldest address, and that report is closed to others again.
constexpr std::size_t kSharesKept = 100;

bool hasUnclaimedAttachment(const MailHeader& header) {
    const auto* letter = std::get_if<CommonAndSendMailInfo>(&header);
    return letter && letter->isHasAward && !letter->isReward;
}

// The id goes into the header before the header is copied into the box, so the map key, the stored
// header, the body's key and the returned push all agree.
MailPush file(Context player, MailBoxIndex box, MailHeader header, MailBody body) {
    Mailbox::Headers& headers = player.state<Mailbox>().of(box);
    const Id id = baseOf(header).id = nextMailId(player);
    headers[id] = header;
    player.store().get<MailBody>(id) = std::move(body);
    return {box, std::move(header)};
}

FightMailInfo headerOf(Context player, MailAddress report) {
    if (report.msgType == MailBoxIndex::ArenaReports) {
        return require(player.state<ArenaState>().findFight(report.id), ReturnCode::NOT_FOUND).header;
    }
    const Mailbox::Headers& reports = player.state<Mailbox>().of(MailBoxIndex::Reports);
    // Only the reports box passes, so a letter cannot be shared; its header would not hold a
    // FightMailInfo either.
    require(report.msgType == MailBoxIndex::Reports && reports.contains(report.id), ReturnCode::NOT_FOUND);
    return std::get<FightMailInfo>(reports.at(report.id));
}

}  // namespace

Mailbox::Headers& Mailbox::of(MailBoxIndex box) {
    require(isMailBox(box), ReturnCode::UNKNOW_ERROR);
    // Box numbers start at 1 and the array at 0, so box 1 is element 0. The check above must come
    // first.
    return boxes.at(static_cast<std::size_t>(box) - 1);
}

void Mailbox::fields(Wire& wire) {
    for (const MailBoxIndex box : kMailBoxes) {
        // The map key is not written separately: it is taken back from the header once
        // headerFields has handled it.
        wireMap(wire, Count::u32, of(box), [&](Id& id, MailHeader& header) {
            headerFields(wire, box, header);
            id = baseOf(header).id;
        });
    }
    // A one-byte count holds up to 255, which leaves room for the 100 shares kept; raising that
    // limit past 255 needs a wider count here.
    wire.list(Count::u8, shared);
    wire.boolean(isWelcomed);
}

void MailBody::fields(Wire& wire) {
    letter.fields(wire, MailBoxIndex::Common);
    wire.record(report);
    wire.optional(battle);
}

void requireFitsIntoLetter(std::string_view title, std::string_view content) {
    require(StringUtils::getCount(title) <= GameCfg::MAIL_THEME_LIMIT &&
                StringUtils::getCount(content) <= GameCfg::MAIL_CONTENT_LIMIT,
            ReturnCode::BAD_NAME);
}

Id nextMailId(Context context) {
    return context.store().nextId("mail");
}

MailPush fileLetter(Context player, MailBoxIndex box, const Letter& letter) {
    // A letter in the sent box counts as read from the start, so it never adds to the unread
    // number.
    const CommonAndSendMailInfo header{{.type = letter.type, .time = player.now(), .isRead = box == MailBoxIndex::Sent},
                                       letter.otherName,
                                       letter.title,
                                       letter.attachment.has_value()};
    return file(player, box, header, {.letter = {.content = letter.content, .awardData = letter.attachment}});
}

void sendLetter(Context recipient, const Letter& letter) {
    recipient.push(fileLetter(recipient, MailBoxIndex::Common, letter));
}

void sendReport(Context recipient, FightMailInfo header, const MailFightReportContent& report,
                const FightInitData& battle) {
    MailBody body{.report = report};
    // Without a battle in the body, a later request to replay this report is refused.
    if (report.isplayBack) body.battle = battle;
    recipient.push(file(recipient, MailBoxIndex::Reports, std::move(header), std::move(body)));
}

void trimFullBoxes(Context player) {
    for (const MailBoxIndex box : kMailBoxes) {
        Mailbox::Headers& headers = player.state<Mailbox>().of(box);
        auto oldest = headers.begin();
        while (headers.size() > Mailbox::kMailsPerBox) {
            // Walks from the lowest id upwards and never goes back, as the mails passed over still
            // wait to be claimed. With 302 mails of which the oldest is unclaimed, it skips that
            // one and erases the next two. A box of nothing but unclaimed mail stays too full.
            oldest = std::find_if_not(oldest, headers.end(),
                                      [](const auto& held) { return hasUnclaimedAttachment(held.second); });
            if (oldest == headers.end()) break;
            // The iterator moves on before the erase, which would invalidate it.
            const Id id = (oldest++)->first;
            eraseMail(player, box, id);
        }
    }
}

void eraseMail(Context player, MailBoxIndex box, Id id) {
    // The body goes only if this player's box held the header; ids are shared by all players, and
    // another's body must stay.
    if (player.state<Mailbox>().of(box).erase(id) > 0) player.store().erase<MailBody>(id);
}

FightMailInfo shareReport(Context player, MailAddress report) {
    // Looked up first, so that a report which does not exist is refused before an older share is
    // dropped for it.
    FightMailInfo header = headerOf(player, report);
    std::vector<MailAddress>& shared = player.state<Mailbox>().shared;
    if (shared.size() == kSharesKept) shared.erase(shared.begin());
    shared.push_back(report);
    return header;
}

}  // namespace morvask::devserver
