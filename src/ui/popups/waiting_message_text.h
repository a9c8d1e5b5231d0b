#pragma once

#include <string>

#include "engine/widgets/layout.h"

namespace morvask {

/// A line of markup that blocks the screen until it is hidden, such as "reconnecting".
class WaitingMessageText : public Layout {
public:
    /// On `parent`, or else on the running scene. `closeCallback` runs when the box leaves the scene, in whatever way.
    static Handle<WaitingMessageText> show(std::string text, Callback<> closeCallback = {},
                                           const Handle<Node>& parent = {});

    WaitingMessageText(std::string text, Callback<> closeCallback);

    /// The box leaves 0.6 s later.
    void hide();

private:
    void onEnter() override;
    void onExit() override;

    Handle<Node> uiTextBack_;
    Handle<Node> uiText_;
    Callback<> closeCallback_;
};

}  // namespace morvask
