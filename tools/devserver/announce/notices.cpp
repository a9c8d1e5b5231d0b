/*
 * Keeps the world's notices and serves them to clients in the language of their account. The first
 * notices and later ones alike are appended to the NoticeBoard by publishNotice, which stamps them
 * with the current time. At login the player's record gets the board's checksum; a client that
 * sends the same checksum back with its request for the list gets an empty reply, otherwise all
 * headers. The text of a notice is fetched separately, by the id from its header.
 */
#include "devserver/announce/notices.h"

#include <chrono>

#include "base/crypto.h"
#include "devserver/login/account.h"
#include "devserver/router.h"
#include "protocol/announce/announce_messages.h"
#include "protocol/player/player_record.h"
#include "rules/table.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

struct Notice {
    Translations title;
    Translations content;
    // Rows from the table leave this at 0; publishNotice sets it for those on the board.
    Seconds time = 0;

    void fields(Wire& wire) {
        wire.record(title);
        wire.record(content);
        wire.s64(time);
    }

    static Notice fromJson(const Json& json) {
        return {json.get<Translations>("title"), json.get<Translations>("content")};
    }
};

/// What a new world starts with, oldest first.
const Table<Notice> kFirstNotices{"server/Notice"};

struct NoticeBoard {
    static constexpr std::string_view kKind = "notices";
    /// A notice's id is its place, from 1.
    std::vector<Notice> notices;

    void fields(Wire& wire) { wire.list(Count::u8, notices); }

    /// Never 0, which tells the client that there are none.
    std::int32_t checksum() const {
        // Seven hex digits are 28 bits, at most 268,435,455, which fits a signed 32-bit number.
        // With eight, std::stoi could throw for being out of range.
        constexpr std::size_t kHexDigits = 7;
        // The hash covers the whole encoded board, so a new notice or a changed text gives another
        // checksum, apart from rare collisions. Setting the lowest bit turns 0 into 1 and leaves
        // odd values alone.
        return std::stoi(crypto::sha256Hex(encode(*this).toHex()).substr(0, kHexDigits), nullptr, 16) | 1;
    }
};

std::string dateOf(Seconds time) {
    using namespace std::chrono;
    // Whole days in UTC: 86,399 still gives 1970-01-01, and 86,400 gives 1970-01-02.
    const year_month_day date{floor<days>(sys_seconds{seconds{time}})};
    return fmt::format("{}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

void publishFirstNotices(Context world) {
    // The order of the rows decides the ids, and all of them carry the time at which the world was
    // created.
    for (const Notice& notice : kFirstNotices) publishNotice(world, notice.title, notice.content);
}

GetAnnounceInfo::Reply list(Context context, const GetAnnounceInfo& request) {
    const NoticeBoard& board = context.store().get<NoticeBoard>();
    AnnounceList list{board.checksum()};
    if (list.announceCrc == request.announceCrc) return {};
    // The ids must count as read does, which takes id 1 as index 0.
    for (int id = 1; const Notice& notice : board.notices) {
        list.headers.push_back({id++, notice.title.in(context.state<Account>().languageId), dateOf(notice.time)});
    }
    return {list};
}

AnnounceContentInfo read(Context context, const ReadAnnounceInfo& request) {
    const auto& notices = context.store().get<NoticeBoard>().notices;
    // The signed size lets 0 and negative ids be refused here, before the cast below would turn
    // them into huge indexes.
    require(request.id >= 1 && request.id <= std::ssize(notices), ReturnCode::NOT_FOUND);
    return {notices[static_cast<std::size_t>(request.id - 1)].content.in(context.state<Account>().languageId)};
}

}  // namespace

const std::string& Translations::in(int languageId) const {
    // Any language other than the two Chinese ones gets English.
    if (languageId == kSimplifiedChinese) return zh_CN;
    return languageId == kTraditionalChinese ? zh_TW : en;
}

void Translations::fields(Wire& wire) {
    wire.str(en);
    wire.str(zh_CN);
    wire.str(zh_TW);
}

Translations Translations::fromJson(const Json& json) {
    return {json.get<std::string>("en"), json.get<std::string>("zh_CN"), json.get<std::string>("zh_TW")};
}

void publishNotice(Context context, Translations title, Translations content) {
    // Only ever append: inserting or removing a notice would shift the ids of those after it,
    // which clients may still hold.
    context.store().get<NoticeBoard>().notices.push_back({std::move(title), std::move(content), context.now()});
}

void registerNotices(Router& router) {
    router.onCreateWorld.push_back(publishFirstNotices);
    router.onLogin.push_back([](Context context, PlayerRecord& record) {
        record.announceCrc = context.store().get<NoticeBoard>().checksum();
    });
    router.on(list);
    router.on(read);
}

}  // namespace morvask::devserver
