/*
 * Checks the chat in two layers. The ChatQueue tests feed bare ids into a queue and look at the
 * order, the limit of 50 lines and the record of what was added and dropped. The ChatTest tests
 * send lines between the player and a second client, other, over the test server. They check who
 * receives a line, which texts and targets are refused, and that pushes, fetches and a new login
 * lead to the same lines.
 */
#include <numeric>

#include "devserver/alliance/alliance.h"
#include "devserver/mail/mailbox.h"
#include "game/chat/chat_manager.h"
#include "game/chat/chat_requests.h"
#include "game/mail/report_names.h"
#include "game/player/user_info_mgr.h"
#include "protocol/social/social_messages.h"
#include "services/language.h"
#include "support/game_test.h"

namespace morvask::test {
namespace {

using enum ReturnCode;
using Ids = std::vector<std::int64_t>;
using testing::ElementsAre;

// Sets the id alone, which is enough for the queue to order lines and find repeats.
std::vector<protocol::ChatMessage> messagesOf(const Ids& ids) {
    std::vector<protocol::ChatMessage> messages;
    for (const auto id : ids) messages.push_back({.id = id});
    return messages;
}

/// first, first + 1, ..., last.
Ids idsFrom(std::int64_t first, std::int64_t last) {
    // Both ends are included, so 3 to 5 makes 5 - 3 + 1 = 3 ids. The last must not lie more than
    // one below the first, or the size would wrap round to a huge number.
    Ids ids(static_cast<std::size_t>(last - first + 1));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

Ids operator+(Ids left, const Ids& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Takes either the lines held or the lines just added, and keeps their order, so that the tests
// check the sorting too.
Ids idsOf(const auto& infos) {
    Ids ids;
    for (const ChatInfoPtr& info : infos) ids.push_back(info->id);
    return ids;
}

// A fetch that overlaps or directly follows the held lines is joined to them: after 1, 2 come 3,
// 4. If there is a gap, as with 4, 5, or the fetch is older, it replaces them. A gap inside the
// fetch itself, as in 2, 3, 5, does no harm, and an empty fetch changes nothing.
TEST(ChatQueue, FetchContinuesOrReplacesWhatIsHeld) {
    const struct {
        Ids held, fetched, expected;
    } cases[] = {
        {{}, {3, 1, 2}, {1, 2, 3}},
        {{1, 2}, {4, 3}, {1, 2, 3, 4}},
        {{1, 2}, {5, 4}, {4, 5}},
        {{5, 6}, {1, 2}, {1, 2}},
        {{1, 2}, {2, 3, 5}, {1, 2, 3, 5}},
        {{1, 2}, {1, 2}, {1, 2}},
        {{1, 2}, {}, {1, 2}},
        // A line pushed while the fetch was on its way: the lines it jumped go in before it.
        {{1, 2, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        // Fifty held, a line among them pushed ahead of two the fetch brings: the two oldest go.
        {idsFrom(1, 49) + Ids{52}, {50, 51, 52}, idsFrom(3, 52)},
    };
    for (const auto& [held, fetched, expected] : cases) {
        ChatQueue queue;
        queue.append(messagesOf(held));
        queue.merge(messagesOf(fetched));
        EXPECT_EQ(idsOf(queue.infos), expected);
        // The append before the merge had filled this list, so the merge has to clear it: fetched
        // lines are not reported as pushed ones.
        EXPECT_TRUE(queue.added.empty());
    }
}

TEST(ChatQueue, PushSaysWhatItAddedAndDropped) {
    ChatQueue queue;
    queue.append(messagesOf(idsFrom(1, 49)));
    EXPECT_EQ(queue.removedLength, 0);
    queue.append(messagesOf({52, 50, 51}));
    EXPECT_EQ(queue.infos.size(), 50U);
    // 49 held and 3 pushed make 52, so the two oldest lines go.
    EXPECT_EQ(queue.removedLength, 2);
    // Sorted by id, although they were pushed as 52, 50, 51.
    EXPECT_THAT(idsOf(queue.added), ElementsAre(50, 51, 52));
    // Compares pointers: both lists share the same line object, not two equal copies.
    EXPECT_EQ(queue.added.back(), queue.infos.back());
}

// As a push repeated after the connection came back would: each line is held and shown once.
TEST(ChatQueue, PushLeavesOutTheLinesThatItRepeats) {
    const struct {
        Ids held, pushed, expected, added;
    } cases[] = {
        {{1, 2}, {1, 2}, {1, 2}, {}},
        {{1, 2}, {2, 3, 3}, {1, 2, 3}, {3}},
        {{}, {4, 4}, {4}, {4}},
        {idsFrom(1, 50), {1, 51}, idsFrom(2, 51), {51}},
    };
    for (const auto& [held, pushed, expected, added] : cases) {
        ChatQueue queue;
        queue.append(messagesOf(held));
        queue.append(messagesOf(pushed));
        EXPECT_EQ(idsOf(queue.infos), expected);
        EXPECT_EQ(idsOf(queue.added), added);
        // What was held plus what was new, less what remains, is what was dropped: 50 + 1 - 50 = 1
        // in the last case and 0 in the others. The signed sizes keep the subtraction from
        // wrapping.
        EXPECT_EQ(queue.removedLength, std::ssize(held) + std::ssize(added) - std::ssize(expected));
    }
}

class ChatTest : public GameTest {
protected:
    static ChatManager& chat() { return ChatManager::get(); }

    Peer other{*this, server, "other"};
};

TEST_F(ChatTest, SystemMessageFallsBackThroughTheLanguages) {
    ChatInfo info{{.contentType = protocol::ChatContentType::System, .content = "plain"}};
    info.languageList = {{7, "unknown"}};
    // A text under key 7 alone is not used, so the plain content shows.
    EXPECT_EQ(info.getContent(), "plain");
    // Each key added has to win over those already there: 1 over the plain content, 19 over 1, and
    // 0 over 19.
    for (const int key : {1, 19, 0}) {
        info.languageList.push_back({key, std::to_string(key)});
        EXPECT_EQ(info.getContent(), std::to_string(key));
    }
    info.contentType = protocol::ChatContentType::Normal;
    // A normal line shows its own content, whatever the list holds.
    EXPECT_EQ(info.getContent(), "plain");
}

TEST_F(ChatTest, WorldLinesReachEveryoneWithConsecutiveIds) {
    // A reference to the live queue, so the later checks see each change without asking again.
    const auto& lines = chat().chatWorldInfosQueue.infos;
    // The world's own lines come first.
    const std::size_t seeded = lines.size();
    // Ids start at 1 and run on from the seeded lines. Two more are expected, since the three
    // refused texts below must not use up an id.
    Ids expected(seeded + 2);
    std::iota(expected.begin(), expected.end(), 1);
    hear(chat(), chat().EVT_TYPE_UPDATE_WORLD_CHAT, chat().EVT_TYPE_GET_WORLD_QUEUE_CHAT);
    run(WorldChatCommand{{"hello"}});
    other.call(protocol::WorldChat{"<img src='x'/>"});
    EXPECT_EQ(run(WorldChatCommand{{" "}}).state, BAD_NAME);
    EXPECT_EQ(run(WorldChatCommand{{std::string(251, 'a')}}).state, BAD_NAME);
    // Decoded, this is the single letter A; it is refused all the same, so a long reference does
    // not pass for a short text.
    EXPECT_EQ(run(WorldChatCommand{{"&#" + std::string(100'000, '0') + "65;"}}).state, BAD_NAME);
    run(GetAllWorldChatCommand{});

    // One update for the player's own line, one for the other's, then the fetch, which must not
    // double the lines already held.
    EXPECT_THAT(takeHeard(), ElementsAre("evt_type_update_world_chat", "evt_type_update_world_chat",
                                         "evt_type_get_world_queue_chat"));
    ASSERT_EQ(idsOf(lines), expected);
    EXPECT_EQ(lines[seeded]->sourceId, PlayerId{playerId()});
    // Angle brackets are stored as character references, so the line shows as text and not as an
    // image.
    EXPECT_EQ(lines[seeded + 1]->content, "&#60;img src='x'/&#62;");
    EXPECT_EQ(other.pushes<protocol::WorldChatPush>().front().messages.at(0).content, "hello");

    UserInfoMgr::get().clearChatAndMailData();
    EXPECT_TRUE(lines.empty());
    login();
    // The login restores the same lines with the same ids.
    EXPECT_EQ(idsOf(lines), expected);
}

TEST_F(ChatTest, AllianceLinesStayAmongTheMembers) {
    EXPECT_EQ(run(GroupChatCommand{{"anyone?"}}).state, NOT_IN_ALLIANCE);
    onServer([](devserver::Context leader) { devserver::Alliance::found(leader, "Wings"); });
    run(GroupChatCommand{{"alone"}});
    // The alliance exists by now, but the other player has not joined it, so nothing is pushed to
    // them.
    EXPECT_TRUE(other.pushes<protocol::GroupChatPush>().empty());

    onServer(
        [&](devserver::Context leader) { devserver::Alliance::of(leader).admit(other.record.profile.id.number()); });
    other.call(protocol::GroupChat{"not now"});
    sync();
    // The player's own line and the one sent after the other was admitted.
    ASSERT_EQ(chat().chatGroupInfosQueue.infos.size(), 2U);
    EXPECT_EQ(chat().chatGroupInfosQueue.infos[1]->sourceName, other.record.profile.name);
}

TEST_F(ChatTest, SharedReportComesBackAsALineThatOthersCanOpen) {
    using protocol::FightMailInfo;
    onServer([](devserver::Context player) {
        sendReport(player, {{}, FightMailInfo::kAttackWon | FightMailInfo::kResourcePoint, "oil_mine.17"}, {}, {});
    });
    sync();
    std::int64_t id = 0;
    onServer([&](devserver::Context player) {
        id = player.state<devserver::Mailbox>().of(MailBoxIndex::Reports).begin()->first;
    });
    // The box holds the one report just sent, so the next id belongs to none.
    EXPECT_EQ(run(ShareReportCommand{{protocol::ShareChannel::World, id + 1}}).state, NOT_FOUND);
    EXPECT_EQ(run(ShareReportCommand{{protocol::ShareChannel::Alliance, id}}).state, NOT_IN_ALLIANCE);
    ASSERT_EQ(run(ShareReportCommand{{protocol::ShareChannel::World, id}}).state, SUCCESS);

    const ChatInfo& line = *chat().chatWorldInfosQueue.infos.back();
    EXPECT_EQ(line.reportHeader().resultType(), protocol::FightResultType::AttackWon);
    // The number after the dot in the place name becomes the level in the title: "oil_mine.17"
    // ends in "Lv.17".
    EXPECT_EQ(realTitle2(line.reportHeader()), Language::get("uc237") + " Lv.17");
    // The chat line itself carries all that another player needs to open the report: the sender,
    // the report's id and its type.
    EXPECT_EQ(other.call(protocol::ReadOtherReport{{line.sourceId, line.battleReportId, line.fightReportType}}).state,
              SUCCESS);
}

TEST_F(ChatTest, PrivateLineReachesBothUnlessTheSenderIsBlocked) {
    const std::string name = other.record.profile.name;
    EXPECT_EQ(run(PrivateChatCommand{{"hi", "Nobody"}}).state, PLAYER_NOT_FOUND);
    EXPECT_EQ(run(PrivateChatCommand{{"hi", UserInfo::get().name}}).state, INVALID_TARGET);
    EXPECT_EQ(run(PrivateChatCommand{{"hi", name}}).state, SUCCESS);
    other.call(protocol::AddBlackList{"", PlayerId{playerId()}});
    EXPECT_EQ(run(PrivateChatCommand{{"hi again", name}}).state, BLOCKED);
    // The sender keeps a copy of the delivered line, but none of the blocked one.
    EXPECT_EQ(chat().chatPrivateInfosQueue.infos.size(), 1U);
    EXPECT_EQ(other.pushes<protocol::PrivateChatPush>().size(), 1U);
}

}  // namespace
}  // namespace morvask::test
