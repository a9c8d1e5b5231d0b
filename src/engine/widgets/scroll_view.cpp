#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace morvask {

namespace {

/// How far a finger moves before its press becomes a drag.
constexpr double kDragThreshold = 8;
/// The share of the finger's move that the content follows past its end.
constexpr double kPullShare = 0.5;
/// The weight of the latest frame in the finger's speed.
constexpr double kSpeedSmoothing = 0.4;
/// What a frame leaves of the speed, within the range and past its end, and of the distance past the end.
constexpr double kGlideKept = 0.95;
constexpr double kBrakeKept = 0.55;
constexpr double kSpringKept = 0.8;
/// Slower or nearer than this is at rest.
constexpr double kRest = 0.25;
constexpr double kWheelStep = 80;
/// Far enough for the lists that load more when they are pulled past their end.
constexpr double kWheelOvershoot = 24;

bool showsAllOfItsContent(const ScrollView& view) {
    return view.getInnerContainerSize() == view.getContentSize();
}

}  // namespace

bool RowHolder::mayShow(const Node& child, const Renderer& renderer, const DrawState& state) const {
    constexpr double kMargin = 100;
    const Rect box = child.getBoundingBox();
    if (box.width <= 0 || box.height <= 0) return true;
    return renderer.isVisible(state.transform,
                              {box.x - kMargin, box.y - kMargin, box.width + 2 * kMargin, box.height + 2 * kMargin});
}

class ScrollView::Container : public RowHolder {
public:
    explicit Container(ScrollView& view) : view_{&view} {}

private:
    void onChildrenChanged() override {
        if (view_) view_->onContentChanged();
    }

    Handle<ScrollView> view_;
};

ScrollView::ScrollView(Size size, ScrollDirection direction) : Layout{size}, direction_{direction} {
    setTouchEnabled(true);
    setClippingEnabled(true);
    inner_ = addOwn<Container>(*this);
    inner_->setContentSize(size);
}

void ScrollView::setIsScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    if (!enabled) velocity_ = {};
}

void ScrollView::onResize() {
    // The container's old place was measured against another view size, so start again from the top.
    setInnerContainerSize(wantedSize_);
    inner_->setPosition(withinRange({inner_->getPosition().x, getHeight() - inner_->getHeight()}));
}

void ScrollView::setInnerContainerSize(Size size) {
    wantedSize_ = size;
    const double top = inner_->getPosition().y + inner_->getHeight();
    inner_->setContentSize({std::max(size.width, getWidth()), std::max(size.height, getHeight())});
    const Vec2 position{inner_->getPosition().x, top - inner_->getHeight()};
    const bool springsBack = bounces_ && (dragging_ || inner_->isActionRunning(motion_));
    inner_->setPosition(springsBack ? position : withinRange(position));
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    if (position == inner_->getPosition()) return;
    inner_->setPosition(position);
    for (const auto& listener : std::vector{scrollListeners_}) listener();
}

Vec2 ScrollView::withinRange(Vec2 position, double slack) const {
    const auto clamp = [slack](double value, double lowest) {
        return std::clamp(value, std::min(lowest, 0.0) - slack, slack);
    };
    return {clamp(position.x, getWidth() - inner_->getWidth()), clamp(position.y, getHeight() - inner_->getHeight())};
}

void ScrollView::jumpTo(Vec2 position) {
    stopMotion();
    setInnerContainerPosition(withinRange(position));
    if (finger_) startMotion();
}

void ScrollView::jumpToTop() {
    jumpTo({inner_->getPosition().x, getHeight() - inner_->getHeight()});
}

void ScrollView::jumpToBottom() {
    jumpTo({inner_->getPosition().x, 0});
}

void ScrollView::scrollTo(Vec2 position, double seconds) {
    stopMotion();
    const auto glide = [this, from = inner_->getPosition(), to = withinRange(position)](double share) {
        setInnerContainerPosition(share == 1 ? to : from + (to - from) * share);
    };
    motion_ = inner_->runAction(act::progress(seconds, {this, glide}, Ease::Out));
    noteMotion();
}

void ScrollView::reveal(const Node& descendant) {
    const Rect box = (toWorld().inverse() * descendant.toWorld()).bounds({{}, descendant.getContentSize()});
    const auto shift = [](double low, double high, double extent) {
        return low < 0 ? -low : std::min(0.0, extent - high);
    };
    const Vec2 distance = alongAxes({shift(box.x, box.right(), getWidth()), shift(box.y, box.top(), getHeight())});
    if (distance != Vec2{}) jumpTo(inner_->getPosition() + distance);
}

Vec2 ScrollView::alongAxes(Vec2 distance) const {
    return {direction_ == ScrollDirection::Vertical ? 0 : distance.x,
            direction_ == ScrollDirection::Horizontal ? 0 : distance.y};
}

TouchClaim ScrollView::touchBegan(const Touch& touch) {
    const TouchClaim claim = Layout::touchBegan(touch);
    if (claim == TouchClaim::Swallow) grab(*this);
    return claim;
}

bool ScrollView::descendantTouched(Node& descendant) {
    auto* widget = dynamic_cast<Widget*>(&descendant);
    return isTouchEnabled() && widget && widget->isHighlighted() && grab(*widget);
}

bool ScrollView::grab(Widget& pressed) {
    if (finger_ || !scrollEnabled_ || !isRunning()) return false;
    // A view that cannot move, such as a short text in a row, leaves the drag to the one around it.
    if (!bounces_ && showsAllOfItsContent(*this)) return false;
    finger_ = pressed.getTouch().id;
    pressed_ = &pressed;
    stopMotion();
    startMotion();
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    Layout::touchMoved(touch);
    if (touch.id != finger_ || !scrollEnabled_) return;
    // Worked out once for both points: it multiplies the transforms of every node up to the scene.
    const Transform fromWorld = toWorld().inverse();
    if (dragging_) return drag(fromWorld.apply(touch.location) - fromWorld.apply(touch.previous));

    // Of two nested views the inner one is asked first, and only one of them gets the drag.
    const Vec2 travelled = fromWorld.apply(touch.location) - fromWorld.apply(touch.start);
    const Vec2 along = alongAxes(travelled);
    if (along.length() < kDragThreshold || along.length() < (travelled - along).length()) return;
    if (pressed_ && pressed_->isPressCancelled()) return;
    dragging_ = true;
    if (pressed_) pressed_->cancelPress();
    drag(travelled);
}

void ScrollView::drag(Vec2 distance) {
    distance = alongAxes(distance);
    draggedThisFrame_ += distance;
    const Vec2 from = inner_->getPosition();
    // Undo the resistance, follow the finger, and resist again: the content comes back the way it went.
    const Vec2 free = withinRange(from) + (from - withinRange(from)) / kPullShare + distance;
    const Vec2 inside = withinRange(free);
    setInnerContainerPosition(bounces_ ? inside + (free - inside) * kPullShare : inside);
}

void ScrollView::touchEnded(const Touch& touch) {
    letGo(touch);
    Layout::touchEnded(touch);
}

void ScrollView::touchCancelled(const Touch& touch) {
    letGo(touch);
    Layout::touchCancelled(touch);
}

void ScrollView::letGo(const Touch& touch) {
    if (touch.id != finger_) return;
    finger_.reset();
    if (!glides_ || !scrollEnabled_) velocity_ = {};
    // A `scrollTo` under the finger has ended the motion that springs back.
    if (!inner_->isActionRunning(motion_)) startMotion();
    onReleased(std::exchange(dragging_, false) ? touch.location - touch.start : Vec2{});
}

void ScrollView::leftScene() {
    Layout::leftScene();
    velocity_ = {};
    dragging_ = false;
    if (std::exchange(finger_, std::nullopt)) onReleased({});
}

bool ScrollView::scrollByWheel(double notches) {
    if (!scrollEnabled_ || !isTouchEnabled() || (!bounces_ && showsAllOfItsContent(*this))) return false;
    const double distance = notches * kWheelStep;
    const Vec2 step = direction_ == ScrollDirection::Horizontal ? Vec2{distance, 0} : Vec2{0, -distance};
    stopMotion();
    startMotion();
    setInnerContainerPosition(withinRange(inner_->getPosition() + step, bounces_ ? kWheelOvershoot : 0));
    return true;
}

void ScrollView::startMotion() {
    motion_ = inner_->interval({this, &ScrollView::tick}, 0);
    noteMotion();
}

namespace {

std::vector<Handle<ScrollView>>& inMotion() {
    static std::vector<Handle<ScrollView>> views;
    return views;
}

}  // namespace

void ScrollView::noteMotion() {
    // Views that are gone leave at once, so that a game that never asks keeps no more than the views alive.
    std::erase_if(inMotion(), [](const Handle<ScrollView>& view) { return !view; });
    if (std::ranges::find(inMotion(), Handle<ScrollView>{this}) == inMotion().end()) inMotion().emplace_back(this);
}

bool ScrollView::anyMovesByItself() {
    std::erase_if(inMotion(), [](const Handle<ScrollView>& view) {
        return !view || !view->isRunning() || !view->inner_->isActionRunning(view->motion_);
    });
    return std::ranges::any_of(inMotion(), [](const Handle<ScrollView>& view) { return !view->finger_; });
}

void ScrollView::stopMotion() {
    inner_->stopAction(motion_);
    velocity_ = draggedThisFrame_ = {};
}

void ScrollView::tick() {
    if (finger_) {
        velocity_ += (std::exchange(draggedThisFrame_, {}) - velocity_) * kSpeedSmoothing;
        return;
    }
    const Vec2 free = inner_->getPosition() + velocity_;
    const Vec2 inside = withinRange(free);
    Vec2 excess = bounces_ ? (free - inside) * kSpringKept : Vec2{};
    velocity_.x *= free.x == inside.x ? kGlideKept : kBrakeKept;
    velocity_.y *= free.y == inside.y ? kGlideKept : kBrakeKept;
    const bool rests = velocity_.length() < kRest && excess.length() < kRest;
    if (rests) {
        stopMotion();
        excess = {};
    }
    setInnerContainerPosition(inside + excess);
    if (rests)
        for (const auto& listener : std::vector{restListeners_}) listener();
}

}  // namespace morvask
