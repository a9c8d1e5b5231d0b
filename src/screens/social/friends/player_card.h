#pragma once

#include "base/id.h"
#include "engine/widgets/layout.h"
#include "protocol/social/social_messages.h"

namespace morvask {

class Button;
class ChatWindow;
class ImageView;
class MUIAlter;

/// Another player's card, or the player's own: rank, level, power, honour and alliance, and the ways to chat, write,
/// befriend, block and invite.
class ChatInfoPopView : public Layout {
public:
    static constexpr Size kSize{540, 420};

    /// Fetches the card, then shows it; a failed fetch shows its refusal and no card. `chat` is the chat window that
    /// the card lies over, if any; `name` the player's name as the opener knows it.
    static void open(PlayerId playerId, const std::string& name, Handle<ChatWindow> chat = {});

    ChatInfoPopView(protocol::OtherPlayerData record, Handle<ChatWindow> chat, std::string name)
        : Layout{kSize}, record_{std::move(record)}, chat_{std::move(chat)}, name_{std::move(name)} {}

    void setMUIAlter2(Handle<MUIAlter> popup) { popup_ = std::move(popup); }

private:
    void init() override;
    void addLines();
    void addButtons();
    void addRelation();
    /// The two list buttons, from the social model.
    void update();
    void updateAlliace();
    void hide();

    void privateChat();
    void writeMail();
    void friendTapped();
    void blackTapped();
    void invite();
    void relationTapped();

    protocol::OtherPlayerData record_;
    Handle<ChatWindow> chat_;
    std::string name_;
    Handle<MUIAlter> popup_;
    Handle<Button> friendButton_;
    Handle<Button> blackButton_;
    Handle<ImageView> badge_;
    bool isFriend_ = false;
    bool isBlack_ = false;
    bool choosesRelation_ = false;
};

}  // namespace morvask
