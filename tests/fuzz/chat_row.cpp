#include <memory>
#include <optional>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "fuzz/shown_text.h"
#include "game/connection/connection.h"
#include "game/data_requires.h"
#include "game/player/user_info.h"
#include "protocol/message.h"
#include "screens/common/screen_feedback.h"
#include "screens/social/chat/chat_window.h"

namespace morvask::fuzz {
namespace {

/// The client's models on the offscreen engine, with nobody logged in but the player's own id known.
struct Client {
    static constexpr PlayerId kPlayer{7};

    std::optional<ScreenFeedback> feedback;
    std::optional<Connection> connection;

    Client() {
        startOffscreen();
        feedback.emplace();
        connection.emplace();
        DataRequires::get().load();
        UserInfo::get().id = kPlayer;
    }
};

}  // namespace

void chatRow(Bytes input) {
    if (input.empty()) return;
    // Never taken down: the process ends with it.
    static const Client* const client = new Client;
    (void)client;
    ByteArray bytes{input.subspan(1)};
    auto line = std::make_shared<ChatInfo>();
    static_cast<protocol::ChatMessage&>(*line) = protocol::decode<protocol::ChatMessage>(bytes);
    const auto tab = static_cast<ChatTab>(1 + input[0] % 3);
    if (input[0] & 0x80) line->sourceId = Client::kPlayer;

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
}

}  // namespace morvask::fuzz
