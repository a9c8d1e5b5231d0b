#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "fuzz/logged_in.h"
#include "fuzz/shown_text.h"
#include "game/player/user_info.h"
#include "net/request_layer.h"
#include "net/s2c_data_update.h"
#include "net/socket_adapter.h"
#include "protocol/chat/chat_messages.h"
#include "protocol/mail/mail_messages.h"
#include "protocol/message.h"
#include "protocol/social/social_messages.h"
#include "screens/social/chat/chat_window.h"
#include "ui/windows/scene_manager.h"
#include "ui/windows/window_manager.h"

namespace morvask::fuzz {
namespace {

using protocol::ChatContentType;
using protocol::ChatMessage;

/// A request that a tap sent.
struct Asked {
    ChannelIds channel;
    ByteArray body;

    /// The request of that kind that it is, if it is one.
    template <class Request>
    std::optional<Request> as() const {
        constexpr protocol::Operation kOperation = Request::kOperation;
        if (channel != kOperation.channel) return std::nullopt;
        ByteArray bytes{body};
        if (kOperation.type && (bytes.remaining() == 0 || bytes.readUnsignedByte() != *kOperation.type))
            return std::nullopt;
        return protocol::decode<Request>(bytes);
    }
};

/// The client's models on the offscreen engine, with nobody logged in but the player's own id known, and the chat's
/// three lists on the screen. Its requests go nowhere, but each is heard.
struct Client {
    static constexpr PlayerId kPlayer{7};
    static constexpr Size kListSize{ChatInfoItem::kWidth, 900};

    SocketAdapter nowhere{""};
    std::vector<Handle<ChatList>> lists;
    std::vector<Asked> asked;

    Client() {
        startClient();
        SocketAdapter::sending = [this](int channel, const ByteArray& body) {
            asked.push_back({static_cast<ChannelIds>(channel), body});
        };
    }

    /// The lists on a screen of their own, made anew when another screen has taken their place.
    void enter() {
        UserInfo::get().id = kPlayer;
        if (!lists.empty() && lists.front() && lists.front()->getParent() == Director::get().getRunningScene()) return;
        SceneManager::get().switchTo<Scene>();
        Director::get().step();
        lists.clear();
        for (const ChatTab tab : {ChatTab::World, ChatTab::Alliance, ChatTab::Private}) {
            const auto list = make<ChatList>(kListSize, tab);
            Director::get().getRunningScene()->addChild(list);
            lists.emplace_back(list);
        }
    }

    /// The line as the server pushes it to its channel.
    static void push(ChatTab tab, const ChatMessage& line) {
        ByteArray body = tab == ChatTab::World      ? protocol::encodePush(protocol::WorldChatPush{{{line}}})
                         : tab == ChatTab::Alliance ? protocol::encodePush(protocol::GroupChatPush{{{line}}})
                                                    : protocol::encodePush(protocol::PrivateChatPush{line});
        S2CDataUpdate::get().receiveHandler(body);
    }

    static void frames(int count) {
        for (int frame = 0; frame < count; ++frame) Director::get().step();
    }

    /// A finger's tap there, with the frames that a tap takes; what it asked for is in `asked`.
    void tap(Vec2 point) {
        asked.clear();
        // A fresh connection to nowhere for each tap, so that no request of the last one masks the screen.
        RequestLayer::get().attach(nowhere);
        Director::get().touches().press(0, point);
        frames(2);
        Director::get().touches().release(0, point);
        frames(2);
        RequestLayer::get().detach();
    }
};

/// A player's id is four bytes on the wire, unsigned in a chat line and signed in the card's request.
bool isSameId(PlayerId asked, PlayerId named) {
    return static_cast<std::uint32_t>(asked.number()) == static_cast<std::uint32_t>(named.number());
}

/// Whatever a tap on the row asks for is what the line names: its sender's card, or its shared report.
void asksOnlyWhatTheLineNames(const std::vector<Asked>& asked, const ChatMessage& line, ChatTab tab) {
    for (const Asked& request : asked) {
        if (const auto card = request.as<protocol::CheckChatInfo>()) {
            breaks(!isSameId(card->playerId, line.sourceId));
            // A kind that this build does not know leads nowhere from the world list.
            breaks(tab == ChatTab::World && line.contentType != ChatContentType::Normal &&
                   line.contentType != ChatContentType::Report);
        } else if (const auto report = request.as<protocol::ReadOtherReport>()) {
            breaks(line.contentType != ChatContentType::Report || tab == ChatTab::Private);
            breaks(!isSameId(report->sourceId, line.sourceId) || report->battleReportId != line.battleReportId ||
                   report->fightReportType != line.fightReportType);
        } else {
            breaks(true);
        }
    }
}

/// The targets of touches below a node: a text's links.
void collectLinks(Node& node, std::vector<Handle<Node>>& links) {
    for (const NodePtr& child : node.getChildren()) {
        if (dynamic_cast<TouchTarget*>(child.get())) links.emplace_back(child);
        collectLinks(*child, links);
    }
}

}  // namespace

void chatRow(Bytes input) {
    if (input.empty()) return;
    // Never taken down: the process ends with it.
    static Client* const client = new Client;
    client->enter();
    ByteArray bytes{input.subspan(1)};
    ChatMessage message = protocol::decode<ChatMessage>(bytes);
    const auto tab = static_cast<ChatTab>(1 + input[0] % 3);
    if (input[0] & 0x80) message.sourceId = Client::kPlayer;

    // The row alone.
    auto line = std::make_shared<ChatInfo>();
    static_cast<ChatMessage&>(*line) = message;
    const auto row = make<ChatInfoItem>();
    Director::get().getRunningScene()->addChild(row);
    row->setData({tab, line});
    breaks(!isWholeSize(row->getContentSize()) || row->getContentSize().height <= 0);
    // What a player wrote, and the sender's name, are shown as text; only the system's own lines carry markup.
    const bool fromPlayer = line->contentType != protocol::ChatContentType::System;
    breaks(fromPlayer && holdsMoreThanText(*row->child<Node>("chatContent")));
    breaks(holdsMoreThanText(*row->child<Node>("chatHeader")));
    row->removeFromParent();
    // A frame lets go of what was removed and runs what the row left to do.
    Director::get().step();

    // The row in its list, among the lines before it, scrolled to as a push scrolls there; then a tap on its sender's
    // name and on each link that shows opens nothing at once, and asks only for what the line names.
    // The lists lie on each other, as in the window, which shows one at a time.
    for (const Handle<ChatList>& list : client->lists) list->setVisible(false);
    const Handle<ChatList>& list = client->lists.at(static_cast<std::size_t>(tab) - 1);
    list->setVisible(true);
    // The server numbers its lines: each input is a line the channel has not had, which must get a row.
    static std::int64_t lastId = 0;
    message.id = ++lastId;
    Client::push(tab, message);
    Client::frames(12);
    const ChatRows& rows = *list->list();
    const Handle<ChatInfoItem> shown = rows.rowAt(static_cast<int>(rows.getDataList().size()) - 1);
    breaks(!shown || shown->chatInfo()->id != message.id);
    // The same line pushed again, as after a reconnection, leaves the list as it was.
    const ChatInfoPtr last = rows.getDataList().back().message;
    const std::size_t count = rows.getDataList().size();
    Client::push(tab, message);
    Client::frames(2);
    breaks(rows.getDataList().size() != count || rows.getDataList().back().message != last);
    std::vector<Handle<Node>> targets{shown->child<Node>("chatHeader")};
    collectLinks(*shown->child<Node>("chatContent"), targets);
    const Scene& scene = *Director::get().getRunningScene();
    const std::size_t onScreen = scene.getChildren().size();
    for (const Handle<Node>& target : targets) {
        if (!target || !target->getParent()) continue;
        const Vec2 point = target->getWorldBox().centre();
        if (!rows.containsWorldPoint(point)) continue;
        client->tap(point);
        asksOnlyWhatTheLineNames(client->asked, message, tab);
        breaks(WindowManager::getCurrentWindow() || scene.getChildren().size() != onScreen);
    }
}

}  // namespace morvask::fuzz
