#pragma once

#include <optional>
#include <string>

#include "engine/widgets/layout.h"
#include "game/chat/chat_info.h"
#include "screens/common/abstract_window.h"
#include "ui/lists/recycle_list.h"

namespace morvask {

class ChatManager;
struct ChatQueue;
class EditBox;
class ImageView;
class InputBox;
class Sprite;
class MUIAlter;
class SwitchButtonContainer;
class XMLLabel;

/// Which list a chat row lies in.
enum class ChatTab { World = 1, Alliance, Private };

/// What a chat row shows: a message of a channel.
struct ChatRowData {
    ChatTab tab = ChatTab::World;
    ChatInfoPtr message;
};

/// One chat message: the sender's head and name, the text in a bubble, the player's own on the right. A tap opens the
/// sender's card; the bubble of a shared report opens the report. The list shows one message after another in it.
class ChatInfoItem : public Layout {
public:
    static constexpr double kWidth = 628;

    void setData(const ChatRowData& data);
    const ChatInfoPtr& chatInfo() const { return chatInfo_; }

private:
    void init() override;
    /// Sizes the bubble and the row to the text.
    void refresh();
    std::string headerText();
    std::string contentText() const;
    bool isOwn() const;
    void openCard();
    void openReport();

    ChatTab tab_ = ChatTab::World;
    ChatInfoPtr chatInfo_;
    Handle<Sprite> head_;
    Handle<XMLLabel> header_;
    Handle<Sprite> rankIcon_;
    Handle<ImageView> bubble_;
    Handle<XMLLabel> content_;
    bool opensCard_ = false;
    bool opensReport_ = false;
};

using ChatRows = RecycleList<ChatInfoItem, ChatRowData>;

/// The rows of one channel, oldest at the top. A push adds and drops single rows; only a merged world fetch reads the
/// whole channel again. Hidden, or under another window, it goes on following its channel.
class ChatList : public Layout {
public:
    ChatList(Size size, ChatTab tab) : Layout{size}, tab_{tab} {}

    Handle<ChatRows> list() const { return list_; }

private:
    void init() override;
    ChatQueue& queue() const;
    void rebuild();
    void follow();

    ChatTab tab_;
    Handle<ChatRows> list_;
};

/// The chat: a list for each channel, an input line, and on the private tab the recipient.
class ChatWindow : public AbstractWindow {
public:
    explicit ChatWindow(ChatTab tab = ChatTab::World, std::string privateTarget = {})
        : AbstractWindow{"ChatWindow", 1}, btnTag_{tab}, startTarget_{std::move(privateTarget)} {}

    /// Sets the recipient as it is, without cutting or masking it.
    void setPrivateText(const std::string& name);
    /// Selects a tab as a tap on it does.
    void switchToTab(ChatTab tab);
    ChatTab currentTab() const { return btnTag_; }
    const std::string& chatUserName() const { return chatUserName_; }

private:
    void init() override;
    void initInputBar();
    void initPrivateRow();
    void showTab(int tab);
    void showList(ChatTab tab);
    void typed(EditBox& field);
    void targetTyped(EditBox& field);
    void pickFriend();
    void send();
    /// Forgets the line and empties the field, unless the player has typed another line since it went.
    void sent(const std::string& line);

    ChatTab btnTag_;
    std::string startTarget_;
    std::optional<std::string> pendingLine_;
    /// On the synchronised clock, in milliseconds.
    std::int64_t chatTime_ = 0;
    std::string chatUserName_;
    Handle<SwitchButtonContainer> switchButtonContainer_;
    Handle<ChatList> lists_[3];
    Handle<Node> privateRow_;
    Handle<InputBox> field_;
    Handle<InputBox> target_;
};

/// Tells a player without an alliance where to find one.
class AboutAlliancePopWindow : public Layout {
public:
    void setMUIAlter2(Handle<MUIAlter> popup) { popup_ = std::move(popup); }

private:
    void init() override;
    void go(int tab);

    Handle<MUIAlter> popup_;
};

}  // namespace morvask
