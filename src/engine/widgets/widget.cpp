/*
 * Turns touches into press phases for a widget's listeners. One finger owns the press from
 * touchBegan until finishPress or leftScene ends it, and moves and releases with another touch id
 * are dropped. The highlight follows that finger, and at its release decides between Ended and
 * Canceled. Phases go through the press behaviour when one is set, otherwise straight to the
 * listeners.
 */
#include "engine/widgets/widget.h"

namespace morvask {

void Widget::onClick(Callback<> listener) {
    setTouchEnabled(true);
    addTouchEventListener({this, [listener = std::move(listener)](TouchPhase phase) {
                               if (phase == TouchPhase::Ended) listener();
                           }});
}

void Widget::notifyTouch(TouchPhase phase) {
    // Walks a copy, because a listener may add or clear listeners while it runs, which would
    // invalidate iterators into listeners_.
    for (const auto& listener : std::vector{listeners_}) listener(phase);
}

void Widget::report(TouchPhase phase) {
    behaviour_ ? behaviour_->touched(phase) : notifyTouch(phase);
}

void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted) onHighlightChanged();
}

TouchClaim Widget::touchBegan(const Touch& touch) {
    if (!touchEnabled_ || !containsWorldPoint(touch.location)) return TouchClaim::Pass;
    // A second finger is swallowed too, but the press belongs to the first.
    if (pressed_) return TouchClaim::Swallow;
    touch_ = touch;
    pressed_ = true;
    pressCancelled_ = false;
    setHighlighted(true);
    report(TouchPhase::Began);
    return TouchClaim::Swallow;
}

void Widget::touchMoved(const Touch& touch) {
    if (!pressed_ || touch.id != touch_.id) return;
    touch_ = touch;
    setHighlighted(!pressCancelled_ && containsWorldPoint(touch.location));
    report(TouchPhase::Moved);
}

void Widget::cancelPress() {
    // Works once per press. The press itself goes on, so the release still arrives, but as
    // Canceled, since touchMoved can no longer bring the highlight back.
    if (!pressed_ || std::exchange(pressCancelled_, true)) return;
    setHighlighted(false);
    report(TouchPhase::Moved);
}

void Widget::touchEnded(const Touch& touch) {
    // A widget that was switched off under the finger, by another finger's click for instance, is not clicked.
    finishPress(touch, highlighted_ && enabled_ && touchEnabled_ ? TouchPhase::Ended : TouchPhase::Canceled);
}

void Widget::touchCancelled(const Touch& touch) {
    finishPress(touch, TouchPhase::Canceled);
}

void Widget::finishPress(const Touch& touch, TouchPhase phase) {
    if (!pressed_ || touch.id != touch_.id) return;
    touch_ = touch;
    // Cleared before the report, so listeners already see the widget released. The caller chose
    // the phase from highlighted_ before it is reset here.
    pressed_ = false;
    setHighlighted(false);
    report(phase);
}

void Widget::leftScene() {
    // Listeners get no phase here; a later release of the same finger finds pressed_ false and is
    // ignored.
    if (!std::exchange(pressed_, false)) return;
    setHighlighted(false);
    if (behaviour_) behaviour_->interrupted();
}

bool Widget::wheelTurned(Vec2 point, double notches) {
    if (!touchEnabled_ || !containsWorldPoint(point)) return false;
    // Climbs towards the root until a widget scrolls. The wheel counts as taken even when none
    // did.
    for (Node* node = this; node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->scrollByWheel(notches)) break;
    }
    return true;
}

}  // namespace morvask
