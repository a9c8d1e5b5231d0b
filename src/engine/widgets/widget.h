#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace morvask {

enum class TouchPhase {
    Began,
    Moved,
    /// Released while highlighted: the click.
    Ended,
    /// Released elsewhere, after a list began to scroll, or taken away by the system.
    Canceled,
    /// The repeat of a button that is held.
    LongDownTrigger,
};

/// Stands between a widget's touches and its listeners: what makes any widget a button.
class PressBehaviour {
public:
    virtual ~PressBehaviour() = default;
    /// Must pass the phase on with `Widget::notifyTouch`.
    virtual void touched(TouchPhase phase) = 0;
    /// The widget left the scene while it was pressed.
    virtual void interrupted() = 0;
};

/// A node that can take touches. With touches switched on it swallows every one that begins in its box.
class Widget : public Node, public TouchTarget {
public:
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Neither a disabled widget nor anything in it takes touches. It looks the same.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Every listener added stays, and hears every phase.
    void addTouchEventListener(Callback<TouchPhase> listener) { listeners_.push_back(std::move(listener)); }
    void removeTouchEventListeners() { listeners_.clear(); }
    bool hasTouchEventListeners() const { return !listeners_.empty(); }
    /// Switches touches on and adds a listener for the click alone.
    void onClick(Callback<> listener);
    template <class T, class F>
    void onClick(T* owner, F listener) {
        onClick(Callback<>{owner, std::move(listener)});
    }
    void notifyTouch(TouchPhase phase);

    /// Whether a finger is on it whose release would be a click.
    bool isHighlighted() const { return highlighted_; }
    /// The present touch, or the last.
    const Touch& getTouch() const { return touch_; }
    /// The present touch can no longer become a click.
    void cancelPress();
    bool isPressCancelled() const { return pressCancelled_; }

    void setPressBehaviour(std::unique_ptr<PressBehaviour> behaviour) { behaviour_ = std::move(behaviour); }
    PressBehaviour* getPressBehaviour() const { return behaviour_.get(); }

    bool admitsTouchAt(Vec2) const override { return enabled_; }
    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool wheelTurned(Vec2 point, double notches) override;

protected:
    /// Offered the wheel that turned over this widget or one inside it. True when it scrolled.
    virtual bool scrollByWheel(double /*notches*/) { return false; }
    virtual void onHighlightChanged() {}
    void leftScene() override;

private:
    void setHighlighted(bool highlighted);
    void report(TouchPhase phase);
    void finishPress(const Touch& touch, TouchPhase phase);

    std::vector<Callback<TouchPhase>> listeners_;
    std::unique_ptr<PressBehaviour> behaviour_;
    Touch touch_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool pressed_ = false;
    bool highlighted_ = false;
    bool pressCancelled_ = false;
};

}  // namespace morvask
