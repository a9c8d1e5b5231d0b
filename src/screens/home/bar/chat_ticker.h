#pragma once

#include "ui/text/xml_label.h"

namespace morvask {

/// One line of chat: the newest message of the channel that was heard from last.
class ChatTicker : public XMLLabel {
public:
    explicit ChatTicker(Size size);

private:
    void init() override;
    void updateWorldChatContent();
    void updateAllianceChatContent();
    void updatePrivateChatContent();
};

}  // namespace morvask
