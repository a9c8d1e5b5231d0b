/*
 * Shows a full-screen message box that opens and closes in stages. On entering the scene the plate
 * unfolds first, and the text and the dimmed background follow a moment later. hide() goes the
 * other way: it fades the text, then clears the dimming, closes the plate and removes the node.
 * Leaving the scene, by that route or another, ends in onExit(), which runs the close callback.
 */
#include "ui/popups/waiting_message_text.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "ui/popups/pop_effects.h"
#include "ui/text/xml_label.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr Color kDimColor{0, 0, 0, 100};
constexpr double kFoldedScaleX = 0.5;
constexpr double kTextFadeSeconds = 0.3;

}  // namespace

Handle<WaitingMessageText> WaitingMessageText::show(std::string text, Callback<> closeCallback,
                                                    const Handle<Node>& parent) {
    return (parent ? *parent : runningScene()).addOwn<WaitingMessageText>(std::move(text), std::move(closeCallback));
}

WaitingMessageText::WaitingMessageText(std::string text, Callback<> closeCallback)
    : Layout{visibleSize()}, closeCallback_{std::move(closeCallback)} {
    setTouchEnabled(true);
    setLocalZOrder(kWaitingTextOrder);
    uiTextBack_ = add<Sprite>("singleTipBack.png");
    uiTextBack_->setPosition(visibleSize().centre());
    uiText_ = add<XMLLabel>(std::move(text), std::nullopt, Size{}, H::Center, V::Middle);
    REL::relOther(uiText_, uiTextBack_);
}

void WaitingMessageText::hide() {
    const Callback<> closeBack{this, [this] {
                                   setBackGroundColor(std::nullopt);
                                   // An opening animation that is still running would go on
                                   // changing the plate against the closing one.
                                   uiTextBack_->stopAllActions();
                                   uiTextBack_->runAction(popClose().then({this, &Node::removeFromParent}));
                               }};
    uiText_->runAction(act::fadeOut(kTextFadeSeconds).then(closeBack));
}

void WaitingMessageText::onEnter() {
    uiText_->setVisible(false);
    uiTextBack_->setScale(kFoldedScaleX, 0);
    uiTextBack_->setOpacity(0);
    uiTextBack_->runAction(popOpen());
    timeout({this,
             [this] {
                 setBackGroundColor(kDimColor);
                 uiText_->setVisible(true);
             }},
            kPopOvershootSeconds);
}

void WaitingMessageText::onExit() {
    // The member is emptied before the call, so the callback runs once at most, even if it leads
    // back here.
    std::exchange(closeCallback_, {})();
}

}  // namespace morvask
