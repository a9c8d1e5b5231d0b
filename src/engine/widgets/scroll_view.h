#pragma once

#include <vector>

#include "engine/widgets/layout.h"

namespace morvask {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// A plain holder of rows inside a scroll view: a row that lies far outside the clip around it is not drawn, so that a
/// long list costs what it shows. A scroll view's inner container is one; a list that keeps its rows in a node of its
/// own inside the view makes that node one too.
class RowHolder : public Node {
protected:
    /// The margin keeps what sticks out of a row's box, a badge or a glow. A row without a size is always drawn.
    bool mayShow(const Node& child, const Renderer& renderer, const DrawState& state) const override;
};

/// A clipping window onto an inner container that the finger drags and flings. `addChild` adds to that container.
///
/// The container's position is that of its bottom left corner: y is 0 when the end of the content meets the view's
/// bottom, negative further up, and positive only while it is pulled past the end. A drag that starts on a widget
/// inside the view scrolls too, and cancels that widget's press.
class ScrollView : public Layout {
public:
    explicit ScrollView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    virtual void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }
    /// Whether the content can be pulled past its ends. It springs back.
    void setBounceEnabled(bool enabled) { bounces_ = enabled; }
    void setInertiaEnabled(bool enabled) { glides_ = enabled; }
    /// Locks the view against the finger and the wheel. The widgets in it still take taps.
    void setIsScrollEnabled(bool enabled);
    bool getIsScrollEnabled() const { return scrollEnabled_; }

    Handle<Node> getInnerContainer() const { return inner_; }
    /// At least as large as the view. The content's top left corner stays where it is, as far as the range allows.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    /// Not held to the range; a glide goes on from there.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }

    /// These stop a glide and keep to the range.
    void jumpTo(Vec2 position);
    void jumpToTop();
    void jumpToBottom();
    void scrollTo(Vec2 position, double seconds);
    /// Moves the content no further than it takes to show the whole of a node inside it.
    void reveal(const Node& descendant);

    /// Called whenever the content has moved: by a drag, a glide, the bounce or a jump.
    void addScrollListener(Callback<> listener) { scrollListeners_.push_back(std::move(listener)); }
    /// Called when the content comes to rest after the finger has let it go: its glide and spring back have ended.
    void addRestListener(Callback<> listener) { restListeners_.push_back(std::move(listener)); }
    /// Whether the content of any view in the running scene still moves with no finger on it: a glide, a spring back
    /// or a `scrollTo`.
    static bool anyMovesByItself();

    TouchClaim touchBegan(const Touch& touch) override;
    bool descendantTouched(Node& descendant) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    Node& childHost() override { return *inner_; }
    void onResize() override;
    void leftScene() override;
    bool scrollByWheel(double notches) override;

    /// The inner container has gained or lost a child.
    virtual void onContentChanged() {}
    /// The finger has let go, `dragged` from where it went down.
    virtual void onReleased(Vec2 /*dragged*/) {}

    /// The nearest position within the range, or at most `slack` outside it.
    Vec2 withinRange(Vec2 position, double slack = 0) const;

private:
    class Container;

    bool grab(Widget& pressed);
    void letGo(const Touch& touch);
    void drag(Vec2 distance);
    Vec2 alongAxes(Vec2 distance) const;
    void startMotion();
    void stopMotion();
    /// Keeps the motion just started among those that `anyMovesByItself` looks at.
    void noteMotion();
    void tick();

    Handle<Node> inner_;
    Size wantedSize_;
    ScrollDirection direction_;
    std::vector<Callback<>> scrollListeners_;
    std::vector<Callback<>> restListeners_;
    bool bounces_ = false;
    bool glides_ = true;
    bool scrollEnabled_ = true;

    std::optional<int> finger_;
    Handle<Widget> pressed_;
    bool dragging_ = false;
    /// Design pixels per frame.
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    ActionId motion_{};
};

}  // namespace morvask
