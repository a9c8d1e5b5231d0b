#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// A spinner on a layer over the whole screen that swallows every touch, at any opacity.
/// Whoever holds one can `detach` it and add it again.
class CommunicationWaitingEff : public Layout {
public:
    CommunicationWaitingEff();

protected:
    void onEnter() override;

    Handle<Node> uiMovBack_;

private:
    Handle<Node> uiMoveFore_;
};

/// The same on a dimmed screen, with a flickering spinner.
class CommunicationWaitingMask : public CommunicationWaitingEff {
public:
    /// On `parent`, or else on the running scene.
    static Handle<CommunicationWaitingMask> show(const Handle<Node>& parent = {});

    CommunicationWaitingMask();

    void hide() { removeFromParent(); }

private:
    void onEnter() override;
    void flickerLater();
};

}  // namespace morvask
