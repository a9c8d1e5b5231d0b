/*
 * Walks a scene tree for the widgets that a press at their middle would reach, and writes them out
 * as log entries of place and name. Buttons and the other controls are gathered by two separate
 * walks, which share one test of reach and one rule for names. The rest keeps the switch for this
 * logging and two static lists that tell whether a tap still has something to come: nodes with
 * actions, and conditions bound to an owner. Nothing enters those lists while the switch is off.
 */
#include "ui/windows/buttons_in_sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/log.h"
#include "engine/input/front_widget.h"
#include "engine/scene/director.h"
#include "engine/widgets/edit_box.h"
#include "ui/buttons/button.h"
#include "ui/tabs/switch_button_container.h"

namespace morvask {
namespace {

/// The text without its markup, and with no character that the log line uses to part its entries.
std::string plainWord(std::string_view text) {
    std::string word;
    // "<b>Buy 2</b>" becomes "Buy_2". A '<' that is never closed drops the rest of the text.
    bool inTag = false;
    for (const char character : text) {
        if (character == '<') inTag = true;
        if (!inTag) {
            const bool parts =
                character == ' ' || character == '\t' || character == '\n' || character == '=' || character == ';';
            word += parts ? '_' : character;
        }
        // Cleared only after the character was handled, so a '>' that ends a tag goes with it,
        // while one outside a tag is kept.
        if (character == '>') inTag = false;
    }
    return word;
}

std::string nameOf(const Node& button) {
    if (!button.getName().empty()) return plainWord(button.getName());
    if (const auto* captioned = dynamic_cast<const Button*>(&button)) {
        // Tested after the markup is gone, so a caption made of tags alone falls through to the
        // picture.
        if (std::string caption = plainWord(captioned->getString()); !caption.empty()) return caption;
    }
    if (const auto* picture = dynamic_cast<const ImageView*>(&button); picture && !picture->getSource().empty()) {
        return plainWord(picture->getSource());
    }
    return "button";
}

// A node counts as within itself, and null is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    for (; node; node = node->getParent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

/// Whether a press at the button's middle reaches it, through every clip above it and past whatever lies in front.
bool isReachable(const Widget& button, Vec2 middle, const Node* passedOver) {
    if (!button.isRunning() || !button.isEnabled() || !visibleRect().contains(middle)) return false;
    for (const Node* link = button.getParent(); link; link = link->getParent()) {
        if (!link->admitsTouchAt(middle)) return false;
    }
    // The widget in front may be a part inside the button, and the press still counts as the
    // button's.
    const Handle<Node> front = frontWidgetAt(middle, passedOver);
    return front && isWithin(front.get(), button);
}

// A hidden node or a tab ends the walk for all that lies inside it, and so does a button that is
// found. A button out of reach is still searched, since another button inside it may be reachable
// at its own middle.
void collect(const Node& node, const Node* passedOver, std::vector<Handle<Node>>& found) {
    if (!node.isVisible() || dynamic_cast<const AbstractSwitchButton*>(&node)) return;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (widget && widget->getPressBehaviour() && widget->isTouchEnabled()) {
        if (isReachable(*widget, node.getWorldBox().centre(), passedOver)) {
            // The walk only reads the tree, but callers get handles to nodes that they may act on,
            // hence the cast.
            found.emplace_back(const_cast<Node*>(&node));
            return;
        }
    }
    for (const NodePtr& child : node.getChildren()) collect(*child, passedOver, found);
}

/// The other controls as "x,y=name"; with `fieldsOnly`, only the names of the text fields among them.
void collectOthers(const Node& node, std::vector<std::string>& found, bool fieldsOnly) {
    if (!node.isVisible() || dynamic_cast<const AbstractSwitchButton*>(&node)) return;
    if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->isTouchEnabled()) {
        // A button is logged with the buttons, and what lies inside it takes no tap of its own.
        if (widget->getPressBehaviour()) return;
        const bool isField = dynamic_cast<const EditBox*>(widget) != nullptr;
        // A text field counts even without listeners. Any other widget needs them to be listed,
        // though its children are searched either way.
        const bool takesTaps = isField || widget->hasTouchEventListeners();
        // A layer that takes a tap may hold fields and tiles of its own (a pop-up closed by a tap on it).
        if (const Vec2 middle = node.getWorldBox().centre(); takesTaps && isReachable(*widget, middle, nullptr)) {
            if (!fieldsOnly) {
                found.push_back(fmt::format("{:.0f},{:.0f}={}", middle.x, middle.y, nameOf(node)));
            } else if (isField) {
                found.push_back(nameOf(node));
            }
        }
    }
    for (const NodePtr& child : node.getChildren()) collectOthers(*child, found, fieldsOnly);
}

}  // namespace

std::string otherControlsInSight(const Node& root) {
    std::vector<std::string> found;
    collectOthers(root, found, false);
    return fmt::format("{}", fmt::join(found, ";"));
}

std::string fieldsAmongThem(const Node& root) {
    // Two fields called Name and Note give "; fields Name,Note". The text brings its own
    // separator, so a caller can append it without a check.
    std::vector<std::string> found;
    collectOthers(root, found, true);
    return found.empty() ? std::string{} : fmt::format("; fields {}", fmt::join(found, ","));
}

std::vector<Handle<Node>> reachableButtons(const Node& root, const Node* passedOver) {
    std::vector<Handle<Node>> found;
    collect(root, passedOver, found);
    return found;
}

std::string buttonName(const Node& button) {
    return nameOf(button);
}

std::string buttonsInSight(const Node& root) {
    std::vector<std::string> found;
    for (const Handle<Node>& button : reachableButtons(root)) {
        const Vec2 middle = button->getWorldBox().centre();
        found.push_back(fmt::format("{:.0f},{:.0f}={}", middle.x, middle.y, nameOf(*button)));
    }
    return fmt::format("{}", fmt::join(found, ";"));
}

namespace {

bool& controlsAreLogged() {
    // The environment is read once, at the first call, and any value there turns the logging on.
    // Afterwards only `setLogsControls` changes the answer.
    static bool logs = std::getenv("MORVASK_LOG_CONTROLS") != nullptr;
    return logs;
}

}  // namespace

bool logsControls() {
    return controlsAreLogged();
}

void setLogsControls(bool logs) {
    controlsAreLogged() = logs;
}

void logCountPicked(std::string_view picker, int count) {
    if (logsControls()) logInfo("<{}>: the count is {}", picker, count);
}

void logChoice(std::string_view kind, std::string_view name, bool isOn) {
    if (logsControls()) logInfo("<{}>: {} is {}", kind, name, isOn ? "on" : "off");
}

namespace {

// Each access first drops the nodes that are gone, have left the running scene or have no actions
// left, so a list that is not empty already means that something is awaited. A dropped node has to
// be given again to count for later actions.
std::vector<Handle<Node>>& awaited() {
    static std::vector<Handle<Node>> nodes;
    std::erase_if(nodes, [](const Handle<Node>& node) { return !node || !node->isRunning() || !node->hasActions(); });
    return nodes;
}

struct Condition {
    Handle<Owner> owner;
    std::function<bool()> busy;
};

// An entry leaves only with its owner. One that is not busy now stays and is asked again next
// time, and no callback is called after its owner has gone.
std::vector<Condition>& conditions() {
    static std::vector<Condition> all;
    std::erase_if(all, [](const Condition& condition) { return !condition.owner; });
    return all;
}

}  // namespace

void awaitActionsOf(const Handle<Node>& node) {
    if (logsControls() && node) awaited().push_back(node);
}

void awaitWhile(Owner& owner, std::function<bool()> busy) {
    if (logsControls()) conditions().push_back({&owner, std::move(busy)});
}

// The conditions are asked only when no node is left to wait for. A `busy` callback must not call
// `awaitWhile`, which would change the list while it is being walked.
bool awaitsActions() {
    return !awaited().empty() ||
           std::ranges::any_of(conditions(), [](const Condition& condition) { return condition.busy(); });
}

}  // namespace morvask
