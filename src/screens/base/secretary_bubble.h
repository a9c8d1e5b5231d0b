#pragma once

#include <string>

#include "engine/widgets/image_view.h"

namespace morvask {

class XMLLabel;

/// The secretary's head, at the node's origin, with what she says on its right. Its close mark asks whether to stop the
/// reminders about empty plots, and switches them off.
class SecretaryBubble : public Node {
public:
    /// `tapped` hears the head and the bubble.
    SecretaryBubble(double textWidth, const Callback<>& tapped);

    void say(const std::string& text, bool isClosable);

    static bool isResourceHintClosed();

private:
    Handle<ImageView> head_;
    Handle<ImageView> bubble_;
    Handle<XMLLabel> content_;
    Handle<ImageView> closeBtn_;
};

}  // namespace morvask
