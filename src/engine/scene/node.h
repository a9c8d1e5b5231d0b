#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "engine/actions/action.h"

namespace morvask {

class Node;
class Renderer;
struct DrawState;
struct RunningAction;

using NodePtr = std::shared_ptr<Node>;

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args);

/// Anchor points, as fractions of a node's size.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

/// One element of the scene tree. Its own coordinates start at its bottom left corner, y up.
///
/// A node is made by `make` or `add`: the constructor runs, then `init`. A class meant as a base builds its parts in
/// its constructor and leaves `init` to its subclasses. The parent owns its children; keep a `Handle` to reach one,
/// and a `shared_ptr` only for a node that must outlive `detach`.
///
/// `onEnter` and `onExit` run whenever the node joins or leaves the running scene, children first. `cleanUp` runs
/// exactly once, parent first: at removal, or when the last owner lets go. After it the node's actions, callbacks and
/// handles are dead, but a removed node is not destroyed before the end of the frame.
class Node : public Owner {
public:
    Node();
    ~Node() override;

    // The tree

    /// Makes a child, as `make` does, and adds it.
    template <class T, class... Args>
    Handle<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Adds to the node's content area: the node itself, unless it is a window, a pop-up or a scroll view.
    template <class T>
    Handle<T> addChild(std::shared_ptr<T> child, std::optional<int> zOrder = {}) {
        return childHost().addOwnChild(std::move(child), zOrder);
    }

    /// As `add` and `addChild`, but always to the node itself.
    template <class T, class... Args>
    Handle<T> addOwn(Args&&... args) {
        return addOwnChild(make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    Handle<T> addOwnChild(std::shared_ptr<T> child, std::optional<int> zOrder = {}) {
        Handle<T> handle{child};
        adopt(std::move(child), zOrder);
        return handle;
    }

    /// Adds a child where `sibling` lies in the drawing order, with its z order: drawn just behind it, as if added
    /// before it.
    template <class T>
    Handle<T> addOwnChildBehind(std::shared_ptr<T> child, const Node& sibling) {
        Handle<T> handle{child};
        adoptBehind(std::move(child), sibling);
        return handle;
    }

    /// Removes the node for good. Safe inside its own handlers.
    void removeFromParent();
    /// Removes all that is in the content area.
    void removeAllChildren();
    /// Takes the node off its parent with its actions paused; whoever holds it may add it again. Null without parent.
    NodePtr detach();

    Node* getParent() const { return parent_; }
    /// Back to front. Copy the list before a loop that adds, removes or reorders.
    const std::vector<NodePtr>& getChildren() const { return children_; }
    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    /// Siblings are drawn by z order, then in the order they were added; a negative one lies behind the parent.
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return zOrder_; }

    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    /// The descendant of that name, or null: a direct child first, else the first match of each child's subtree.
    Node* findChild(std::string_view name) const;
    /// The same for a part that must be there: throws when it is missing or no T.
    template <class T = Node>
    Handle<T> child(std::string_view name) const {
        T* found = dynamic_cast<T*>(findChild(name));
        if (!found) throwMissingChild(name);
        return found;
    }

    // Place

    /// Where the anchor point lies in the parent.
    void setPosition(Vec2 position);
    void setPositionX(double x) { setPosition({x, position_.y}); }
    void setPositionY(double y) { setPosition({position_.x, y}); }
    Vec2 getPosition() const { return position_; }

    void setAnchorPoint(Vec2 anchor);
    /// Changes the anchor point and moves the position with it, so that the node stays where it is.
    void reanchor(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }

    void setContentSize(Size size);
    Size getContentSize() const { return size_; }
    double getWidth() const { return size_.width; }
    double getHeight() const { return size_.height; }
    /// Gives the node's box these extents: by a new content size, or for a plain picture by scaling.
    virtual void stretchTo(std::optional<double> width, std::optional<double> height);

    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y);
    void setScaleX(double x) { setScale(x, scale_.y); }
    void setScaleY(double y) { setScale(scale_.x, y); }
    double getScaleX() const { return scale_.x; }
    double getScaleY() const { return scale_.y; }

    /// Degrees, clockwise.
    void setRotation(double degrees);
    double getRotation() const { return rotation_; }
    /// Degrees: x leans the upright edges to the right, y lifts the right side.
    void setSkew(Vec2 degrees);
    /// Mirrors the node and its children within its box.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    const Transform& toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// The upright rectangle around the node, in the parent's coordinates and on the screen.
    Rect getBoundingBox() const { return toParent().bounds({{}, size_}); }
    Rect getWorldBox() const { return toWorld().bounds({{}, size_}); }
    bool containsWorldPoint(Vec2 point) const;

    // Look

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Whether the node is in the running scene and neither it nor an ancestor is hidden.
    bool isShown() const;

    /// 0 to 255. It multiplies the children's unless cascading is switched off.
    void setOpacity(int opacity);
    int getOpacity() const { return color_.a; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }

    /// A tint of this node alone: it does not reach the children. Its alpha is ignored.
    virtual void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    Color getColor() const { return {color_.r, color_.g, color_.b}; }

    /// Says that the node, while it is visible, hides everything that its scene draws before it: the scene then leaves
    /// that out of its frames. It counts only for a scene's own children.
    void setCoversScreen(bool covers) { coversScreen_ = covers; }
    bool coversScreen() const { return coversScreen_; }

    /// Says that the node is meant to lie on its neighbours, as a count on its picture or a badge on a button's
    /// corner, so that nothing takes that for a fault of the layout. It speaks for the node's children too.
    void setMeantToOverlap(bool meant) { meantToOverlap_ = meant; }
    bool isMeantToOverlap() const { return meantToOverlap_; }

    /// Draws the whole subtree without colour. A look only: a gray button still takes touches.
    virtual void setIsGray(bool gray) { gray_ = gray; }
    bool getIsGray() const { return gray_; }

    /// The words that the node shows, without markup. A node that answers speaks for its children too.
    virtual std::string shownText() const { return {}; }

    /// Draws the subtree inside a parent whose state is given.
    void render(Renderer& renderer, const DrawState& parent);

    /// Whether a touch at this screen point can reach the node or its children. Clips and disabled widgets refuse.
    virtual bool admitsTouchAt(Vec2 /*point*/) const { return true; }

    // Actions and timers. They advance only in the running scene, from the next frame on, and end with the node.

    ActionId runAction(const Action& action, int tag = 0);
    void stopAction(ActionId id);
    void stopActionsByTag(int tag);
    /// Timers are actions: this ends them too.
    void stopAllActions();
    bool isActionRunning(ActionId id) const;
    bool hasActions() const;

    ActionId timeout(Callback<> callback, double seconds);
    /// Fires at most once a frame; with 0, every frame.
    ActionId interval(Callback<> callback, double seconds);
    void clearScheduler(ActionId id) { stopAction(id); }

    /// Listens with a method or a lambda until clean-up, also while off the scene.
    template <class... Args, class X, class Method>
    void listen(EventDispatcher& source, const Event<Args...>& event, Method X::*method) {
        source.addEventListener(event, static_cast<X*>(this), method);
    }
    template <class... Args, class F>
    void listen(EventDispatcher& source, const Event<Args...>& event, F lambda) {
        source.addEventListener(event, this, std::move(lambda));
    }

    /// The nodes that exist; leak tests watch it.
    static int liveCount();

protected:
    virtual void init() {}
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void cleanUp() {}
    /// Runs just before `onExit`. For the engine's widgets, so that their subclasses need not call the base hook.
    virtual void leftScene() {}
    /// The content size has changed.
    virtual void onResize() {}
    /// A child has been added or taken off.
    virtual void onChildrenChanged() {}

    /// Where `addChild` puts its child.
    virtual Node& childHost() { return *this; }

    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the content and the children. A clip wraps this.
    virtual void visit(Renderer& renderer, const DrawState& state);
    /// Whether a child is worth drawing: a node whose children lie mostly out of sight leaves those out.
    virtual bool mayShow(const Node& /*child*/, const Renderer& /*renderer*/, const DrawState& /*state*/) const {
        return true;
    }

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);
    friend class Director;

    static void destroy(Node* node);
    [[noreturn]] void throwMissingChild(std::string_view name) const;

    void adopt(NodePtr child, std::optional<int> zOrder);
    void adoptBehind(NodePtr child, const Node& sibling);
    void insertInOrder(NodePtr child);
    NodePtr extract(const Node& child);
    void enterTree();
    void exitTree();
    void cleanUpTree();

    // What a frame's walk of the tree reads of every node comes first and together, up to `size_`, so that the walk
    // touches few memory lines of each.
    std::vector<NodePtr> children_;
    int zOrder_ = 0;
    Color color_;
    bool visible_ = true;
    bool gray_ = false;
    bool cascadesOpacity_ = true;
    bool coversScreen_ = false;
    mutable std::optional<Transform> toParent_;
    Size size_;

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    double rotation_ = 0;

    bool flippedX_ = false;
    bool flippedY_ = false;
    bool meantToOverlap_ = false;
    bool running_ = false;
    bool entered_ = false;
    bool cleanedUp_ = false;
};

/// The one way to make a node: constructs it, then runs its `init`.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    std::shared_ptr<T> node{new T(std::forward<Args>(args)...), &Node::destroy};
    static_cast<Node&>(*node).init();
    return node;
}

}  // namespace morvask
