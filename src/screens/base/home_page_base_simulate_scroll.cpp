/*
 * Keeps a content node within the range where it covers its parent, and lets it glide on after a
 * fling. Drags, zooms and glide steps all pass through addScrollPosition, which limits the
 * position. The finger's moves arrive by setDelta and its release by startRecordSlidAction, which
 * either starts a glide or reports rest at once. From there slidUpdate slows the glide until its
 * speed or the room runs out, and then reports rest.
 */
#include "screens/base/home_page_base_simulate_scroll.h"

#include <algorithm>

#include "base/scheduler.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

/// Pixels and seconds.
constexpr double kDeceleration = 1000;
constexpr double kMaxGlideSpeed = 1000;
constexpr double kShortestFling = 2;
/// A finger that has not moved for this long is at rest.
constexpr double kRestSeconds = 0.08;

/// A content that is smaller than the frame ends against its right or top edge.
double clamped(double position, double overflow) {
    return std::max(std::min(position, 0.0), -overflow);
}

// Judges the wanted position, before it is limited: with an overflow of 200, both -200 and -230
// are at the edge. Without overflow it is true for every position, so such an axis cannot keep a
// glide going.
bool isAtEdge(double position, double overflow) {
    return position >= 0 || position <= -overflow;
}

}  // namespace

HomePageBaseSimulateScroll::HomePageBaseSimulateScroll(Handle<Node> content) : container_{std::move(content)} {
    container_->interval({this, &HomePageBaseSimulateScroll::slidUpdate}, 0);
    awaitWhile(*this, [this] { return glide_ && container_ && container_->isRunning(); });
}

Vec2 HomePageBaseSimulateScroll::getDistance() const {
    const Size content = container_->getContentSize() * getScrollScale();
    const Size frame = container_->getParent()->getContentSize();
    return {content.width - frame.width, content.height - frame.height};
}

double HomePageBaseSimulateScroll::setScrollScale(double delta) {
    const double before = getScrollScale();
    container_->setScale(std::clamp(before + delta, min_, max_));
    // A smaller scale shrinks the overflow, so the old position could leave part of the frame
    // bare; a move by zero limits it again.
    addScrollPosition({});
    return getScrollScale() - before;
}

double HomePageBaseSimulateScroll::zoomAbout(double delta, Vec2 pinned, Vec2 centre) {
    const double change = setScrollScale(delta);
    // The scaling has shifted the pinned point on the screen, and this gap brings it back.
    if (change != 0) addScrollPosition(centre - container_->convertToWorldSpace(pinned));
    return change;
}

bool HomePageBaseSimulateScroll::addScrollPosition(Vec2 distance) {
    const Vec2 wanted = container_->getPosition() + distance;
    const Vec2 overflow = getDistance();
    container_->setPosition({clamped(wanted.x, overflow.x), clamped(wanted.y, overflow.y)});
    return !isAtEdge(wanted.x, overflow.x) || !isAtEdge(wanted.y, overflow.y);
}

void HomePageBaseSimulateScroll::endRecordSlidAction() {
    glide_.reset();
    delta_ = {};
}

void HomePageBaseSimulateScroll::setDelta(Vec2 delta) {
    delta_ = delta;
    deltaAge_ = 0;
}

void HomePageBaseSimulateScroll::startRecordSlidAction() {
    const Vec2 delta = std::exchange(delta_, {});
    const double length = delta.length();
    // The length test also keeps a zero length out of the division below.
    if (length < kShortestFling || deltaAge_ > kRestSeconds) return restCallBack_();
    glide_ = Glide{delta / length, std::min(length / kFrameSeconds, kMaxGlideSpeed)};
}

void HomePageBaseSimulateScroll::slidUpdate() {
    deltaAge_ += kFrameSeconds;
    if (!glide_) return;
    const double speedBefore = glide_->speed;
    glide_->speed -= kDeceleration * kFrameSeconds;
    // The mean of the speeds before and after the step; from 1000 px/s a glide covers about 500 px
    // in a second.
    const Vec2 step = glide_->direction * ((speedBefore + glide_->speed) / 2 * kFrameSeconds);
    if (glide_->speed <= 0) {
        glide_.reset();
        return restCallBack_();
    }
    if (!addScrollPosition(step)) glide_.reset();
    moveCallBack_(step);
    if (!glide_) restCallBack_();
}

}  // namespace morvask
