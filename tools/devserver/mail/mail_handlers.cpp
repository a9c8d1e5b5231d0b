/*
 * Answers the requests of the mail screen: listing, paging, reading, replaying, claiming, sending
 * and deleting. Lists read headers from the player's Mailbox; opening a mail goes through headerOf
 * to its body, which is a record of its own. Arena reports live in ArenaState instead, so shared
 * reports and single deletes branch on the box. Filing and erasing are left to the mailbox
 * functions, which keep header and body together.
 */
#include "devserver/arena/arena_state.h"
#include "devserver/login/account.h"
#include "devserver/mail/mailbox.h"
#include "devserver/player/player.h"
#include "devserver/router.h"
#include "devserver/social/addressee.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

constexpr std::size_t kPageSize = 10;
constexpr int kLargestCount = 255;

/// The first mail of a new account, in one language. The first row serves for a language without one.
struct WelcomeRow {
    int languageId;
    std::string sender;
    std::string title;
    std::string content;

    static WelcomeRow fromJson(const Json& json) {
        return {json.get<int>("languageId"), json.get<std::string>("sender"), json.get<std::string>("title"),
                json.get<std::string>("content")};
    }
};

const Table<WelcomeRow> kWelcomes{"server/WelcomeMail", &WelcomeRow::languageId};
const AwardData kWelcomeGift{.money = 1'000, .props = {{propSid::kRelocation, 1}}};

// The flag is set and tested in one step, so a mailbox is welcomed once. The letter is filed
// without a push, because the list now being built carries it. A language without a row takes the
// first one, so the table must not be empty.
void welcomeByMail(Context context) {
    if (std::exchange(context.state<Mailbox>().isWelcomed, true)) return;
    const WelcomeRow* own = kWelcomes.find(context.state<Account>().languageId);
    const WelcomeRow& text = own ? *own : kWelcomes.rows().front();
    fileLetter(context, MailBoxIndex::Common, {MailType::System, text.sender, text.title, text.content, kWelcomeGift});
}

/// The newest mails that are older than `endId`.
MailPage pageBefore(const Mailbox::Headers& headers, Id endId) {
    MailPage page;
    // A reverse iterator made from lower_bound starts at the element before it, so `endId` itself
    // is left out and need not exist any more. With ids 1 to 25 and an `endId` of 16, the page
    // holds 15 down to 6, and hasMore is true because 5 is left.
    auto next = std::reverse_iterator{headers.lower_bound(endId)};
    for (; next != headers.rend() && page.headers.size() < kPageSize; ++next) page.headers.push_back(next->second);
    page.hasMore = next != headers.rend();
    return page;
}

// The order matters: the welcome is filed first so that this very list shows it, and trimming
// comes before counting so that the totals match what is kept.
MailOverview listMail(Context context, const GetMailList&) {
    welcomeByMail(context);
    trimFullBoxes(context);
    MailOverview overview;
    for (const MailBoxIndex box : kMailBoxes) {
        const Mailbox::Headers& headers = context.state<Mailbox>().of(box);
        const auto unread =
            std::ranges::count_if(headers, [](const auto& each) { return !baseOf(each.second).isRead; });
        // The largest id serves as the end, which makes the first page start at the newest mail.
        // The counts are of the whole box, not of the page.
        overview.of(box) = {pageBefore(headers, std::numeric_limits<Id>::max()), std::min<int>(unread, kLargestCount),
                            std::min<int>(headers.size(), kLargestCount)};
    }
    return overview;
}

GetTenMail::Reply nextPage(Context context, const GetTenMail& request) {
    return {request.msgType, pageBefore(context.state<Mailbox>().of(request.msgType), request.id)};
}

/// Both refuse a mail that is not in that box of the player's.
MailHeader& headerOf(Context context, MailBoxIndex box, Id id) {
    Mailbox::Headers& headers = context.state<Mailbox>().of(box);
    require(headers.contains(id), ReturnCode::NOT_FOUND);
    return headers.at(id);
}

// Bodies of all players lie in one store under shared ids. Going through headerOf first makes sure
// that the mail is in this player's box; the id alone would reach anybody's body.
MailBody& bodyOf(Context context, MailBoxIndex box, Id id) {
    return context.store().get<MailBody>(baseOf(headerOf(context, box, id)).id);
}

// Reading marks the header, which is what the unread count looks at. The reply carries both parts
// of the body, of which a letter fills one and a report the other.
ReadMail::Reply readOne(Context context, const ReadMail& request) {
    baseOf(headerOf(context, request.msgType, request.id)).isRead = true;
    const MailBody& body = bodyOf(context, request.msgType, request.id);
    return {request.msgType, body.letter, body.report};
}

// Letters have no battle, nor do reports that were filed as not replayable; both are refused.
FightInitData battleOf(const MailBody& body) {
    require(body.battle.has_value(), ReturnCode::NOT_FOUND);
    return *body.battle;
}

FightInitData playBackLetter(Context context, const PlayBack& request) {
    return battleOf(bodyOf(context, MailBoxIndex::Reports, request.messageId));
}

// Reads from another player's state, so the address must be in that player's shared list before
// anything is looked up. An address can outlast its report there: once the report is deleted, the
// lookup below answers NOT_FOUND.
MailBody sharedBody(Context context, const SharedReport& request) {
    const auto isRequested = [&](const MailAddress& shared) {
        return shared.msgType == request.fightReportType && shared.id == request.battleReportId;
    };
    const Context source = context.as(request.sourceId);
    require(std::ranges::any_of(source.state<Mailbox>().shared, isRequested), ReturnCode::NOT_FOUND);
    if (request.fightReportType == MailBoxIndex::Reports) {
        return bodyOf(source, MailBoxIndex::Reports, request.battleReportId);
    }
    // shareReport admits mailbox and arena reports alone, so whatever is not the one is the other.
    // An arena fight has no MailBody, and one is put together here for the callers.
    const ArenaFight& fight =
        require(source.state<ArenaState>().findFight(request.battleReportId), ReturnCode::NOT_FOUND);
    return {.report = fight.report, .battle = fight.battle};
}

MailFightReportContent readShared(Context context, const ReadOtherReport& request) {
    return sharedBody(context, request).report;
}

FightInitData playBackShared(Context context, const PlayBackOther& request) {
    return battleOf(sharedBody(context, request));
}

AwardData claimLetter(Context context, const GetSysAward& request) {
    SendAndCommonMailContent& letter = bodyOf(context, MailBoxIndex::Common, request.messageId).letter;
    require(letter.awardData.has_value(), ReturnCode::NOT_FOUND);
    // Marks the letter as claimed and tests the old mark at once, so a second claim is refused
    // before anything is granted.
    require(!std::exchange(letter.isReward, true), ReturnCode::ALREADY_CLAIMED);
    // The header has a mark of its own, which must follow the body's: trimming spares a letter for
    // as long as its header says unclaimed.
    std::get<CommonAndSendMailInfo>(headerOf(context, MailBoxIndex::Common, request.messageId)).isReward = true;
    Player{context}.grant(*letter.awardData);
    return *letter.awardData;
}

// Makes two mails with separate ids and bodies, so either side can delete its own. The addressee
// and the lengths are checked before the first is filed.
void send(Context context, const SendMail& request) {
    const Context recipient = requireAddressee(context, request.targetName);
    requireFitsIntoLetter(request.title, request.content);

    Letter letter{MailType::Player, Player{context}.profile().name, request.title, request.content};
    sendLetter(recipient, letter);
    // The name in a letter is the other side's: the sender's in the copy just sent, the
    // recipient's in the one kept in the sent box.
    letter.otherName = Player{recipient}.profile().name;
    context.push(fileLetter(context, MailBoxIndex::Sent, letter));
}

/// Deleting what is gone succeeds: a delete sent again after its reply was lost finds nothing.
void deleteOne(Context context, const DeleteMail& request) {
    if (request.msgType != MailBoxIndex::ArenaReports) return eraseMail(context, request.msgType, request.id);
    std::erase_if(context.state<ArenaState>().fights,
                  [&](const ArenaFight& fight) { return fight.header.id == request.id; });
}

void deleteSeveral(Context context, const BatchDeleteMail& request) {
    for (const Id id : request.ids) eraseMail(context, request.msgType, id);
}

// Takes the first header anew on each turn, since erasing it invalidates iterators to it; the id
// is passed by value and so outlives its entry.
void deleteAll(Context context, const DeleteAllMail& request) {
    const Mailbox::Headers& headers = context.state<Mailbox>().of(request.msgType);
    while (!headers.empty()) eraseMail(context, request.msgType, headers.begin()->first);
}

}  // namespace

// All of these need a logged-in player, whose context each handler gets.
void registerMail(Router& router) {
    router.on(listMail);
    router.on(nextPage);
    router.on(readOne);
    router.on(playBackLetter);
    router.on(readShared);
    router.on(playBackShared);
    router.on(claimLetter);
    router.on(send);
    router.on(deleteOne);
    router.on(deleteSeveral);
    router.on(deleteAll);
}

}  // namespace morvask::devserver
