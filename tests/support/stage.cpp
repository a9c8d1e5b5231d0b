#include "support/stage.h"

#include <fmt/ranges.h>

#include <regex>
#include <typeinfo>

#include "engine/nodes/bitmap_label.h"
#include "engine/nodes/label.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "screens/common/home_views.h"
#include "services/language.h"
#include "support/pixels.h"
#include "support/type_name.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/xml_label.h"
#include "ui/text/xml_text_area.h"

namespace morvask::test {

namespace {

constexpr int kGestureFrames = 10;
constexpr double kRestSeconds = 0.3;
constexpr int kFramesBetweenTextChecks = 15;
/// The blank above and below a line's letters, which may stick out of its box.
constexpr double kLeading = 14;
/// Less than this at a text's ends is the blank beside its first and last letters.
constexpr double kTouchingEdge = 2;

void collectShown(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    found.push_back(&node);
    for (const NodePtr& child : node.getChildren()) collectShown(*child, found);
}

void collectTexts(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    if (!node.shownText().empty()) return found.push_back(&node);
    for (const NodePtr& child : node.getChildren()) collectTexts(*child, found);
}

std::vector<Node*> textNodes(Node* root) {
    std::vector<Node*> found;
    if (root) collectTexts(*root, found);
    return found;
}

std::vector<std::string> textsBelow(Node* root) {
    std::vector<std::string> texts;
    for (const Node* node : textNodes(root)) texts.push_back(node->shownText());
    return texts;
}

/// The widget that a finger at this point would press.
const Node* frontWidgetAt(const Node& node, Vec2 point) {
    if (!node.isVisible() || !node.admitsTouchAt(point)) return nullptr;
    for (const NodePtr& child : node.getChildren() | std::views::reverse) {
        if (const Node* hit = frontWidgetAt(*child, point)) return hit;
    }
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget && widget->isTouchEnabled() && widget->containsWorldPoint(point) ? widget : nullptr;
}

bool isWithin(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || isWithin(node->getParent(), ancestor));
}

/// `"name" (Class)`, or the class alone for a node without a name.
std::string describe(const Node& node) {
    return node.getName().empty() ? nameOf(node) : fmt::format("\"{}\" ({})", node.getName(), nameOf(node));
}

/// The node that a gesture aims at, by the words that found it when the test gave them.
std::string describeAimed(std::string_view words, const Node& node) {
    return words.empty() || words == node.getName() ? describe(node) : fmt::format("\"{}\" ({})", words, nameOf(node));
}

/// The window, pop-up or other layer of the scene that holds the node.
const Node* layerOf(const Node& node) {
    const Node* layer = &node;
    while (layer->getParent() && layer->getParent()->getParent()) layer = layer->getParent();
    return layer;
}

/// The same, and the window, pop-up or other layer it belongs to, so that a cover without a name can be told apart.
std::string describeWithPlace(const Node& node) {
    const Node* layer = layerOf(node);
    return layer == &node ? describe(node) : fmt::format("{} in {}", describe(node), describe(*layer));
}

/// Why a finger at `point` cannot reach `node` whatever lies above it, or nothing when it may.
std::optional<std::string> whyOutOfReach(const Node& node, Vec2 point) {
    if (!node.isRunning()) return "is not on the scene";
    for (const Node* link = &node; link; link = link->getParent()) {
        if (link->isVisible()) continue;
        return link == &node ? "is hidden" : fmt::format("is inside {}, which is hidden", describe(*link));
    }
    if (!visibleRect().contains(point)) return fmt::format("lies off screen, at ({}, {})", point.x, point.y);
    for (const Node* link = node.getParent(); link; link = link->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(link);
        if (!link->admitsTouchAt(point) && !(widget && !widget->isEnabled())) {
            return fmt::format("lies outside what {} shows, at ({}, {})", describe(*link), point.x, point.y);
        }
    }
    return std::nullopt;
}

/// The shown nodes in the order they are drawn, as a touch meets them from the back.
void collectDrawn(const Node& node, std::vector<const Node*>& found) {
    if (!node.isVisible()) return;
    auto child = node.getChildren().begin();
    const auto end = node.getChildren().end();
    for (; child != end && (*child)->getLocalZOrder() < 0; ++child) collectDrawn(**child, found);
    found.push_back(&node);
    for (; child != end; ++child) collectDrawn(**child, found);
}

bool isDrawnAbove(const Node& upper, const Node& lower) {
    std::vector<const Node*> drawn;
    collectDrawn(runningScene(), drawn);
    return std::ranges::find(drawn, &upper) > std::ranges::find(drawn, &lower);
}

/// Whether the finger that just went down at `node` reached it: it, something in it or around it took the touch;
/// or, for a text or picture that takes no touch of its own, what took it is part of the same window; or what took it
/// lies behind, so nothing covers the node, which just does not answer.
std::optional<std::string> whyMissed(const Node& node, int finger) {
    const Handle<Node> holder = Director::get().touches().holderOf(finger);
    if (!holder || isWithin(holder.get(), &node) || isWithin(&node, holder.get())) return std::nullopt;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const bool takesTouches = widget ? widget->isTouchEnabled() : dynamic_cast<const TouchTarget*>(&node) != nullptr;
    if (!takesTouches && layerOf(*holder) == layerOf(node)) return std::nullopt;
    if (!isDrawnAbove(*holder, node)) return std::nullopt;
    const Vec2 point = node.getWorldBox().centre();
    return fmt::format("is covered by {} at ({}, {})", describeWithPlace(*holder), point.x, point.y);
}

/// Where a text's letters are drawn on the screen: its lines without the blank above and below them. Nothing for a
/// node that shows no text of its own, or only blanks.
std::optional<Rect> drawnTextOf(const Node& node) {
    const std::string shown = node.shownText();
    if (shown.find_first_not_of(" \n") == std::string::npos) return std::nullopt;
    Rect box;
    if (const auto* label = dynamic_cast<const XMLLabel*>(&node)) {
        box = label->getTextWorldBox();
    } else if (const auto* area = dynamic_cast<const XMLTextArea*>(&node)) {
        box = area->getTextWorldBox();
    } else if (const auto* plain = dynamic_cast<const Label*>(&node)) {
        box = plain->toWorld().bounds(plain->getTextBox());
    } else if (dynamic_cast<const BitmapLabel*>(&node)) {
        box = node.getWorldBox();
    } else {
        return std::nullopt;
    }
    if (box.width <= 0 || box.height <= 0) return std::nullopt;
    const double blank = std::min(kLeading / 2, box.height / 4);
    return Rect{box.x + kTouchingEdge, box.y + blank, box.width - 2 * kTouchingEdge, box.height - 2 * blank};
}

void collectShownTexts(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    const bool rich = dynamic_cast<const XMLLabel*>(&node) || dynamic_cast<const XMLTextArea*>(&node);
    if (rich || dynamic_cast<const Label*>(&node) || dynamic_cast<const BitmapLabel*>(&node)) found.push_back(&node);
    // A rich text's runs are its own.
    if (rich) return;
    for (const NodePtr& child : node.getChildren()) collectShownTexts(*child, found);
}

/// The labels on show, rich and plain, back to front.
std::vector<Node*> shownTextsBelow(Node* root) {
    std::vector<Node*> found;
    if (root) collectShownTexts(*root, found);
    return found;
}

/// Whether the node is a picture that means something, a chest or a prize, rather than a plate, a bar, a frame or a
/// backdrop: a picture that the screen names, of icon size, that holds nothing and is no part of a button.
bool isIcon(const Node& node) {
    constexpr double kSmallest = 24;
    constexpr double kLargest = 240;
    if (!dynamic_cast<const ImageView*>(&node) || node.getName().empty()) return false;
    if (!node.getChildren().empty() || node.getOpacity() == 0) return false;
    for (const Node* link = node.getParent(); link; link = link->getParent())
        if (dynamic_cast<const Button*>(link)) return false;
    const Rect box = node.getWorldBox();
    return std::min(box.width, box.height) >= kSmallest && std::max(box.width, box.height) <= kLargest;
}

std::string describePicture(const Node& node) {
    const auto* view = dynamic_cast<const ImageView*>(&node);
    return view && !view->getSource().empty() ? fmt::format("\"{}\" ({})", view->getSource(), describeWithPlace(node))
                                              : describeWithPlace(node);
}

/// Whether the layout means the one node to lie on the other: the one, or what it is part of, is meant to lie on its
/// neighbours, and the other is no part of that. What such a part holds must still keep off each other.
bool isMeantToLieOn(const Node& a, const Node& b) {
    const auto liesOnWhatIsOutside = [](const Node& node, const Node& other) {
        for (const Node* link = &node; link; link = link->getParent())
            if (link->isMeantToOverlap() && !isWithin(&other, link)) return true;
        return false;
    };
    return liesOnWhatIsOutside(a, b) || liesOnWhatIsOutside(b, a);
}

/// The view the player drags around, a base, an outskirt or the world map, that holds the node, if any.
const Node* draggedViewOf(const Node& node) {
    for (const Node* link = &node; link; link = link->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(link);
        if (dynamic_cast<const HomeAreaView*>(link) || (view && view->getDirection() == ScrollDirection::Both))
            return link;
    }
    return nullptr;
}

/// Whether one of the nodes slides under the other as the player drags the view it is on.
bool slidesUnder(const Node& a, const Node& b) {
    return draggedViewOf(a) != draggedViewOf(b);
}

/// The box that two boxes share, if they share more than a sliver of that width.
std::optional<Rect> sharedBox(const Rect& a, const Rect& b, double sliver = kTouchingEdge) {
    const double left = std::max(a.x, b.x);
    const double bottom = std::max(a.y, b.y);
    const Rect shared{left, bottom, std::min(a.right(), b.right()) - left, std::min(a.top(), b.top()) - bottom};
    if (shared.width <= sliver || shared.height <= sliver) return std::nullopt;
    return shared;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kTouchingEdge && inner.right() <= outer.right() + kTouchingEdge &&
           inner.y >= outer.y - kTouchingEdge && inner.top() <= outer.top() + kTouchingEdge;
}

/// Which sides of a box a clipping node may cut a text at on purpose: those that scroll.
struct Cuts {
    bool across = false;
    bool upright = false;
};

/// Whether a list lies where it opens along that axis: its first row at its top, or at its left.
bool isAtRest(const ScrollView& view, bool across) {
    const Vec2 at = view.getInnerContainerPosition();
    return across ? std::abs(at.x) < 1 : std::abs(at.y - (view.getHeight() - view.getInnerContainerSize().height)) < 1;
}

/// Whether a list shows whole a row like the one that holds the text: rows alike, of which the last is cut, tell a
/// player that the list goes on. A row is anything around the text, up to the list, that stands beside others of its
/// kind: as wide, and as high or made of as many parts. A list's row among rows, a name among the names of a section.
bool showsALikeRowWhole(const ScrollView& view, const Node& text) {
    const Rect shown = view.getWorldBox();
    const Node* inner = view.getInnerContainer().get();
    for (const Node* row = &text; row && row != inner && row->getParent(); row = row->getParent()) {
        const bool found = std::ranges::any_of(row->getParent()->getChildren(), [&](const NodePtr& other) {
            const Size size = other->getContentSize();
            const Size like = row->getContentSize();
            const bool madeAlike =
                std::abs(size.height - like.height) < 1 || other->getChildren().size() == row->getChildren().size();
            return other.get() != row && other->isVisible() && typeid(*other) == typeid(*row) &&
                   std::abs(size.width - like.width) < 1 && madeAlike && within(other->getWorldBox(), shown);
        });
        if (found) return true;
    }
    return false;
}

/// The sides along which a list may cut a text drawn there: those it scrolls (the guide may hold it still for a while),
/// where scrolling can show the whole text, and the player has scrolled it or sees whole rows like the cut one. A list
/// that lies as it opened and cuts the only row of its kind in half, as a page's last section, reads as a page cut
/// short, not as a list that goes on; a list that cannot scroll far enough never shows the text whole. A view dragged
/// every way, as a map, cuts what it likes.
Cuts scrollingSidesOf(const Node& node, const Node& text, const Rect& drawn) {
    const auto* view = dynamic_cast<const ScrollView*>(&node);
    if (!view) return {};
    if (view->getDirection() == ScrollDirection::Both) return {.across = true, .upright = true};
    const Rect shown = node.getWorldBox();
    const Rect content = view->getInnerContainer()->getWorldBox();
    const bool across = view->getDirection() == ScrollDirection::Horizontal;
    const bool scrolls = across ? content.width > shown.width + 1 : content.height > shown.height + 1;
    const bool fits = across ? drawn.width <= shown.width && drawn.x >= content.x - kTouchingEdge &&
                                   drawn.right() <= content.right() + kTouchingEdge
                             : drawn.height <= shown.height && drawn.y >= content.y - kTouchingEdge &&
                                   drawn.top() <= content.top() + kTouchingEdge;
    if (!scrolls || !fits || (isAtRest(*view, across) && !showsALikeRowWhole(*view, text))) return {};
    return across ? Cuts{.across = true} : Cuts{.upright = true};
}

enum class Seen { Whole, Hidden, Cut };

/// How much of a text drawn there a box shows, but for the sides where it scrolls.
Seen seenIn(const Rect& drawn, const Rect& shown, Cuts scrolls) {
    if (drawn.right() <= shown.x || drawn.x >= shown.right() || drawn.top() <= shown.y || drawn.y >= shown.top())
        return Seen::Hidden;
    const bool crossWise = drawn.x < shown.x || drawn.right() > shown.right();
    const bool upright = drawn.y < shown.y || drawn.top() > shown.top();
    return (crossWise && !scrolls.across) || (upright && !scrolls.upright) ? Seen::Cut : Seen::Whole;
}

/// Why a text drawn there is cut: a clipping parent, or the screen, shows part of it and not the rest. A text that
/// they hide whole is a text scrolled, paged or slid out of sight, and not cut; nor is one that a list around it has
/// been scrolled across, where scrolling on shows it whole.
std::optional<std::string> whyTextIsCut(const Node& text, const Rect& drawn) {
    Cuts meant;
    for (const Node* link = text.getParent(); link; link = link->getParent()) {
        const Cuts scrolls = scrollingSidesOf(*link, text, drawn);
        meant.across = meant.across || scrolls.across;
        meant.upright = meant.upright || scrolls.upright;
        // A base or an outskirt that the player drags around slides its names past the screen's edge.
        if (dynamic_cast<const HomeAreaView*>(link)) meant = {.across = true, .upright = true};
        const auto* layout = dynamic_cast<const Layout*>(link);
        if (!layout || !layout->isClippingEnabled()) continue;
        // A list within a page cuts its rows at the page's edge too.
        const Seen seen = seenIn(drawn, link->getWorldBox(), meant);
        if (seen == Seen::Hidden) return std::nullopt;
        if (seen == Seen::Cut) return fmt::format("is cut off by {}", describeWithPlace(*link));
    }
    if (seenIn(drawn, visibleRect(), meant) == Seen::Cut) return std::string{"runs past the screen's edge"};
    return std::nullopt;
}

/// Whether the two nodes lie in two alike parts of one whole, as the positions of a squad board or the rows of a list.
bool liesInAnAlikeNeighbour(const Node& a, const Node& b) {
    for (const Node* x = &a; x->getParent(); x = x->getParent())
        for (const Node* y = &b; y->getParent(); y = y->getParent())
            if (x != y && x->getParent() == y->getParent()) return typeid(*x) == typeid(*y);
    return false;
}

bool isPicture(const Node& node) {
    return dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Scale9Sprite*>(&node) ||
           dynamic_cast<const ImageView*>(&node);
}

bool isInButton(const Node& node) {
    for (const Node* link = &node; link; link = link->getParent())
        if (dynamic_cast<const Button*>(link)) return true;
    return false;
}

/// The plate that carries a text: a picture behind it, its parent or drawn before it beside it, that holds the whole
/// text and is not much taller, as a name on its strip. Not a button's face, nor a panel that holds many lines.
Node* plateOf(const Node& text, const Rect& drawn) {
    constexpr double kTallest = 2;
    const auto carries = [&](const Node& picture) {
        if (!isPicture(picture) || !picture.isVisible() || picture.getOpacity() == 0 || isInButton(picture))
            return false;
        const Rect box = picture.getWorldBox();
        return within(drawn, box) && box.height <= kTallest * text.getWorldBox().height;
    };
    Node* parent = text.getParent();
    if (!parent) return nullptr;
    if (carries(*parent)) return parent;
    for (const NodePtr& sibling : parent->getChildren()) {
        if (sibling.get() == &text) break;
        if (carries(*sibling)) return sibling.get();
    }
    return nullptr;
}

/// What of a box of the node its clipping parents let show.
std::optional<Rect> clipped(const Node& node, Rect box) {
    for (const Node* link = node.getParent(); link; link = link->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(link);
        if (!layout || !layout->isClippingEnabled()) continue;
        const auto shown = sharedBox(box, link->getWorldBox(), 0);
        if (!shown) return std::nullopt;
        box = *shown;
    }
    return box;
}

/// Where a picture's pixels are drawn: a sheet's picture without the transparent border trimmed from it.
Rect keptBoxOf(const Node& picture) {
    const auto* sprite = dynamic_cast<const Sprite*>(&picture);
    const SpriteFrame* frame = sprite ? sprite->getSpriteFrame().get() : nullptr;
    if (!frame || frame->size.width <= 0 || frame->size.height <= 0) return picture.getWorldBox();
    const Size size = picture.getContentSize();
    const double across = size.width / frame->size.width;
    const double upright = size.height / frame->size.height;
    const Rect kept{frame->offset.x * across, (frame->size.height - frame->offset.y - frame->rect.height) * upright,
                    frame->rect.width * across, frame->rect.height * upright};
    return picture.toWorld().bounds(kept);
}

/// Whether the node, or what it is part of, moves or plays: a plane flying in, a cloud drifting by, a flame.
bool isOnItsWay(const Node& node) {
    for (const Node* link = &node; link; link = link->getParent())
        if (link->hasActions()) return true;
    return false;
}

/// Why a button or a picture is cut by the screen's edge: part of it lies beyond, where no clipping parent hides it. A
/// backdrop, bar or frame that spans the screen may; so may what the player drags, and what lies off screen whole.
std::optional<std::string> whyCutByTheEdge(const Node& node, Rect box) {
    const Rect screen = visibleRect();
    if (draggedViewOf(node)) return std::nullopt;
    if (box.x <= screen.x + kTouchingEdge && box.right() >= screen.right() - kTouchingEdge) return std::nullopt;
    if (box.y <= screen.y + kTouchingEdge && box.top() >= screen.top() - kTouchingEdge) return std::nullopt;
    const auto shown = sharedBox(box, screen, 0);
    if (!shown) return std::nullopt;
    const double past =
        std::max({screen.x - box.x, box.right() - screen.right(), screen.y - box.y, box.top() - screen.top()});
    if (past <= kTouchingEdge) return std::nullopt;
    return fmt::format("({:.0f} to {:.0f} by {:.0f} to {:.0f}) runs {:.0f} px past the screen's edge", box.x,
                       box.right(), box.y, box.top(), past);
}

/// Where a button's key is drawn: the stock keys stand on a reflection, which a text below them may share and which
/// may hang over the screen's edge.
Rect keyOf(const Button& button) {
    constexpr double kReflection = 28;
    Rect box = button.getWorldBox();
    const std::string& image = button.getSource();
    if (image.starts_with("button_") || image.starts_with("longButton_")) {
        const double cut = kReflection * box.height / std::max(button.getContentSize().height, 1.0);
        box.y += cut;
        box.height -= cut;
    }
    return box;
}

/// Where a picture, if it is drawn over the text, hides a good part of it: it spans the middle of the text's letters
/// and a third of their width at least.
std::optional<Rect> hiddenPart(const Node& picture, const Node& text, const Rect& letters) {
    const Rect box = picture.getWorldBox();
    const double middle = letters.centre().y;
    if (middle <= box.y || middle >= box.top()) return std::nullopt;
    const auto shared = sharedBox(letters, box);
    if (!shared || shared->width < letters.width / 3) return std::nullopt;
    if (whyOutOfReach(picture, shared->centre()) || whyOutOfReach(text, shared->centre())) return std::nullopt;
    return shared;
}

TextTarget& focusedField() {
    TextTarget* field = Director::get().keyboard().focused();
    if (!field) throw RigError{"no text field has the focus"};
    return *field;
}

}  // namespace

void Stage::startStage(PixelSize screen) {
    stopStage();
    engine_.emplace(Engine::Options{.title = "Morvask", .size = screen, .mode = Display::Mode::Offscreen});
    toolkit_.emplace();
    SceneManager::get().switchTo<Scene>();
    Director::get().step();
}

void Stage::stopStage() {
    if (!engine_) return;
    checkTexts();
    Director::get().clearScenes();
    toolkit_.reset();
    engine_.reset();
}

void Stage::stepFrame() {
    if (!rig_.isClockHeld) rig_.clock.advance(kFrameSeconds);
    if (!Director::find()) return Scheduler::get().update();
    Director::get().step();
    if (++frames_ % kFramesBetweenTextChecks == 0) checkTexts();
}

void Stage::checkTexts() {
    if (!checksTexts_) return;
    for (const std::string& text : texts()) {
        if (text.find("??") == std::string::npos) continue;
        ADD_FAILURE() << "a text is missing from the language tables: " << text;
        checksTexts_ = false;
    }
}

std::vector<Node*> Stage::shownNodes() const {
    std::vector<Node*> found;
    if (Scene* root = Director::get().getRunningScene()) collectShown(*root, found);
    return found;
}

std::vector<Handle<Node>> Stage::findAll(std::string_view nameOrText) const {
    std::vector<Handle<Node>> found;
    const auto keep = [&found](const std::vector<Node*>& nodes, const auto& matches) {
        if (found.empty()) std::ranges::copy_if(nodes, std::back_inserter(found), matches);
    };
    const std::vector<Node*> withText = textNodes(Director::get().getRunningScene());
    keep(shownNodes(), [&](const Node* node) { return node->getName() == nameOrText; });
    keep(withText, [&](const Node* node) { return node->shownText() == nameOrText; });
    keep(withText, [&](const Node* node) { return node->shownText().find(nameOrText) != std::string::npos; });
    return found;
}

bool Stage::isReachable(const Handle<Node>& node) {
    const Node* hit = frontWidgetAt(runningScene(), node->getWorldBox().centre());
    return isWithin(node.get(), hit) || isWithin(hit, node.get());
}

bool Stage::isShownAt(const Handle<Node>& node, Vec2 point) {
    return !whyOutOfReach(*node, point);
}

Handle<Node> Stage::find(std::string_view nameOrText) const {
    const auto found = findAll(nameOrText);
    if (found.empty()) {
        throw RigError{fmt::format("nothing is named or reads \"{}\"; shown: {}", nameOrText, texts())};
    }
    const auto reachable = std::ranges::find_if(found, isReachable);
    return reachable == found.end() ? found.back() : *reachable;
}

std::vector<std::string> Stage::texts() const {
    return textsBelow(Director::get().getRunningScene());
}

std::string Stage::textOf(const Target& target) const {
    return fmt::format("{}", fmt::join(textsBelow(nodeOf(target).get()), " "));
}

testing::AssertionResult Stage::shows(std::string_view words) const {
    const auto shown = texts();
    const bool found = std::ranges::any_of(shown, [words](const auto& text) { return text.find(words) != text.npos; });
    return testing::AssertionResult{found} << fmt::format("shown: {}", shown);
}

void Stage::expectTextsFit(std::string_view where) const {
    for (const auto& label : all<XMLLabel>()) {
        EXPECT_LE(label->getTextWidth(), label->getWidth() + 1) << where << ": " << label->shownText();
        EXPECT_LE(label->getTextHeight(), label->getHeight() + kLeading) << where << ": " << label->shownText();
    }
    for (const auto& label : all<Label>()) {
        if (label->getString().find_first_not_of(" \n") == std::string::npos) continue;
        const Rect lines = label->getTextBox();
        const Size box = label->getContentSize();
        EXPECT_LE(lines.width, box.width + 1) << where << ": " << label->getString();
        EXPECT_LE(lines.height, box.height + kLeading) << where << ": " << label->getString();
    }
    for (const Node* node : shownTextsBelow(Director::get().getRunningScene())) {
        const std::optional<Rect> drawn = drawnTextOf(*node);
        if (!drawn) continue;
        if (const auto why = whyTextIsCut(*node, *drawn)) {
            ADD_FAILURE() << fmt::format("{}: the text \"{}\" ({:.0f} to {:.0f} by {:.0f} to {:.0f}) {}", where,
                                         node->shownText(), drawn->x, drawn->right(), drawn->y, drawn->top(), *why);
        }
    }
}

void Stage::expectEveryLetterDrawn(std::string_view where) const {
    for (const Node* node : shownTextsBelow(Director::get().getRunningScene())) {
        const auto* bitmap = dynamic_cast<const BitmapLabel*>(node);
        std::vector<std::string> lacking;
        for (const char32_t character : decodeUtf8(node->shownText())) {
            // Line breaks and tabs take room but are not drawn.
            if (character < U' ') continue;
            if (bitmap ? bitmap->draws(character) : Typeface::standard().has(character)) continue;
            lacking.push_back(fmt::format("U+{:04X}", static_cast<std::uint32_t>(character)));
        }
        if (lacking.empty()) continue;
        ADD_FAILURE() << fmt::format("{}: the text \"{}\" holds characters that its font cannot draw: {}", where,
                                     node->shownText(), fmt::join(lacking, ", "));
    }
}

void Stage::expectNoOverlaps(std::string_view where) const {
    struct Drawn {
        Node* node;
        Rect box;
    };
    std::vector<Drawn> texts;
    for (Node* node : shownTextsBelow(Director::get().getRunningScene()))
        if (const auto box = drawnTextOf(*node)) texts.push_back({node, *box});
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            Node& a = *texts[i].node;
            Node& b = *texts[j].node;
            if (layerOf(a) != layerOf(b) || AbstractAlter::around(a) != AbstractAlter::around(b)) continue;
            if (slidesUnder(a, b) || isMeantToLieOn(a, b)) continue;
            const auto shared = sharedBox(texts[i].box, texts[j].box);
            if (!shared) continue;
            const Vec2 middle = shared->centre();
            if (whyOutOfReach(a, middle) || whyOutOfReach(b, middle)) continue;
            ADD_FAILURE() << fmt::format("{}: the texts \"{}\" and \"{}\" lie on each other at ({:.0f}, {:.0f})", where,
                                         a.shownText(), b.shownText(), middle.x, middle.y);
        }
    }
    for (Node* picture : shownNodes()) {
        if (!isIcon(*picture)) continue;
        const Rect box = picture->getWorldBox();
        const Rect middle{box.x + box.width / 3, box.y + box.height / 3, box.width / 3, box.height / 3};
        for (const Drawn& text : texts) {
            if (isWithin(text.node, picture) || isWithin(picture, text.node)) continue;
            if (layerOf(*text.node) != layerOf(*picture) || isMeantToLieOn(*text.node, *picture)) continue;
            if (AbstractAlter::around(*text.node) != AbstractAlter::around(*picture)) continue;
            if (slidesUnder(*text.node, *picture)) continue;
            if (const auto hidden = hiddenPart(*picture, *text.node, text.box);
                hidden && isDrawnAbove(*picture, *text.node)) {
                ADD_FAILURE() << fmt::format("{}: the picture {} hides the text \"{}\" at ({:.0f}, {:.0f})", where,
                                             describePicture(*picture), text.node->shownText(), hidden->centre().x,
                                             hidden->centre().y);
                continue;
            }
            // A text within the picture's box stands on it as on a plate or a badge: a count, a level, a name.
            if (within(text.box, box)) continue;
            const auto shared = sharedBox(text.box, middle);
            if (!shared || whyOutOfReach(*text.node, shared->centre()) || whyOutOfReach(*picture, shared->centre()))
                continue;
            ADD_FAILURE() << fmt::format("{}: the text \"{}\" lies across the picture {} at ({:.0f}, {:.0f})", where,
                                         text.node->shownText(), describePicture(*picture), shared->centre().x,
                                         shared->centre().y);
        }
    }
    std::vector<Handle<Button>> buttons;
    for (const auto& button : all<Button>())
        if (isReachable(button)) buttons.push_back(button);
    // Edges may touch, as a shadow under one button lies along the next: only the middle third of each counts.
    const auto middleOf = [](const Rect& box) {
        return Rect{box.x + box.width / 3, box.y + box.height / 3, box.width / 3, box.height / 3};
    };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            if (isMeantToLieOn(*buttons[i], *buttons[j])) continue;
            const Rect a = buttons[i]->getWorldBox();
            const Rect b = buttons[j]->getWorldBox();
            const auto shared = sharedBox(a, b, 0);
            if (!shared) continue;
            // Where a list clips one of them away, as a row scrolled under a bar, nothing overlaps.
            const Vec2 middle = shared->centre();
            if (!isShownAt(buttons[i], middle) || !isShownAt(buttons[j], middle)) continue;
            if (!sharedBox(*shared, middleOf(a), 0) && !sharedBox(*shared, middleOf(b), 0)) continue;
            ADD_FAILURE() << fmt::format("{}: {} and {} lie on each other", where, describeWithPlace(*buttons[i]),
                                         describeWithPlace(*buttons[j]));
        }
    }
    // A page's key keeps below the row of its strip's tabs: one that rises across the row's line lies on the tabs'
    // edge, as if it were one of them.
    for (const auto& strip : all<SwitchButtonContainer>()) {
        const Node* pages = strip->viewLayer().get();
        const double rowLine = pages->getWorldBox().top() - SwitchButtonContainer::kPageTop;
        for (const auto& button : buttons) {
            const Rect key = keyOf(*button);
            if (!isWithin(button.get(), pages) || key.top() <= rowLine || key.y >= rowLine) continue;
            if (isMeantToLieOn(*button, *strip)) continue;
            if (!isShownAt(button, {key.centre().x, (rowLine + key.top()) / 2})) continue;
            ADD_FAILURE() << fmt::format("{}: {} rises {:.0f} over the line under the tabs", where,
                                         describeWithPlace(*button), key.top() - rowLine);
        }
    }
    // Two names on plates, as neighbouring cities' on a map: one plate hides the other's end.
    std::vector<std::pair<Node*, const Drawn*>> plates;
    for (const Drawn& text : texts) {
        Node* plate = plateOf(*text.node, text.box);
        if (plate && std::ranges::find(plates, plate, &decltype(plates)::value_type::first) == plates.end())
            plates.emplace_back(plate, &text);
    }
    for (std::size_t i = 0; i < plates.size(); ++i) {
        for (std::size_t j = i + 1; j < plates.size(); ++j) {
            const auto& [a, aText] = plates[i];
            const auto& [b, bText] = plates[j];
            if (layerOf(*a) != layerOf(*b) || AbstractAlter::around(*a) != AbstractAlter::around(*b)) continue;
            if (slidesUnder(*a, *b) || isMeantToLieOn(*a, *b)) continue;
            // Plates may touch and overlap at their ends; the upper one lying on the other's letters hides them.
            const bool aAbove = isDrawnAbove(*a, *bText->node);
            const auto shared =
                aAbove ? sharedBox(a->getWorldBox(), bText->box) : sharedBox(b->getWorldBox(), aText->box);
            if (!shared || whyOutOfReach(*a, shared->centre()) || whyOutOfReach(*b, shared->centre())) continue;
            ADD_FAILURE() << fmt::format(
                "{}: the plates of \"{}\" and \"{}\" lie on each other at ({:.0f}, {:.0f}): {} and {}", where,
                aText->node->shownText(), bText->node->shownText(), shared->centre().x, shared->centre().y,
                describePicture(*a), describePicture(*b));
        }
    }
    // A picture of one part that lies over much of the plate of an alike part beside it, as an aircraft of the next
    // squad position over its neighbour's name strip, covers what the plate carries even where it leaves the letters
    // clear.
    constexpr double kMostCovered = 0.015;
    const std::vector<Node*> pictures = shownNodes();
    for (const auto& [plate, text] : plates) {
        // A base or a map is a picture of its own, whose buildings stand before and behind each other's names.
        if (draggedViewOf(*plate)) continue;
        const auto shownPlate = clipped(*plate, keptBoxOf(*plate));
        if (!shownPlate) continue;
        const Rect plateBox = *shownPlate;
        for (Node* picture : pictures) {
            if (picture == plate || !isPicture(*picture) || picture->getOpacity() == 0 ||
                isMeantToLieOn(*picture, *plate) || isOnItsWay(*picture))
                continue;
            if (isWithin(picture, plate) || isWithin(plate, picture) || isInButton(*picture)) continue;
            if (layerOf(*picture) != layerOf(*plate) ||
                AbstractAlter::around(*picture) != AbstractAlter::around(*plate))
                continue;
            if (slidesUnder(*picture, *plate)) continue;
            const auto shown = clipped(*picture, keptBoxOf(*picture));
            if (!shown) continue;
            const Rect box = *shown;
            if (within(box, plateBox) || within(plateBox, box)) continue;
            const auto shared = sharedBox(box, plateBox);
            if (!shared || shared->width * shared->height < kMostCovered * plateBox.width * plateBox.height) continue;
            if (!isDrawnAbove(*picture, *plate) || !liesInAnAlikeNeighbour(*picture, *plate)) continue;
            ADD_FAILURE() << fmt::format("{}: the picture {} lies over the plate of \"{}\" at ({:.0f}, {:.0f})", where,
                                         describePicture(*picture), text->node->shownText(), shared->centre().x,
                                         shared->centre().y);
        }
    }
    for (const auto& button : buttons) {
        const auto box = clipped(*button, keyOf(*button));
        if (const auto why = box ? whyCutByTheEdge(*button, *box) : std::nullopt)
            ADD_FAILURE() << fmt::format("{}: {} {}", where, describeWithPlace(*button), *why);
    }
    for (const Node* picture : shownNodes()) {
        if (!isPicture(*picture) || picture->getOpacity() == 0 || isInButton(*picture) || isOnItsWay(*picture))
            continue;
        const auto box = clipped(*picture, keptBoxOf(*picture));
        if (const auto why = box ? whyCutByTheEdge(*picture, *box) : std::nullopt)
            ADD_FAILURE() << fmt::format("{}: the picture {} {}", where, describePicture(*picture), *why);
    }
}

namespace {

/// Fails the test for a text that runs up against one of the buttons from the side, in its row.
void expectNoTextAgainstAKey(std::string_view where, const std::vector<Handle<Button>>& buttons) {
    // Nearer than this from the side, a text in a key's row reads as if it ran into the key.
    constexpr double kNearest = 6;
    for (Node* node : shownTextsBelow(Director::get().getRunningScene())) {
        if (isInButton(*node)) continue;
        const std::optional<Rect> letters = drawnTextOf(*node);
        if (!letters) continue;
        for (const auto& button : buttons) {
            if (layerOf(*node) != layerOf(*button) || AbstractAlter::around(*node) != AbstractAlter::around(*button))
                continue;
            if (slidesUnder(*node, *button) || isMeantToLieOn(*node, *button)) continue;
            const Rect key = keyOf(*button);
            // In the key's row: most of the letters' height lies within the key's. A price set above its key, or a
            // line under it, shares little or none of it.
            const double bottom = std::max(letters->y, key.y);
            const double top = std::min(letters->top(), key.top());
            if (top - bottom < letters->height / 2) continue;
            // Beside the key, not across it: where the two share a box, the text lies on the key, a fault of its own.
            const bool onTheLeft = letters->centre().x < key.centre().x;
            const double gap = onTheLeft ? key.x - letters->right() : letters->x - key.right();
            if (gap <= -kTouchingEdge || gap >= kNearest) continue;
            const double y = (bottom + top) / 2;
            const double textEnd = onTheLeft ? letters->right() - 1 : letters->x + 1;
            const double keyEdge = onTheLeft ? key.x + 1 : key.right() - 1;
            if (!Stage::isShownAt(node, {textEnd, y}) || !Stage::isShownAt(button, {keyEdge, y})) continue;
            ADD_FAILURE() << fmt::format(
                "{}: the text \"{}\" ({:.0f} to {:.0f} by {:.0f} to {:.0f}) runs up against {} ({:.0f} to {:.0f} by "
                "{:.0f} to {:.0f}), {:.0f} px from it",
                where, node->shownText(), letters->x, letters->right(), letters->y, letters->top(),
                describeWithPlace(*button), key.x, key.right(), key.y, key.top(), gap);
        }
    }
}

}  // namespace

void Stage::expectNoButtonOnText(std::string_view where) const {
    // Less than this is the blank at a line's ends, or a shadow along a button's edge.
    constexpr double kTouching = 2;
    std::vector<Handle<Button>> buttons;
    for (const auto& button : all<Button>())
        if (isReachable(button)) buttons.push_back(button);
    for (const auto& line : all<Label>()) {
        if (line->getString().find_first_not_of(' ') == std::string::npos) continue;
        const Rect text = line->getWorldBox();
        for (const auto& button : buttons) {
            if (isWithin(line.get(), button.get()) || layerOf(*line) != layerOf(*button)) continue;
            // A pop-up's panel hides the window's texts behind it.
            if (AbstractAlter::around(*line) != AbstractAlter::around(*button)) continue;
            // A base's names pass under the bars as the player drags it.
            if (slidesUnder(*line, *button) || isMeantToLieOn(*line, *button)) continue;
            const Rect box = keyOf(*button);
            const double left = std::max(text.x, box.x);
            const double bottom = std::max(text.y, box.y);
            const Rect shared{left, bottom, std::min(text.right(), box.right()) - left,
                              std::min(text.top(), box.top()) - bottom};
            if (shared.width <= kTouching || shared.height <= kTouching) continue;
            const Vec2 middle = shared.centre();
            if (!isShownAt(line, middle) || !isShownAt(button, middle)) continue;
            ADD_FAILURE() << fmt::format(
                "{}: {} ({:.0f} to {:.0f} by {:.0f} to {:.0f}) lies on the text \"{}\" ({:.0f} to "
                "{:.0f} by {:.0f} to {:.0f})",
                where, describeWithPlace(*button), box.x, box.right(), box.y, box.top(), line->getString(), text.x,
                text.right(), text.y, text.top());
        }
    }
    expectNoTextAgainstAKey(where, buttons);
}

void Stage::expectNoTextKeys(std::string_view where) const {
    // Every word that could be a key: the tables' keys mix letters, digits and underscores.
    static const std::regex key{R"(\b[A-Za-z][A-Za-z0-9_]+\b)"};
    for (const std::string& text : texts()) {
        for (std::sregex_iterator it{text.begin(), text.end(), key}, end; it != end; ++it)
            EXPECT_FALSE(Language::has(it->str()))
                << where << ": the text key " << it->str() << " is shown in: " << text;
    }
}

void Stage::expectReadsWell(std::string_view where) const {
    expectTextsFit(where);
    expectEveryLetterDrawn(where);
    expectNoTextKeys(where);
    expectNoOverlaps(where);
    expectNoButtonOnText(where);
}

Handle<Node> Stage::nodeOf(const Target& target) const {
    const Handle<Node> node = target.words_.empty() ? target.node_ : find(target.words_);
    if (!node) throw RigError{"the node aimed at is gone"};
    return node;
}

Vec2 Stage::aim(const Target& target) const {
    return aimAt(target).point;
}

Stage::Aim Stage::aimAt(const Target& target) const {
    if (target.point_) return {*target.point_, nullptr};
    const Handle<Node> node = nodeOf(target);
    for (Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        auto* view = dynamic_cast<ScrollView*>(ancestor);
        if (view && view->getIsScrollEnabled() && !view->containsWorldPoint(node->getWorldBox().centre())) {
            view->reveal(*node);
        }
    }
    const Vec2 point = node->getWorldBox().centre();
    if (const auto why = whyOutOfReach(*node, point)) {
        throw RigError{fmt::format("a finger cannot reach {}: it {}", describeAimed(target.words_, *node), *why)};
    }
    return {point, node};
}

void Stage::press(const Target& target, int finger) {
    const auto [point, node] = aimAt(target);
    Director::get().touches().press(finger, fingers_[finger] = point);
    if (node) {
        if (const auto why = whyMissed(*node, finger)) {
            Director::get().touches().cancelAll();
            fingers_.clear();
            throw RigError{fmt::format("a finger cannot reach {}: it {}", describeAimed(target.words_, *node), *why)};
        }
    }
    rig_.step();
}

void Stage::moveTo(Vec2 point, int finger) {
    Director::get().touches().move(finger, fingers_[finger] = point);
    rig_.step();
}

void Stage::release(int finger) {
    Director::get().touches().release(finger, fingers_.at(finger));
    rig_.step();
}

void Stage::tap(const Target& target) {
    hold(target, 0);
}

void Stage::hold(const Target& target, double seconds) {
    press(target);
    rig_.runFor(seconds);
    release();
}

void Stage::slide(const Target& target, Vec2 distance, double rest) {
    press(target);
    const Vec2 start = fingers_.at(0);
    for (int frame = 1; frame <= kGestureFrames; ++frame) moveTo(start + distance * frame / kGestureFrames);
    rig_.runFor(rest);
    release();
}

void Stage::drag(const Target& target, Vec2 distance) {
    slide(target, distance, kRestSeconds);
}

void Stage::fling(const Target& target, Vec2 distance) {
    slide(target, distance, 0);
}

void Stage::pinch(const Target& centre, double fromDistance, double toDistance) {
    const Vec2 middle = aim(centre);
    press(middle - Vec2{fromDistance / 2, 0}, 0);
    press(middle + Vec2{fromDistance / 2, 0}, 1);
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
        const Vec2 reach{std::lerp(fromDistance, toDistance, 1.0 * frame / kGestureFrames) / 2, 0};
        Director::get().touches().move(0, fingers_[0] = middle - reach);
        moveTo(middle + reach, 1);
    }
    release(0);
    release(1);
}

void Stage::wheel(const Target& target, double notches) {
    Director::get().touches().turnWheel(aim(target), notches);
    rig_.step();
}

void Stage::type(std::string_view text) {
    focusedField().insertText(text);
    rig_.step();
}

void Stage::pressKey(EditKey key) {
    focusedField().editKey(key);
    rig_.step();
}

void Stage::fillIn(const Target& field, std::string_view text) {
    tap(field);
    auto& box = dynamic_cast<EditBox&>(focusedField());
    box.editKey(EditKey::End);
    for (auto bytes = box.getText().size(); bytes > 0; --bytes) box.editKey(EditKey::Backspace);
    type(text);
}

void Stage::pressBack() {
    for (const bool down : {true, false}) Director::get().keyboard().keyChanged(KeyCode::Back, down);
    rig_.step();
}

void Stage::screenshot(const std::string& name) {
    checkTexts();
    saveScreenshot(Engine::get().capture(), name);
}

Color Stage::pixelAt(Vec2 point) {
    return designPixel(Engine::get().capture(), point);
}

}  // namespace morvask::test
