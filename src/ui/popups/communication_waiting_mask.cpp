/*
 * Runs two animations on a layer as large as the screen: the fore picture turns in steps and, on
 * the mask, the back picture also flickers. Both start in `onEnter`, so a layer that was detached
 * and added again is sized, centred and started afresh.
 */
#include "ui/popups/communication_waiting_mask.h"

#include "base/random.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr Color kWaitingMaskColor{0, 0, 0, 140};
constexpr double kSpinStepDegrees = 10;
constexpr double kSpinStepSeconds = 0.04;
constexpr double kShortestFlickerPause = 0.5;
constexpr double kLongestFlickerPause = 0.8;
constexpr double kFlickerSeconds = 0.2;
constexpr int kDimOpacity = 100;
constexpr int kBrightFrom = 150;

}  // namespace

CommunicationWaitingEff::CommunicationWaitingEff() {
    setTouchEnabled(true);
    setLocalZOrder(kWaitingMaskOrder);
    uiMovBack_ = add<Sprite>("public_loading_background.png");
    uiMoveFore_ = add<Sprite>("public_loading_light.png");
}

void CommunicationWaitingEff::onEnter() {
    setContentSize(visibleSize());
    for (const Handle<Node>& part : {uiMovBack_, uiMoveFore_}) {
        part->setPosition(visibleSize().centre());
        part->stopAllActions();
    }
    // Ten degrees every 0.04 s make a full turn in 1.44 s; `fmod` keeps the angle below 360.
    uiMoveFore_->interval(
        {this, [this] { uiMoveFore_->setRotation(std::fmod(uiMoveFore_->getRotation() + kSpinStepDegrees, 360)); }},
        kSpinStepSeconds);
}

Handle<CommunicationWaitingMask> CommunicationWaitingMask::show(const Handle<Node>& parent) {
    return (parent ? *parent : runningScene()).addOwn<CommunicationWaitingMask>();
}

CommunicationWaitingMask::CommunicationWaitingMask() {
    setBackGroundColor(kWaitingMaskColor);
}

void CommunicationWaitingMask::onEnter() {
    // Must come first: it stops all actions on the back, which would end a flicker started before
    // it.
    CommunicationWaitingEff::onEnter();
    flickerLater();
}

void CommunicationWaitingMask::flickerLater() {
    // Heads for the other extreme: from 255 down to 100, and from 100, being below 150, up to 255.
    // The chain ends by calling this method again, so the flicker goes on until the actions are
    // stopped.
    const int opacity = uiMovBack_->getOpacity() < kBrightFrom ? 255 : kDimOpacity;
    uiMovBack_->runAction(act::delay(randomFloat(kShortestFlickerPause, kLongestFlickerPause))
                              .then(act::fadeTo(kFlickerSeconds, opacity))
                              .then({this, &CommunicationWaitingMask::flickerLater}));
}

}  // namespace morvask
