/*
 * Keeps the rows of each mailbox in a map by mail id, and the bodies that have been opened in
 * separate maps under the same ids. Lists, pages and pushes from the server enter through one
 * storing step, while reading and deleting first look the row up and adjust the counts by what
 * they find. Events go out after the maps and counts have changed, so a listener sees the new
 * state.
 */
#include "game/mail/mail_manager.h"

#include "services/game_utils.h"

namespace morvask {
namespace {

using protocol::baseOf;

// The kind of the header picks the alternative of the row. An id that is already held has its
// whole row replaced, read flag included, so overlapping pages leave no duplicates.
const MailInfo& store(MailBox& box, const protocol::MailHeader& header) {
    MailInfo info = std::visit([](const auto& kind) { return MailInfo{kind}; }, header);
    // Converted from the raw header, not from a held row, so a mail that arrives twice is not
    // shifted twice.
    baseOf(info).time = GameUtils::modifyTimeZone(baseOf(header).time);
    return box.infos.insert_or_assign(baseOf(header).id, std::move(info)).first->second;
}

void merge(MailBox& box, const protocol::MailPage& page) {
    for (const protocol::MailHeader& header : page.headers) store(box, header);
}

void lower(int& count) {
    count = std::max(count - 1, 0);
}

/// Calls `change` with the bodies of a box.
template <class Change>
void withContents(MailContentBox& contents, MailBoxIndex box, Change change) {
    // The report bodies have another type than the letters, so `change` must be generic and the
    // three maps cannot share one conditional expression.
    if (box == MailBoxIndex::Reports) {
        change(contents.mailFightReportContents);
    } else {
        change(box == MailBoxIndex::Common ? contents.commonMailContents : contents.sendMailContents);
    }
}

}  // namespace

// With 40 mails counted by the server and 2 scout reports kept here, a box ends at an `allCount`
// of 42.
void MailManager::decode(const protocol::MailOverview& overview) {
    for (const MailBoxIndex index : kMailBoxes) {
        const auto& section = overview.of(index);
        MailBox& box = at(index);
        // A login replaces what the server keeps, older pages and their more flag among it, so that paging goes on
        // from the login's own page. Scout reports are kept only here and stay.
        std::erase_if(box.infos, [](const auto& held) { return !std::holds_alternative<ScoutReport>(held.second); });
        merge(box, section.page);
        box.hasMore = section.page.hasMore;
        box.notReadCount = section.notReadCount;
        // The server counts what it keeps; the scout reports kept here count as well, as they did when they came.
        box.allCount = section.allCount + static_cast<int>(std::ranges::count_if(box.infos, [](const auto& held) {
                           return std::holds_alternative<ScoutReport>(held.second);
                       }));
    }
    dispatchEvent(EVT_TYPE_FIRST_GET_MAIL_LIST);
}

// The page is added to the rows held. The counts stay, because they already cover mails that were
// not loaded.
void MailManager::decode(MailBoxIndex box, const protocol::MailPage& page) {
    merge(at(box), page);
    at(box).hasMore = page.hasMore;
    announce(EVT_TYPE_GET_TEN_MAIL, box);
}

void MailManager::receiveMailInfo(const protocol::MailPush& push) {
    // A push for any other box stores nothing, yet the plain event below still goes out.
    if (isMailBox(push.box)) {
        MailBox& box = at(push.box);
        // A copy, so that a listener that deletes the mail does not pull the row away from the
        // listeners after it.
        const MailInfo info = store(box, push.header);
        if (push.box != MailBoxIndex::Sent) ++box.notReadCount;
        ++box.allCount;
        dispatchEvent(receivedIn(push.box), info);
    }
    dispatchEvent(EVT_TYPE_RECEIVE_MAIL);
}

void MailManager::addScoutInfo(const ScoutReport& report) {
    MailBox& box = at(MailBoxIndex::Reports);
    box.infos.insert_or_assign(report.id, report);
    ++box.allCount;
    dispatchEvent(receivedIn(MailBoxIndex::Reports), MailInfo{report});
}

void MailManager::readMail(std::int64_t id, const protocol::ReadMail::Reply& body) {
    MailBox& box = at(body.box);
    const auto held = box.infos.find(id);
    // A mail deleted while its body was being fetched gets no body stored and raises no event.
    if (held == box.infos.end()) return;
    // The exchange yields the old flag, so only the first reading lowers the count.
    if (!std::exchange(baseOf(held->second).isRead, true)) lower(box.notReadCount);
    if (body.box == MailBoxIndex::Reports) {
        // This replaces the whole entry, so a battle replayed earlier is dropped when the report
        // is read again.
        mailContentBox.mailFightReportContents[id] = {body.report};
    } else if (body.box == MailBoxIndex::Common) {
        mailContentBox.commonMailContents[id] = body.letter;
    } else {
        mailContentBox.sendMailContents[id] = body.letter;
    }
    announce(EVT_TYPE_READ_MAIL, body.box, id);
}

void MailManager::deleteOneMailByIndexAndId(MailBoxIndex box, std::int64_t id) {
    // Extracting takes the row out of the map but keeps it alive, as its flag and kind are still
    // needed below.
    const auto removed = at(box).infos.extract(id);
    if (!removed) return;
    const MailInfo& info = removed.mapped();
    // A scout report was never counted as unread.
    if (!baseOf(info).isRead && !std::holds_alternative<ScoutReport>(info)) lower(at(box).notReadCount);
    lower(at(box).allCount);
    withContents(mailContentBox, box, [id](auto& contents) { contents.erase(id); });
    announce(EVT_TYPE_DELETE_ONE_MAIL, box, id);
}

// Each mail held raises its own events: three ids of which one is unknown give two rounds.
void MailManager::batchDeleteMail(MailBoxIndex box, const std::vector<std::int64_t>& ids) {
    for (const std::int64_t id : ids) deleteOneMailByIndexAndId(box, id);
}

void MailManager::deleteAllMailByIndex(MailBoxIndex box) {
    // The fresh box also loses its scout reports, and its more flag is absent again.
    at(box) = {};
    withContents(mailContentBox, box, [](auto& contents) { contents.clear(); });
    announce(EVT_TYPE_DELETE_ALL_MAIL, box);
}

void MailManager::clearAllMailData() {
    mailBox_ = {};
    mailContentBox = {};
}

void MailManager::announce(Event<> event, MailBoxIndex box, std::int64_t id) {
    dispatchEvent(about(event, box, id));
    dispatchEvent(event);
}

}  // namespace morvask
