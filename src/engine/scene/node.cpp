#include "engine/scene/node.h"

#include <algorithm>

#include "base/log.h"
#include "base/math_util.h"
#include "engine/actions/action_runner.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace morvask {

namespace {

int liveNodes = 0;

/// Asks for the bytes past the part of a node that the walk reads: the first 512 bytes of a node hold what a sprite, a
/// label, a picture or a layout draws from. Inlined always: a function that only prefetches counts as doing nothing to
/// the optimiser, and its calls are dropped with it.
[[gnu::always_inline]] inline void askForOwnPart(const Node& node) {
    const auto* start = reinterpret_cast<const char*>(&node);
    __builtin_prefetch(start + 192);
    __builtin_prefetch(start + 256);
    __builtin_prefetch(start + 320);
    __builtin_prefetch(start + 384);
    __builtin_prefetch(start + 448);
    __builtin_prefetch(start + 511);
}

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // A constructor that threw gets here without a clean-up.
    stopAllActions();
    for (const NodePtr& child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

void Node::destroy(Node* node) {
    node->cleanUpTree();
    delete node;
}

void Node::adopt(NodePtr child, std::optional<int> zOrder) {
    if (!child || child->parent_ || child->cleanedUp_) {
        throw std::logic_error{"only a live node without a parent can be added"};
    }
    if (zOrder) child->zOrder_ = *zOrder;
    child->parent_ = this;
    insertInOrder(child);
    onChildrenChanged();
    if (running_) child->enterTree();
    if (isRetired()) child->cleanUpTree();
}

void Node::adoptBehind(NodePtr child, const Node& sibling) {
    if (sibling.parent_ != this) throw std::logic_error{"a child goes behind a sibling of its own"};
    const Node& added = *child;
    adopt(std::move(child), sibling.zOrder_);
    // Adopting put it after every sibling of that z order.
    if (added.parent_ != this) return;
    NodePtr taken = extract(added);
    children_.insert(std::ranges::find(children_, &sibling, &NodePtr::get), std::move(taken));
}

void Node::insertInOrder(NodePtr child) {
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

NodePtr Node::extract(const Node& child) {
    const auto place = std::ranges::find(children_, &child, &NodePtr::get);
    NodePtr taken = std::move(*place);
    children_.erase(place);
    return taken;
}

NodePtr Node::detach() {
    if (!parent_) return nullptr;
    // Off the list first, so that an exit hook that removes the node again finds nothing to do.
    Node& parent = *std::exchange(parent_, nullptr);
    NodePtr self = parent.extract(*this);
    if (Director* director = Director::find()) director->keepForThisFrame(self);
    parent.onChildrenChanged();
    exitTree();
    return self;
}

void Node::removeFromParent() {
    const NodePtr self = detach();
    if (self) cleanUpTree();
}

void Node::removeAllChildren() {
    const std::vector<NodePtr> children = childHost().children_;
    // Iterators and not a reversed view, which the fuzzing build's Clang cannot compile.
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->removeFromParent();
}

void Node::enterTree() {
    if (running_ || cleanedUp_) return;
    running_ = true;
    for (const NodePtr& child : std::vector{children_}) {
        if (running_ && child->parent_ == this) child->enterTree();
    }
    if (running_ && !std::exchange(entered_, true)) guarded([this] { onEnter(); });
}

void Node::exitTree() {
    if (!std::exchange(running_, false)) return;
    for (const NodePtr& child : std::vector{children_}) {
        if (child->parent_ == this) child->exitTree();
    }
    guarded([this] { leftScene(); });
    if (std::exchange(entered_, false)) guarded([this] { onExit(); });
}

void Node::cleanUpTree() {
    if (std::exchange(cleanedUp_, true)) return;
    guarded([this] { cleanUp(); });
    retire();
    stopAllActions();
    for (const NodePtr& child : std::vector{children_}) {
        if (child->parent_ == this) child->cleanUpTree();
    }
}

void Node::setLocalZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) parent_->insertInOrder(parent_->extract(*this));
}

Node* Node::findChild(std::string_view name) const {
    for (const NodePtr& child : children_) {
        if (child->name_ == name) return child.get();
    }
    for (const NodePtr& child : children_) {
        if (Node* found = child->findChild(name)) return found;
    }
    return nullptr;
}

void Node::throwMissingChild(std::string_view name) const {
    throw std::runtime_error{fmt::format("\"{}\" has no part \"{}\" of the type asked for", name_, name)};
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    toParent_.reset();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    toParent_.reset();
}

void Node::reanchor(Vec2 anchor) {
    const Vec2 before = toParent().apply({});
    setAnchorPoint(anchor);
    setPosition(position_ + before - toParent().apply({}));
}

void Node::setContentSize(Size size) {
    if (std::exchange(size_, size) == size) return;
    toParent_.reset();
    onResize();
}

void Node::stretchTo(std::optional<double> width, std::optional<double> height) {
    setContentSize({width.value_or(size_.width), height.value_or(size_.height)});
}

void Node::setScale(double x, double y) {
    scale_ = {x, y};
    toParent_.reset();
}

void Node::setRotation(double degrees) {
    rotation_ = degrees;
    toParent_.reset();
}

void Node::setSkew(Vec2 degrees) {
    skew_ = degrees;
    toParent_.reset();
}

void Node::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    toParent_.reset();
}

void Node::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    toParent_.reset();
}

const Transform& Node::toParent() const {
    if (toParent_) return *toParent_;
    Transform map{scale_.x, 0, 0, scale_.y, position_.x, position_.y};
    if (rotation_ != 0) {
        const double cos = std::cos(MathUtil::toRadians(rotation_));
        const double sin = std::sin(MathUtil::toRadians(rotation_));
        map = {cos * scale_.x, -sin * scale_.x, sin * scale_.y, cos * scale_.y, position_.x, position_.y};
    }
    if (skew_ != Vec2{})
        map =
            map * Transform{1, std::tan(MathUtil::toRadians(skew_.y)), std::tan(MathUtil::toRadians(skew_.x)), 1, 0, 0};
    const Transform aboutAnchor{.a = flippedX_ ? -1.0 : 1.0,
                                .d = flippedY_ ? -1.0 : 1.0,
                                .tx = size_.width * ((flippedX_ ? 1 : 0) - anchor_.x),
                                .ty = size_.height * ((flippedY_ ? 1 : 0) - anchor_.y)};
    return toParent_.emplace(map * aboutAnchor);
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::containsWorldPoint(Vec2 point) const {
    return Rect{{}, size_}.contains(convertToNodeSpace(point));
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::render(Renderer& renderer, const DrawState& parent) {
    if (!visible_ || (color_.a == 0 && cascadesOpacity_)) return;
    visit(renderer, {parent.transform * toParent(), multiply(parent.color, color_), parent.gray || gray_});
}

void Node::visit(Renderer& renderer, const DrawState& state) {
    if (children_.empty()) return draw(renderer, state);

    DrawState inherited = state;
    inherited.color = {.a = state.color.a};
    if (!cascadesOpacity_) inherited.color.a = 255;

    // The nodes lie apart in memory, and the walk goes all the way down one child before it reaches the next: each
    // would wait for its memory in turn. Asked for at once, the children come in together, and the lists of their
    // own children with them, so that each level down waits once.
    const auto prefetch = [](const void* from, const void* to) {
        for (auto* line = static_cast<const char*>(from); line < to; line += 64) __builtin_prefetch(line);
        __builtin_prefetch(static_cast<const char*>(to) - 1);
    };
    for (const NodePtr& child : children_) prefetch(child.get(), &child->size_ + 1);
    for (const NodePtr& child : children_) {
        if (!child->children_.empty())
            prefetch(child->children_.data(), child->children_.data() + child->children_.size());
    }

    // What a child's own kind keeps (a sprite's quad, a label's text, a layout's background) lies past the node's part:
    // it is asked for a child or two ahead of its drawing, while the one before it draws.
    for (std::size_t ahead = 0; ahead < std::min<std::size_t>(2, children_.size()); ++ahead)
        askForOwnPart(*children_[ahead]);
    std::size_t next = 0;
    const auto renderNext = [&] {
        if (next + 2 < children_.size()) askForOwnPart(*children_[next + 2]);
        Node& child = *children_[next++];
        if (mayShow(child, renderer, state)) child.render(renderer, inherited);
    };
    while (next < children_.size() && children_[next]->zOrder_ < 0) renderNext();
    draw(renderer, state);
    while (next < children_.size()) renderNext();
}

ActionId Node::runAction(const Action& action, int tag) {
    if (isRetired()) return {};
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
    return actions_.emplace_back(Director::get().actions().start(*this, action, tag))->id;
}

void Node::stopAction(ActionId id) {
    for (const auto& running : actions_) running->stopped |= running->id == id;
}

void Node::stopActionsByTag(int tag) {
    for (const auto& running : actions_) running->stopped |= running->tag == tag;
}

void Node::stopAllActions() {
    for (const auto& running : actions_) running->stopped = true;
    actions_.clear();
}

bool Node::isActionRunning(ActionId id) const {
    return std::ranges::any_of(actions_, [id](const auto& running) { return running->id == id && !running->stopped; });
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->stopped; });
}

ActionId Node::timeout(Callback<> callback, double seconds) {
    return runAction(act::delay(seconds).then(std::move(callback)));
}

ActionId Node::interval(Callback<> callback, double seconds) {
    return runAction(act::forever(act::delay(seconds).then(std::move(callback))));
}

}  // namespace morvask
