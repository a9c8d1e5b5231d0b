/*
 * Tracks the fingers on the view and turns them into scrolling, zoom steps and taps for the
 * derived class. The list of recorded fingers decides the gesture: one drags, two pinch, more do
 * nothing. Whenever that list changes, fingersChanged must run, so that a pinch starts from fresh
 * measurements.
 */
#include "screens/base/gesture_view.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace morvask {
namespace {

constexpr double kZoomStep = 0.05;
/// Smaller changes of the squared distance add up until they pass this.
constexpr double kPinchThreshold = 4;
/// Further than this from where it went down, a finger is dragging, however slowly it got there.
constexpr double kLongestTap = 10;

}  // namespace

GestureView::GestureView(Feel feel) : HomeAreaView{visibleSize()}, feel_{feel} {}

void GestureView::touchesBegan(std::span<const Touch> touches) {
    scroll().endRecordSlidAction();
    recordedTouchs_.insert(recordedTouchs_.end(), touches.begin(), touches.end());
    // A second finger ends the tap for good: lifting it again does not bring the tap back, as this
    // is set only when a finger goes down.
    isTap_ = recordedTouchs_.size() == 1;
    fingersChanged();
}

void GestureView::touchesMoved(std::span<const Touch> touches) {
    bool isOwn = false;
    for (const Touch& touch : touches) {
        const auto recorded = std::ranges::find(recordedTouchs_, touch.id, &Touch::id);
        if (recorded == recordedTouchs_.end()) continue;
        *recorded = touch;
        isOwn = true;
    }
    if (isOwn && recordedTouchs_.size() == 1) drag(recordedTouchs_.front());
    if (isOwn && recordedTouchs_.size() == 2) pinch();
}

void GestureView::touchesEnded(std::span<const Touch> touches) {
    if (letGo(touches) && isTap_) onTouchEvent(touches.front().location);
}

void GestureView::touchesCancelled(std::span<const Touch> touches) {
    letGo(touches);
}

void GestureView::leftScene() {
    HomeAreaView::leftScene();
    recordedTouchs_.clear();
    fingersChanged();
    scroll().endRecordSlidAction();
}

void GestureView::drag(const Touch& touch) {
    const Vec2 delta = touch.delta();
    if (std::max(std::abs(delta.x), std::abs(delta.y)) > feel_.tapTolerance) isTap_ = false;
    // Catches slow drags: with a tolerance of 3, moves of 2 never pass the test above, but six of
    // them in one direction make 12.
    if ((touch.location - touch.start).length() > kLongestTap) isTap_ = false;
    scroll().setDelta(delta);
    if (moveEable_) excutMove(delta);
}

void GestureView::pinch() {
    // Fixed at the first move of a pinch and kept until fewer than two fingers remain, so the zoom
    // does not wander with the fingers.
    if (!midPoint_) {
        const Vec2 centre = (recordedTouchs_[0].location + recordedTouchs_[1].location) / 2;
        midPoint_ = PinchCentre{centre, scroll().getContainer().convertToNodeSpace(centre)};
    }
    const double growth = squaredSpread() - pinchDistance_;
    // The old distance stays on a small change: from 10000 to 10002 nothing happens, but 10005
    // then counts as a growth of 5 and zooms one step.
    if (!moveEable_ || std::abs(growth) <= kPinchThreshold) return;
    pinchDistance_ = squaredSpread();
    excutScale(std::copysign(kZoomStep, growth), midPoint_->inContent, midPoint_->onScreen);
}

bool GestureView::letGo(std::span<const Touch> touches) {
    const auto hasLeft = [&](const Touch& touch) { return std::ranges::count(touches, touch.id, &Touch::id) > 0; };
    if (std::erase_if(recordedTouchs_, hasLeft) == 0) return false;
    fingersChanged();
    if (!recordedTouchs_.empty()) return false;
    if (feel_.glides && moveEable_ && !isTap_) scroll().startRecordSlidAction();
    return true;
}

void GestureView::fingersChanged() {
    // Also reached when a third finger lifts; measuring anew keeps the change of pair from
    // counting as a pinch.
    if (recordedTouchs_.size() == 2) pinchDistance_ = squaredSpread();
    if (recordedTouchs_.size() < 2) midPoint_.reset();
}

double GestureView::squaredSpread() const {
    const Vec2 spread = recordedTouchs_[0].location - recordedTouchs_[1].location;
    return spread.x * spread.x + spread.y * spread.y;
}

}  // namespace morvask
