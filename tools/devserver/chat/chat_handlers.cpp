/*
 * Carries chat on the world, alliance and private channels, shares battle reports as chat lines,
 * and fills the world channel when a world is created. Typed text passes through `lineFrom`, which
 * checks and escapes it, and `messageFrom` adds the sender's details. The posting functions then
 * assign the line's id and push it. World lines are also stored, so that `fetchWorld` can return
 * them later.
 */
#include "base/markup_escape.h"
#include "base/string_utils.h"
#include "devserver/alliance/alliance.h"
#include "devserver/arena/arena_state.h"
#include "devserver/battle/combat.h"
#include "devserver/mail/mailbox.h"
#include "devserver/router.h"
#include "devserver/social/addressee.h"
#include "protocol/chat/chat_messages.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

constexpr std::size_t kWorldLinesKept = 50;

/// The world channel's latest lines. The other channels keep none: they reach only those who are online.
struct WorldChatLog : ChatMessages {
    static constexpr std::string_view kKind = "world chat";
};

/// Each channel numbers its lines on its own.
Id nextLineId(Context context, std::string_view channel) {
    // The channel name alone selects the counter, so all alliances draw their ids from one
    // sequence.
    return context.store().nextId(fmt::format("{} chat", channel));
}

// The content goes in as given, so typed text must be escaped by the caller. The id is left for
// the posting function to set.
ChatMessage messageFrom(Context context, std::string content) {
    const Player player{context};
    return {.sourceId = PlayerId{context.playerId()},
            .vipLevel = player.profile().vipLevel,
            .head = player.profile().photoId,
            .sourceName = player.profile().name,
            .militaryRank = player.city().militaryRank,
            .content = std::move(content)};
}

/// A line arrives escaped, and the limit counts its escapes in full: one escape can be padded to any length.
/// Escaping it again stops the markup of a sender that did not.
ChatMessage lineFrom(Context context, const std::string& text) {
    // The limit is checked on the text as received, so the escapes that the next line adds do not
    // count against it.
    require(!isBlank(text) && StringUtils::getCount(text) <= GameCfg::CHAT_INPUT_LIMIT, ReturnCode::BAD_NAME);
    return messageFrom(context, XMLDecoder::escape(text));
}

void postToWorld(Context context, ChatMessage message) {
    message.id = nextLineId(context, "world");
    std::vector<ChatMessage>& kept = context.store().get<WorldChatLog>().messages;
    // Dropping the oldest line first keeps the log at 50. Testing for equality is enough, because
    // each call adds a single line.
    if (kept.size() == kWorldLinesKept) kept.erase(kept.begin());
    kept.push_back(message);
    // Only the new line is pushed; the log is for those who fetch it.
    context.pushToEveryone(WorldChatPush{{{message}}});
}

void postToAlliance(Context context, ChatMessage message) {
    const Alliance alliance = Alliance::of(context);
    message.id = nextLineId(context, "alliance");
    const GroupChatPush push{{{message}}};
    // `tellOthers` leaves out the sender, who gets the same push separately below.
    alliance.tellOthers(push);
    context.push(push);
}

ChatMessages fetchWorld(Context context, const GetAllWorldChat&) {
    // The log adds no fields of its own to `ChatMessages`, so returning it as the base type loses
    // nothing.
    return context.store().get<WorldChatLog>();
}

void sayToWorld(Context context, const WorldChat& request) {
    postToWorld(context, lineFrom(context, request.message));
}

void sayToAlliance(Context context, const GroupChat& request) {
    postToAlliance(context, lineFrom(context, request.message));
}

void sayInPrivate(Context context, const PrivateChat& request) {
    const Context target = requireAddressee(context, request.targetName);
    // Compared by player id after the name has been resolved, so players cannot write to
    // themselves.
    require(target.playerId() != context.playerId(), ReturnCode::INVALID_TARGET);

    PrivateChatPush push{lineFrom(context, request.message)};
    push.id = nextLineId(context, "private");
    // Both sides receive the same push with the same line id; the sender's copy shows what was
    // sent.
    target.push(push);
    context.push(push);
}

void share(Context context, const ShareReport& request) {
    const FightMailInfo header = shareReport(context, {request.type, request.reportId});
    // The report's title serves as the text, and the fields below let the client find the report.
    // Any channel other than `World` posts to the alliance.
    ChatMessage message = messageFrom(context, header.title);
    message.contentType = ChatContentType::Report;
    message.battleResult = header.result;
    message.battleReportId = request.reportId;
    message.fightReportType = request.type;
    (request.channel == ShareChannel::World ? postToWorld : postToAlliance)(context, std::move(message));
}

void welcome(Context world) {
    // By language id: English, simplified and traditional Chinese.
    const std::vector<ChatTranslation> texts{{0, "Welcome, commanders! Join an alliance and take the skies together."},
                                             {1, "欢迎各位指挥官！加入联盟，一起征服天空。"},
                                             {19, "歡迎各位指揮官！加入聯盟，一起征服天空。"}};
    // Built without `messageFrom`, since no player is speaking. The content repeats the first
    // translation, the English one.
    postToWorld(world, {.head = ChatMessage::kSystemHead,
                        .contentType = ChatContentType::System,
                        .content = texts.front().content,
                        .languageList = texts});
}

/// A few computer players talk in the world channel, in the three languages; one line holds markup characters as a
/// player would type them, and one shares a battle between two of them that can be replayed.
void talkAmongComputers(Context world) {
    const std::vector<Id> players = ArenaLadder::of(world).order;
    // With too few players on the ladder the channel keeps just the welcome. The battle below
    // needs at least two.
    if (players.size() < 4) return;
    const std::vector<std::string> lines{
        "Anyone up for a raid on the oil fields tonight?", "新来的指挥官，欢迎加入我们联盟！", "有人要一起打關卡嗎？",
        "Tip: <shield> your base | 100% before logging off", "GG to whoever hit my silicon mine"};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Speakers take turns: with four players, the fifth line has index 4, and 4 % 4 = 0 brings
        // back the first.
        const Context speaker = world.as(players[index % players.size()]);
        postToWorld(speaker, messageFrom(speaker, XMLDecoder::escape(lines[index])));
    }

    const Context attacker = world.as(players[0]);
    const Context defender = world.as(players[1]);
    // The arena teams are only copied into camps here; no aircraft are spent and no losses are
    // applied.
    const Battle battle = fight(world.random(), playerCamp(Player{attacker}, attacker.state<ArenaState>().team),
                                playerCamp(Player{defender}, defender.state<ArenaState>().team));
    MailFightReportContent report = battle.report();
    report.battleField = Player{defender}.profile().name;
    const int result = battle.attackerWon ? FightMailInfo::kAttackWon : FightMailInfo::kAttackLost;
    // The report has to be in the attacker's mailbox before `share` can refer to it.
    sendReport(attacker,
               FightMailInfo{{.type = MailType::Player, .time = world.now()}, result, Player{defender}.profile().name},
               report, battle.record);
    // The last entry has the highest key, which is taken to be the report just sent.
    const Id reportId = attacker.state<Mailbox>().of(MailBoxIndex::Reports).rbegin()->first;
    share(attacker, ShareReport{.channel = ShareChannel::World, .reportId = reportId, .type = MailBoxIndex::Reports});
}

}  // namespace

void registerChat(Router& router) {
    // Registered ahead of the talk, so that the welcome comes first when the hooks run in order.
    router.onCreateWorld.push_back(welcome);
    router.onCreateWorld.push_back(talkAmongComputers);
    router.on(fetchWorld);
    router.on(sayToWorld);
    router.on(sayToAlliance);
    router.on(sayInPrivate);
    router.on(share);
}

}  // namespace morvask::devserver
