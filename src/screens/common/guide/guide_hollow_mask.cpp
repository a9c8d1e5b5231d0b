#include "screens/common/guide/guide_hollow_mask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/scheduler.h"
#include "engine/actions/action.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "engine/scene/director.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "net/request_layer.h"
#include "screens/common/abstract_window.h"
#include "screens/common/guide/guide_hooks.h"
#include "screens/common/staggered_fill.h"
#include "screens/common/tabbed_window.h"
#include "screens/common/texts/guide_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/lists/mui_list_tree.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_alter.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/windows/abstract_full_screen_window.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/window_manager.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr double kArrowScale = 1.5;
/// The arrow's picture is blank for this share of its width on either side of its outline: what lies there is not
/// covered.
constexpr double kArrowSideBlank = 8.0 / 64;
constexpr int kArrowOrder = TOP_ORDER + 200;
constexpr int kTipOrder = 1;
constexpr double kCircleTurn = 10;
constexpr double kCircleSeconds = 0.04;
constexpr double kBob = 20;
constexpr double kApproachSeconds = 0.4;
/// The longest the arrow waits for its control to come to rest: far beyond a window's slide, a list's fill or a
/// reply on a slow line.
constexpr int kMostUnsettledFrames = 3 * kFramesPerSecond;
constexpr double kBobSeconds = 0.2;
constexpr double kTurnSeconds = 0.2;
constexpr double kTipFadeSeconds = 0.1;
constexpr int kArrowMotion = 71;
/// What a tip of one line needs beyond the arrow's end.
constexpr double kTipDepth = 80;
/// How often a pointer on a control that keeps still looks again at what lies around it.
constexpr int kLookAgainFrames = 30;
/// A tip that would lie on a text or a button slides sideways by these steps, and keeps the arrow's shaft this far
/// in from its ends, past the bubble's cut corners.
constexpr double kTipStep = 10;
constexpr double kTipHold = 26;
/// What a tip lies on weighs by its area, so much the more as it is worse: a bubble or skip button past the screen's
/// edge is not seen at all; on a button, a badge
/// or the control it points at hides what the player may tap; a skip button, red and round, on a text hides it; the
/// bubble on a text of the control's own row, which says what the control does, or on a title or a name, hides what
/// the player reads first; the bubble's edge on another text reads least ill. Each weight outweighs whatever the
/// lighter ones may add up to on a screen.
constexpr double kOffScreenWeight = 1e16;
constexpr double kOnButtonWeight = 1e15;
constexpr double kSkipOnTextWeight = 1e11;
constexpr double kHidesTextWeight = 1e6;
/// A bubble that covers a few letters of another text, or stands flush against its last one, hides them far worse
/// than one that only comes near it: it stands farther off rather than on them, within reach of its arrow.
constexpr double kOverTextWeight = 40;
constexpr double kFlush = 5;
/// A bubble close beside another button reads as that button's tip: it keeps this far off where it can.
constexpr double kBesideKey = 30;
constexpr double kBesideKeyWeight = 2;
/// A tip that stands off its arrow more than twice as far as off a key like the control reads as that key's.
constexpr double kNearerKeyShare = 0.5;
constexpr double kAnothersTipWeight = 1e6;
/// The control's box beyond the opening, mostly the blank about its picture, weighs least.
constexpr double kBlankWeight = 0.1;
/// How much farther than the arrow's end a tip may stand beyond it.
constexpr double kFarthest = 40;
/// Between the arrow and a tip that stands beside it, and the steps by which it looks for room there.
constexpr double kBesideGap = 6;
constexpr double kBesideStep = 2;
/// A tip this wide on one line may break into two lines, each at most this much of it, so that its words still part
/// in two, or into three.
constexpr double kLeastWrapped = 120;
constexpr std::array kWrappedShares{0.7, 0.45};
/// In a window or pop-up, a picture wider or higher than this is a backdrop, a panel; a frame stretched wider or
/// higher than that is one over a row or a panel, a smaller one a badge. On the base, the outskirts and the world map
/// everything is a picture, and the tip weighs only their names and badges.
constexpr double kLargestPicture = 300;
constexpr double kLargestBadge = 96;
/// A tip's bubble on a picture hides it as on a plain text; its skip button on one hides less than on a text, whose
/// words it cuts. On a bar, red and round, it reads as the bar's own cancel, as a march's: there it weighs as on a
/// text.
constexpr double kOnPictureWeight = 1;
constexpr double kSkipOnPictureWeight = 4;
/// A picture this many times as wide as high is a bar: a march's, a level's, a store's.
constexpr double kBarShape = 4;
/// Where it has room, the bubble keeps this far in from the screen's sides, so that it reads as standing by its arrow
/// rather than as pushed against the edge.
constexpr double kEdgeMargin = 12;
/// How many of the places last found are kept, for the sides and texts a pointer weighs in turn.
constexpr std::size_t kKeptTipPlaces = 8;
/// A name a node takes so that tips keep off it as off a button.
constexpr std::string_view kBadgeName = "levelBadge";
/// The stock keys stand on a reflection this high, which a tip may cover.
constexpr double kKeyReflection = 28;
/// Less overlap than this is a shadow or the blank around a line.
constexpr double kTouching = 2;
/// A tip keeps this far off what it must not lie on: flush against a key or a line it reads as lying on it, and the
/// least shift of what lies around, a view scrolled a little, would put it there.
constexpr double kClearance = 8;
/// What standing off the arrow weighs for each pixel between them, against the area of texts that a tip nearer to it
/// lies on: within its reach, a tip moves off its arrow only to uncover a good part of a line.
constexpr double kFarWeight = 4;
/// Within about the arrow's length of it a tip still reads as the arrow's; beyond that it reads as another thing's,
/// worse than a tip that lies on the dimmed lines and pictures of a crowded window: it goes farther only to keep off
/// what the player taps or reads first, a key, a title, the lines of the control's own row.
constexpr double kNearArrow = 120;
constexpr double kBeyondNearWeight = 1e7;
/// An arrow with no clear side may dip into its control by these steps, as far as this share of the control's height:
/// deeper, it would stand on the caption rather than point at the key.
constexpr double kDipStep = 2;
constexpr double kDeepestDip = 0.4;

/// How far apart two boxes stand, corner to corner where they stand apart both ways.
double gapBetween(const Rect& a, const Rect& b) {
    const double across = std::max({0.0, b.x - a.right(), a.x - b.right()});
    const double along = std::max({0.0, b.y - a.top(), a.y - b.top()});
    return std::hypot(across, along);
}

/// What standing `gap` off the arrow weighs.
double farCost(double gap) {
    return kFarWeight * gap + (gap > kNearArrow ? kBeyondNearWeight : 0);
}

Rect grown(const Rect& box, double by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

bool overlaps(const Rect& a, const Rect& b) {
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > kTouching &&
           std::min(a.top(), b.top()) - std::max(a.y, b.y) > kTouching;
}

/// The area that two boxes share.
double overlapOf(const Rect& a, const Rect& b) {
    const double width = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double high = std::min(a.top(), b.top()) - std::max(a.y, b.y);
    return width > 0 && high > 0 ? width * high : 0.0;
}

bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

/// The window, pop-up or view of the scene that holds the node.
const Node& layerOf(const Node& node) {
    const Node* layer = &node;
    while (layer->getParent() && layer->getParent()->getParent()) layer = layer->getParent();
    return *layer;
}

/// Whether a node takes a tap as a button does: a button, or a widget made one, as a key of the home page's bars or
/// the player's panel on the top bar.
bool isKey(const Node& node) {
    if (dynamic_cast<const Button*>(&node)) return true;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget && widget->getPressBehaviour() && widget->isTouchEnabled();
}

/// The shown buttons and lines of text below `node`, leaving out `control` and what it holds, and a key that holds
/// the control.
void collectShown(const Node& node, const Node& control, std::vector<const Node*>& buttons,
                  std::vector<const Node*>& texts) {
    if (!node.isVisible() || node.getOpacity() == 0 || &node == &control) return;
    if ((isKey(node) && !isWithin(&control, &node)) || node.getName() == kBadgeName) buttons.push_back(&node);
    if (const auto* line = dynamic_cast<const Label*>(&node); line && !line->getString().empty()) texts.push_back(line);
    for (const NodePtr& child : node.getChildren()) collectShown(*child, control, buttons, texts);
}

/// The pictures of the windows and pop-ups below `node`, leaving out `control` and what it holds: icons, a cost's
/// resource, an aircraft, a bar. A larger picture is a backdrop, which a tip may cover; so is a frame stretched over a
/// row or a panel, while a small one is a badge, as a price's tag. A key weighs as a key, and of what it holds only
/// what stands out of it counts, as a cost's badge over its top. What moves or changes by itself, a glow or a sparkle,
/// is left out: it would move the tip with it.
void collectPictures(const Node& node, const Node& control, std::vector<Rect>& pictures, bool inWindow = false,
                     std::optional<Rect> key = std::nullopt) {
    if (!node.isVisible() || node.getOpacity() == 0 || &node == &control) return;
    inWindow =
        inWindow || dynamic_cast<const AbstractFullScreenWindow*>(&node) || dynamic_cast<const AbstractAlter*>(&node);
    const auto* view = dynamic_cast<const ImageView*>(&node);
    if (!key && isKey(node)) {
        key = node.getWorldBox();
    } else if (inWindow && (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const ProgressTimer*>(&node) || view) &&
               !node.hasActions()) {
        const Rect box = node.getWorldBox();
        const bool isOut = !key || 2 * overlapOf(box, *key) < box.width * box.height;
        const double most = view && view->isFrame() ? kLargestBadge : kLargestPicture;
        if (box.width <= most && box.height <= most && box.width > 0 && box.height > 0 && isOut)
            pictures.push_back(box);
    }
    for (const NodePtr& child : node.getChildren()) collectPictures(*child, control, pictures, inWindow, key);
}

/// The row of a list that holds the control, with the name, the time and the count beside its button; none outside a
/// list.
const Node* rowOf(const Node& control) {
    for (const Node* row = &control; row->getParent(); row = row->getParent()) {
        const auto* list = dynamic_cast<const ScrollView*>(row->getParent()->getParent());
        if (list && list->getInnerContainer().get() == row->getParent()) return row;
    }
    return nullptr;
}

/// A text in a larger type than the tip's: a window's title, the name of what it shows, a player's name.
bool isTitle(const Node& node) {
    const auto* line = dynamic_cast<const Label*>(&node);
    return line && line->getFontSize() > GuideFloatTipBox::kTypeSize;
}

/// Where a button or badge shows what the player taps or reads: a stock key without the reflection it stands on, a
/// tab without the blank above its shape.
Rect faceOf(const Node& node) {
    Rect box = node.getWorldBox();
    if (dynamic_cast<const AbstractSwitchButton*>(&node)) {
        box.height *= 1 - AbstractSwitchButton::kBlankAbove;
        return box;
    }
    const auto* button = dynamic_cast<const Button*>(&node);
    if (!button) return box;
    const std::string& image = button->getSource();
    if (!image.starts_with("button_") && !image.starts_with("longButton_")) return box;
    const double cut = kKeyReflection * box.height / std::max(button->getContentSize().height, 1.0);
    return {box.x, box.y + cut, box.width, std::max(0.0, box.height - cut)};
}

/// An arrow that stands beside its point, left (270) or right (90) of it, rather than above or below.
bool isAcross(double rotation) {
    return rotation == 90 || rotation == 270;
}

/// From the arrow's point towards its far end.
Vec2 awayFrom(double rotation) {
    if (rotation == 90) return {1, 0};
    if (rotation == 270) return {-1, 0};
    return {0, rotation == 0 ? 1.0 : -1.0};
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

Vec2 middleOf(const HollowMask::Polygon& points) {
    Vec2 sum;
    for (const Vec2 point : points) sum += point;
    return points.empty() ? sum : sum / static_cast<double>(points.size());
}

HollowMask::Polygon openingAround(const Rect& box, HollowMask::Polygon offsets) {
    if (offsets.empty()) return {box.origin(), {box.x, box.top()}, {box.right(), box.top()}, {box.right(), box.y}};
    for (Vec2& point : offsets) point += box.centre();
    return offsets;
}

/// The box that two boxes share: one of no width or height, at the nearer corner, where they share none.
Rect commonBoxOf(const Rect& one, const Rect& other) {
    const double left = std::max(one.x, other.x);
    const double bottom = std::max(one.y, other.y);
    return Rect{left, bottom, std::max(0.0, std::min(one.right(), other.right()) - left),
                std::max(0.0, std::min(one.top(), other.top()) - bottom)};
}

/// The part of the screen where the control can take a touch: inside every clipping box that holds it, as a list's
/// view. None where nothing clips it.
std::optional<Rect> sightOf(const Node& control) {
    std::optional<Rect> sight;
    for (const Node* node = control.getParent(); node; node = node->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(node);
        if (!layout || !layout->isClippingEnabled()) continue;
        const Rect box = layout->getWorldBox();
        sight = sight ? commonBoxOf(*sight, box) : box;
    }
    return sight;
}

/// The part of a box within the sight, where it shows; none where none of it does. The whole box where nothing clips.
std::optional<Rect> shownPartOf(const Rect& box, const std::optional<Rect>& sight) {
    if (!sight) return box;
    const Rect part = commonBoxOf(box, *sight);
    if (part.width <= 0 || part.height <= 0) return std::nullopt;
    return part;
}

/// Where the guide points at the control, its arrow and its circle: the part of its box that shows, or the whole box
/// where none of it does, since the veil then lets a finger through to all of it.
Rect shownPartOrWholeOf(const Rect& box, const std::optional<Rect>& sight) {
    return shownPartOf(box, sight).value_or(box);
}

/// What of the opening lies within the box, edge by edge; empty where none of it does.
HollowMask::Polygon clippedTo(HollowMask::Polygon opening, const Rect& box) {
    struct Edge {
        int axis;
        double limit;
        bool keepsAbove;
    };
    const std::array edges{Edge{0, box.x, true}, Edge{0, box.right(), false}, Edge{1, box.y, true},
                           Edge{1, box.top(), false}};
    for (const Edge& edge : edges) {
        const auto along = [&](Vec2 point) { return edge.axis == 0 ? point.x : point.y; };
        const auto inside = [&](Vec2 point) {
            return edge.keepsAbove ? along(point) >= edge.limit : along(point) <= edge.limit;
        };
        HollowMask::Polygon kept;
        for (std::size_t index = 0; index < opening.size(); ++index) {
            const Vec2 from = opening[index];
            const Vec2 to = opening[(index + 1) % opening.size()];
            if (inside(from)) kept.push_back(from);
            if (inside(from) != inside(to)) {
                const double share = (edge.limit - along(from)) / (along(to) - along(from));
                kept.push_back(from + (to - from) * share);
            }
        }
        opening = std::move(kept);
    }
    return opening;
}

Rect boundsOf(const HollowMask::Polygon& points) {
    if (points.empty()) return {};
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, Size{high.x - low.x, high.y - low.y}};
}

/// The control's own box on the screen, without its scale.
std::optional<Rect> boxOf(const Handle<Node>& control) {
    if (!control || !control->getParent()) return std::nullopt;
    const Size size = control->getContentSize();
    const Vec2 corner = control->getPosition() -
                        Vec2{size.width * control->getAnchorPoint().x, size.height * control->getAnchorPoint().y};
    const Vec2 onScreen = control->getParent()->convertToWorldSpace(corner);
    return Rect{onScreen.x, onScreen.y, size.width, size.height};
}

/// Where a finger must go before it can reach the control: the tab that shows the control's page, or the close key
/// of a window that has come over it. A control on a pop-up of the scene stands above every window. None while the
/// control can be reached, or where nothing leads to it; nothing is known while a window is on its way in or out.
std::optional<Handle<Node>> wayBackTo(const Node& control) {
    if (WindowManager::isInMotion()) return std::nullopt;
    const Handle<AbstractFullScreenWindow> top = WindowManager::getCurrentWindow();
    if (!top || !top->getIsOpenComplete() || !top->isRunning()) return nullptr;
    if (const auto* tabbed = dynamic_cast<const TabbedWindow*>(top.get())) {
        if (const std::optional<int> tab = tabbed->awayTabOf(control)) return tabbed->tabButton(*tab);
    }
    const Node* root = &control;
    for (const Node* node = &control; node; node = node->getParent()) {
        if (node == top.get()) return nullptr;
        root = node;
        // A window under the top one.
        if (dynamic_cast<const AbstractFullScreenWindow*>(node)) break;
    }
    // The home page leaves the scene under a window.
    const bool isCovered =
        dynamic_cast<const AbstractFullScreenWindow*>(root) || root != Director::get().getRunningScene();
    return isCovered ? topWindowCloseKey() : nullptr;
}

/// How the way back is pointed out: a window's close key as the steps point at one, a tab without a word.
GuidePointer wayBackPointer(const Node& key) {
    if (dynamic_cast<const AbstractSwitchButton*>(&key)) return {};
    return {.floatTipText = Language::get(texts::guide::kCloseTheWindow), .circleInfo = {{{0, 0}, 0.8}}};
}

}  // namespace

void GuideHollowMask::showAreas(std::vector<Polygon> areas) {
    if (hollowAct_) stopAction(*std::exchange(hollowAct_, std::nullopt));
    opened_.reset();
    if (areas.empty()) {
        hideFloatTipBox();
        hideGuideArrow();
        forgetDrawn();
    }
    setHollowAreas(std::move(areas));
}

void GuideHollowMask::hollowTriggerObj(Handle<Node> control, GuidePointer pointer, Finder findAgain) {
    wanted_ = std::move(control);
    wantedPointer_ = std::move(pointer);
    control_ = wanted_;
    pointer_ = wantedPointer_;
    findAgain_ = std::move(findAgain);
    forgetDrawn();
    opened_.reset();
    unsettledFrames_ = 0;
    if (hollowAct_) stopAction(*hollowAct_);
    hollowAct_ = interval({this, &GuideHollowMask::follow}, 0);
}

void GuideHollowMask::forgetDrawn() {
    // An approach still on its way would arrive for what is no longer pointed at: tell where a finger goes and show
    // its tip while the control has yet to come to rest, or, after the veil was down, where the last one stood.
    if (uiGuideArrow_) uiGuideArrow_->stopActionsByTag(kArrowMotion);
    arrived_ = false;
    drawn_.reset();
    drawnTip_.clear();
}

void GuideHollowMask::onExit() {
    // Whatever shows when it comes back is drawn anew.
    if (uiFloatTipBox_) uiFloatTipBox_->setVisible(false);
    forgetDrawn();
}

void GuideHollowMask::onTouchEnded(Vec2 screenPoint) {
    guide::log(fmt::format("the veil takes a touch at {:.0f},{:.0f}", screenPoint.x, screenPoint.y));
}

void GuideHollowMask::follow() {
    std::optional<Rect> box = boxOf(wanted_);
    if (!box && findAgain_) {
        if (Handle<Node> found = findAgain_(); found && found.get() != wanted_.get()) {
            guide::log(fmt::format("follows the new {}", found->getName()));
            wanted_ = std::move(found);
            box = boxOf(wanted_);
        }
    }
    if (!box) {
        if (hollowAct_) stopAction(*std::exchange(hollowAct_, std::nullopt));
        logError("callNativeErr", "GuideHollowMask call native errorhollow trigger error! may be trigger is released");
        return;
    }
    // A window opened, or a tab chosen, while the veil was down leaves the control out of reach: the opening leads
    // back to it through that window's close key or that tab, and returns to it once it can be reached.
    const Handle<Node> wayBack =
        wayBackTo(*wanted_).value_or(control_.get() == wanted_.get() ? Handle<Node>{} : control_);
    if (const Handle<Node>& target = wayBack ? wayBack : wanted_; target.get() != control_.get()) {
        if (wayBack) guide::log(fmt::format("leads back to {} through {}", wanted_->getName(), wayBack->getName()));
        control_ = target;
        pointer_ = wayBack ? wayBackPointer(*wayBack) : wantedPointer_;
        opened_.reset();
        unsettledFrames_ = 0;
    }
    if (control_.get() != wanted_.get()) box = boxOf(control_);
    if (!box) return;
    // A view that grows, or that its window moves, shows another part of a control that keeps its place: that counts
    // as a move of the control.
    const Framing framing{*box, sightOf(*control_)};
    if (drawn_ == framing && drawnTip_ == pointer_.floatTipText) {
        // What lies around may have changed (rows filled in, a name shown): a look now and then.
        if (++stillFrames_ % kLookAgainFrames != 0) return;
        if (!isArriving()) unsettledFrames_ = 0;
        const Placing placing = placeArrow(shownPartOrWholeOf(framing.box, framing.sight), drawnPlacing_.rotation);
        if (placing.rotation != drawnPlacing_.rotation || placing.point != drawnPlacing_.point) {
            showGuideArrow(placing.point, placing.rotation, pointer_.floatTipText);
            drawnPlacing_ = placing;
        }
        return;
    }
    // The opening keeps on the control as it moves; the arrow, the circle and the tip wait until it has come to rest,
    // among neighbours that stand where they will stay, so that they are placed once and where they belong.
    const bool still = opened_ == framing;
    if (!still) {
        HollowMask::Polygon opening = openingAround(framing.box, pointer_.offsetPts);
        openingMiddle_ = middleOf(opening);
        // A row scrolled out of its list's view, or on its way back, takes no touch outside it: the opening there
        // would let one through to what lies under the veil, as the window's close.
        if (framing.sight) opening = clippedTo(std::move(opening), *framing.sight);
        std::vector<Polygon> areas;
        if (opening.size() >= 3) {
            // A finger goes in where the opening is, on the part of the control within its list's view.
            openingMiddle_ = middleOf(opening);
            areas.push_back(std::move(opening));
        }
        setHollowAreas(std::move(areas));
        opened_ = framing;
    }
    // A control that never comes to rest, or whose neighbours never do, is pointed at all the same once the wait is
    // over, where it stands then, and from then on wherever it goes, without the approach.
    const bool settled = still && !isArriving();
    const bool waitIsOver = !settled && unsettledFrames_ >= kMostUnsettledFrames;
    if (!settled && !waitIsOver) {
        ++unsettledFrames_;
        if (isPointing_) {
            hideFloatTipBox();
            hideGuideArrow();
            isPointing_ = false;
        }
        forgetDrawn();
        return;
    }
    if (settled) unsettledFrames_ = 0;
    stillFrames_ = 0;
    isPointing_ = true;
    // At the part of the control that the opening shows, within its list's view.
    const Rect pointedAt = shownPartOrWholeOf(framing.box, framing.sight);
    if (pointer_.circleInfo) {
        showGuideCircle(pointedAt.centre() + pointer_.circleInfo->offset, pointer_.circleInfo->scale);
    } else {
        hideGuideCircle();
    }
    drawnPlacing_ = placeArrow(pointedAt);
    pointArrow(drawnPlacing_.point, drawnPlacing_.rotation, pointer_.floatTipText,
               waitIsOver && arrowRest_ && uiGuideArrow_->isVisible() ? 0 : kApproachSeconds);
    drawn_ = framing;
    drawnTip_ = pointer_.floatTipText;
}

bool GuideHollowMask::isArriving() const {
    // A window or pop-up on its way in or out, rows that a list has yet to add or fade in, a row that folds out or in
    // and moves the lines around it, a view that glides, or a reply that may change what the window shows.
    if (WindowManager::isInMotion() || isFilling(*control_) || RootNode::anyFolds() || ScrollView::anyMovesByItself() ||
        RequestLane::foregroundWaiting() > 0)
        return true;
    const Scene* scene = Director::get().getRunningScene();
    return scene && AbstractAlter::isInMotionUnder(*scene);
}

GuideHollowMask::Placing GuideHollowMask::placeArrow(const Rect& box, std::optional<double> drawnSide) {
    const double roomAbove = visibleSize().height - box.top();
    double rotation = roomAbove >= box.y ? 0 : 180;
    tipStart_.reset();
    if (!AbstractAlter::around(*control_)) return placeBesideNeighbours(box, rotation, drawnSide);
    if (!isBlank(pointer_.floatTipText)) {
        rotation = sideClearOfPopUp(box, rotation);
    } else if (const double other = rotation == 0 ? 180 : 0;
               liesOnPopUpText(box, rotation) && !liesOnPopUpText(box, other)) {
        const double end = arrowPoint(box, other).y + (other == 0 ? 1 : -1) * (kBob + arrowHeight());
        if (end >= 0 && end <= visibleSize().height) rotation = other;
    }
    return {rotation, arrowPoint(box, rotation)};
}

bool GuideHollowMask::liesOnPopUpText(const Rect& box, double rotation) {
    const AbstractAlter* popUp = AbstractAlter::around(*control_);
    if (!popUp) return false;
    std::vector<const Node*> buttons;
    std::vector<const Node*> texts;
    collectShown(*popUp, *control_, buttons, texts);
    const Rect arrow = arrowBox(arrowPoint(box, rotation), rotation);
    return std::ranges::any_of(texts, [&](const Node* text) { return overlaps(arrow, text->getWorldBox()); });
}

Vec2 GuideHollowMask::arrowPoint(const Rect& box, double rotation) const {
    const Vec2 centre = box.centre();
    if (isAcross(rotation)) return {rotation == 90 ? box.right() : box.x, centre.y};
    if (!pointer_.arrowOffset) return {centre.x, rotation == 0 ? box.top() : box.y};
    Vec2 point = centre + pointer_.arrowCenterOffset.value_or(Vec2{});
    point.y += rotation == 0 ? pointer_.arrowOffset->y : -pointer_.arrowOffset->y;
    return point;
}

double GuideHollowMask::sideClearOfPopUp(const Rect& box, double rotation) {
    const AbstractAlter* popUp = AbstractAlter::around(*control_);
    if (!popUp) return rotation;
    const Rect body = popUp->bodyBox();
    const double reach = kBob + arrowHeight();
    const double screenHeight = visibleSize().height;
    const auto isClear = [&](double side) {
        const double tipStart = arrowPoint(box, side).y + (side == 0 ? reach : -reach);
        return side == 0 ? tipStart >= body.top() && tipStart + kTipDepth <= screenHeight
                         : tipStart <= body.y && tipStart - kTipDepth >= 0;
    };
    const double other = rotation == 0 ? 180 : 0;
    // An arrow that would lie on a line of the pop-up, as on a figure beside its button, comes from the other side
    // where it lies on none. Its tip stands by it where there is room for it, if not past its end then beside it.
    if (liesOnPopUpText(box, rotation) && !liesOnPopUpText(box, other)) {
        const double end = arrowPoint(box, other).y + (other == 0 ? reach : -reach);
        if (other == 0 ? end >= body.top() && end <= screenHeight : end <= body.y && end >= 0) return other;
    }
    if (isClear(rotation)) return rotation;
    if (isClear(other)) return other;
    // Neither side has room between the arrow's end and the screen's edge: the tip goes on past the pop-up.
    for (const double side : {rotation, other}) {
        const double edge = side == 0 ? body.top() : body.y;
        if (side == 0 ? edge + kTipDepth <= screenHeight : edge - kTipDepth >= 0) {
            tipStart_ = edge;
            return side;
        }
    }
    return rotation;
}

Rect GuideHollowMask::arrowBox(Vec2 point, double rotation) {
    const double width =
        arrowSprite().getContentSize().width * std::abs(arrowSprite().getScaleX()) * (1 - 2 * kArrowSideBlank);
    const double length = kBob + arrowHeight();
    if (isAcross(rotation)) return {rotation == 90 ? point.x : point.x - length, point.y - width / 2, length, width};
    return {point.x - width / 2, rotation == 0 ? point.y : point.y - length, width, length};
}

GuideHollowMask::TipSpot GuideHollowMask::tipSpot(Vec2 point, double rotation) {
    if (!isAcross(rotation)) {
        const double way = rotation == 0 ? 1 : -1;
        return {{point.x, tipStart_.value_or(point.y + way * (kBob + arrowHeight()))}, rotation};
    }
    // Over the arrow or under it, where there is room for it and it lies on less.
    const Rect arrow = arrowBox(point, rotation);
    const TipSpot over{{arrow.centre().x, arrow.top()}, 0};
    const TipSpot under{{arrow.centre().x, arrow.y}, 180};
    if (arrow.top() + kTipDepth > visibleSize().height) return under;
    if (arrow.y - kTipDepth < 0 || isBlank(pointer_.floatTipText) || !control_ || !control_->getParent()) return over;
    return costOf(tipPlace(pointer_.floatTipText, under.point, under.rotation, arrow)) <
                   costOf(tipPlace(pointer_.floatTipText, over.point, over.rotation, arrow))
               ? under
               : over;
}

GuideHollowMask::Placing GuideHollowMask::placeBesideNeighbours(const Rect& box, double roomier,
                                                                std::optional<double> drawnSide) {
    std::vector<const Node*> buttons;
    std::vector<const Node*> texts;
    collectShown(layerOf(*control_), *control_, buttons, texts);
    std::vector<const Node*> ownButtons;
    std::vector<const Node*> ownLines;
    collectShown(*control_, layerOf(*control_), ownButtons, ownLines);
    // Of the control's own captions, what shows within its list's view, as of the control itself.
    const std::optional<Rect> sight = sightOf(*control_);
    std::vector<Rect> captions;
    for (const Node* line : ownLines)
        if (const std::optional<Rect> shown = shownPartOf(line->getWorldBox(), sight)) captions.push_back(*shown);
    const double reach = kBob + arrowHeight() + (isBlank(pointer_.floatTipText) ? 0 : kTipDepth);
    const Size screen = visibleSize();
    const bool inWindow = dynamic_cast<const AbstractFullScreenWindow*>(&layerOf(*control_)) != nullptr;
    const auto fits = [&](const Placing& placing) {
        const double length = kBob + arrowHeight();
        if (placing.rotation == 90) return placing.point.x + length <= screen.width;
        if (placing.rotation == 270) return placing.point.x - length >= 0;
        return placing.rotation == 0 ? placing.point.y + reach <= screen.height : placing.point.y - reach >= 0;
    };
    const auto tipCover = [&](const Placing& placing) {
        if (isBlank(pointer_.floatTipText)) return 0.0;
        const TipSpot spot = tipSpot(placing.point, placing.rotation);
        return costOf(
            tipPlace(pointer_.floatTipText, spot.point, spot.rotation, arrowBox(placing.point, placing.rotation)));
    };
    // What the arrow lies on there: the control's own caption, other buttons, and in a window its lines, as a count
    // in the next column, whose figures the arrow would hide.
    const auto coverOf = [&](const Placing& placing) {
        const Rect arrow = arrowBox(placing.point, placing.rotation);
        int cover = 0;
        // Beside the control, the arrow points across at it, clear of its caption.
        if (!isAcross(placing.rotation))
            for (const Rect& caption : captions)
                if (overlaps(arrow, caption)) ++cover;
        for (const Node* button : buttons)
            if (!isWithin(control_.get(), button) && overlaps(arrow, faceOf(*button))) ++cover;
        if (inWindow)
            for (const Node* text : texts)
                if (overlaps(arrow, text->getWorldBox())) ++cover;
        return cover;
    };
    const auto place = [&](double side) {
        Placing placing{side, arrowPoint(box, side)};
        placing.fits = fits(placing);
        // The control's own caption, such as a building's name over its picture: the arrow stands off past it.
        double past = placing.point.y;
        for (const Rect& line : isAcross(side) ? std::vector<Rect>{} : captions) {
            if (!overlaps(line, arrowBox(placing.point, side))) continue;
            past = side == 0 ? std::max(past, line.top()) : std::min(past, line.y);
        }
        Placing off = placing;
        off.point.y = past;
        if (past != placing.point.y && fits(off)) placing = off;
        placing.cover = coverOf(placing);
        return placing;
    };
    const Placing first = place(roomier);
    if (!first.fits) return first;
    const Placing second = place(roomier == 0 ? 180 : 0);
    if (first.cover > 0) {
        if (second.fits && second.cover == 0) return second;
        // Upright, the arrow lies on another control either way, as on the same button of the next row: it comes
        // from beside the control instead, from the roomier side, where it lies on nothing there.
        const bool leftRoomier = box.centre().x >= screen.width / 2;
        for (const double side : {leftRoomier ? 270.0 : 90.0, leftRoomier ? 90.0 : 270.0}) {
            const Placing across = place(side);
            if (across.fits && across.cover == 0) return across;
        }
        // Hemmed in on every side, as a key under a table with the screen's edge below it: the arrow dips into the
        // control's face, above its caption, until its bob clears what lies beyond the edge.
        for (double dip = kDipStep; dip <= box.height * kDeepestDip; dip += kDipStep) {
            Placing sunk{roomier, arrowPoint(box, roomier)};
            sunk.point.y += roomier == 0 ? -dip : dip;
            sunk.fits = true;
            if ((sunk.cover = coverOf(sunk)) == 0) return sunk;
        }
        return first;
    }
    if (isBlank(pointer_.floatTipText) || !second.fits || second.cover > 0) return first;
    // Both arrows lie clear: the tip decides, on the side where it lies on less. A pointer on show changes sides only
    // for one where the tip lies clear, so that it does not swing over as what lies around settles.
    const double firstCover = tipCover(first);
    if (firstCover <= 0) return first;
    const double secondCover = tipCover(second);
    if (drawnSide && secondCover > 0) return *drawnSide == second.rotation ? second : first;
    return secondCover < firstCover ? second : first;
}

GuideHollowMask::TipPlace GuideHollowMask::tipPlace(const std::string& text, Vec2 point, double rotation,
                                                    const Rect& arrow) {
    // Whatever the scene shows counts, the bars around a view included; the veil and its own parts do not, nor a
    // passing message, which fades before the player has read the tip.
    std::vector<const Node*> buttons;
    std::vector<const Node*> texts;
    std::vector<Rect> pictures;
    if (const Node* scene = getParent()) {
        // A window covers the whole screen: what lies under it is not seen.
        const auto& layers = scene->getChildren();
        auto first = layers.begin();
        if (const auto window = WindowManager::getCurrentWindow(); window && window->isVisible() && window->isRunning())
            first = std::ranges::find(layers, &layerOf(*window), &NodePtr::get);
        if (first == layers.end()) first = layers.begin();
        for (auto at = first; at != layers.end(); ++at) {
            const NodePtr& layer = *at;
            if (layer.get() == this || dynamic_cast<const MUIAlter_singleLine*>(layer.get())) continue;
            collectShown(*layer, *control_, buttons, texts);
            collectPictures(*layer, *control_, pictures);
        }
    } else {
        collectShown(layerOf(*control_), *control_, buttons, texts);
        collectPictures(layerOf(*control_), *control_, pictures);
    }
    const std::optional<Rect> control = boxOf(control_);
    const Node* row = rowOf(*control_);
    // Behind a pop-up its shade dims the window: a button there is passed over as a text is.
    const AbstractAlter* popUp = AbstractAlter::around(*control_);
    // What the tip keeps off, with what each weighs under the bubble and under its skip button; measured once, as
    // every place is weighed against them all.
    using Mark = TipMark;
    TipQuery query{text, point, rotation, arrow, visibleSize(), popUp != nullptr};
    std::vector<Mark>& marks = query.marks;
    const auto overlap = [](const Rect& a, const Rect& b) {
        const double width = std::min(a.right(), b.right()) - std::max(a.x, b.x);
        const double high = std::min(a.top(), b.top()) - std::max(a.y, b.y);
        return width > kTouching && high > kTouching ? width * high : 0.0;
    };
    // Where the veil opens on the control, the finger goes: the tip keeps off it as off a key. The rest of the
    // control's box is mostly the blank about a building's picture.
    if (control) {
        const Rect opening = boundsOf(openingAround(*control, pointer_.offsetPts));
        marks.push_back({opening, kOnButtonWeight, kOnButtonWeight});
        if (opening != *control) marks.push_back({*control, kBlankWeight, kBlankWeight, false});
        // Nor does the skip button lie on any part of a key it points at, which would read as one control with it.
        if (isKey(*control_)) marks.push_back({control_->getWorldBox(), 0, kOnButtonWeight, false});
    }
    // The control's own name and level badge, as a building's over its picture, beyond the opening.
    {
        std::vector<const Node*> badges;
        std::vector<const Node*> captions;
        collectShown(*control_, layerOf(*control_), badges, captions);
        for (const Node* badge : badges)
            if (badge->getName() == kBadgeName)
                marks.push_back({badge->getWorldBox(), kOnButtonWeight, kOnButtonWeight});
        for (const Node* caption : captions)
            marks.push_back({caption->getWorldBox(), kHidesTextWeight, kSkipOnTextWeight});
    }
    for (const Node* node : buttons) {
        if (popUp && !isWithin(node, popUp)) {
            texts.push_back(node);
        } else {
            const Rect face = faceOf(*node);
            const auto* button = dynamic_cast<const Button*>(node);
            const auto* pointed = dynamic_cast<const Button*>(control_.get());
            const bool isLike = button && pointed && button->getSource() == pointed->getSource();
            marks.push_back({face, kOnButtonWeight, kOnButtonWeight, true, 0, true, isLike});
            // The bubble may lie on the reflection a stock key stands on; the skip button, a key itself, may not:
            // there the two read as one control.
            if (const Rect whole = node->getWorldBox(); whole != face)
                marks.push_back({whole, 0, kOnButtonWeight, false});
        }
    }
    for (const Node* node : texts) {
        const bool tellsWhat = (row && isWithin(node, row)) || (isTitle(*node) && (!popUp || isWithin(node, popUp)));
        marks.push_back({node->getWorldBox(), tellsWhat ? kHidesTextWeight : 1, kSkipOnTextWeight, true,
                         tellsWhat ? 0 : kOverTextWeight});
    }
    // Behind a pop-up the window's pictures are dimmed with it.
    const Rect screen{Vec2{}, visibleSize()};
    for (const Rect& picture : pictures) {
        if (overlap(picture, screen) > 0 && (!popUp || overlap(picture, popUp->bodyBox()) > 0))
            marks.push_back({picture, kOnPictureWeight,
                             picture.width >= kBarShape * picture.height ? kSkipOnTextWeight : kSkipOnPictureWeight});
    }
    // The pointer looks again now and then, and weighs both sides of the control: where nothing around has changed,
    // the place stays as it was found.
    if (const auto found = std::ranges::find(tipPlaces_, query, &std::pair<TipQuery, TipPlace>::first);
        found != tipPlaces_.end())
        return found->second;
    // Measured on a bubble of its own, which is never shown, so that the tip on show stays where it is.
    if (!tipGauge_) tipGauge_ = make<GuideFloatTipBox>();
    const double screenWidth = visibleSize().width;
    const double screenHeight = visibleSize().height;
    const Rect screenBox{0, 0, screenWidth, screenHeight};
    using SkipSide = GuideFloatTipBox::SkipSide;
    // Past `bound` the sum stops: the place is no better than one found already.
    const auto coverAt = [&](Vec2 at, SkipSide side, double bound) {
        const auto [bubble, skip] = tipGauge_->boxesAt(at, rotation, side);
        double area = 0;
        for (const Rect& part : {bubble, skip})
            area += kOffScreenWeight * (part.width * part.height - overlap(part, screenBox));
        // What lies nearer than the clearance counts as lain on.
        const Rect bubbleReach = grown(bubble, kClearance);
        const Rect skipReach = grown(skip, kClearance);
        const Rect bubbleOver = grown(bubble, kFlush);
        const Rect bubbleBeside = grown(bubble, kBesideKey);
        const double offArrow = gapBetween(bubble, arrow);
        bool isAnothersTip = false;
        for (const Mark& mark : marks) {
            area += mark.underBubble * overlap(mark.isDrawn ? bubbleReach : bubble, mark.box) +
                    mark.underSkip * overlap(mark.isDrawn ? skipReach : skip, mark.box);
            if (mark.overBubble > 0) area += mark.overBubble * overlap(bubbleOver, mark.box);
            if (mark.isOtherKey) area += kBesideKeyWeight * overlap(bubbleBeside, mark.box);
            if (mark.isLikeControl)
                isAnothersTip = isAnothersTip || kNearerKeyShare * offArrow > gapBetween(bubble, mark.box) + kBesideGap;
            if (area >= bound) break;
        }
        // Much nearer to a key like the control, as the same key of another row, than to its arrow, it reads as that
        // key's tip: it stands there only where all else near its arrow lies on more than the edges of lines.
        if (isAnothersTip) area += kAnothersTipWeight;
        return area;
    };
    // The place at that point, with the skip button away from the nearer edge; where it lies on something there and
    // less on the other side, still on the screen, it goes to the other side.
    const auto placeAt = [&](Vec2 at, double lineWidth, double bound = kOffScreenWeight * kOffScreenWeight) {
        TipPlace place{at, coverAt(at, SkipSide::AwayFromEdge, bound), lineWidth, SkipSide::AwayFromEdge};
        if (place.cover <= 0) return place;
        const Rect skip = tipGauge_->boxesAt(at, rotation, SkipSide::TowardsEdge).second;
        if (skip.x < 0 || skip.right() > screenWidth) return place;
        if (const double cover = coverAt(at, SkipSide::TowardsEdge, std::min(bound, place.cover));
            cover < place.cover) {
            place.cover = cover;
            place.skipSide = SkipSide::TowardsEdge;
        }
        return place;
    };
    // The best place for the bubble as the gauge now lays out the text.
    const auto search = [&](double lineWidth) {
        const Size bubble = tipGauge_->getContentSize();
        const double margin = std::clamp((screenWidth - bubble.width) / 2, 0.0, kEdgeMargin);
        const auto onScreen = [&](double x) {
            return std::clamp(x, bubble.width / 2 + margin,
                              std::max(bubble.width / 2 + margin, screenWidth - bubble.width / 2 - margin));
        };
        TipPlace best = placeAt({onScreen(point.x), point.y}, lineWidth);
        // The bubble keeps the arrow's line within its middle, away from its rounded ends and the skip button; where
        // it lies on something wherever it slides, it may stand a little farther beyond the arrow's end.
        // Under or over an arrow that stands beside the control, which points along the row, it may slide along the
        // row as far as the screen lets it.
        const bool acrossArrow = arrow.width > arrow.height;
        const double most = acrossArrow ? screenWidth : bubble.width / 2 - kTipHold;
        const double beyond = rotation == 0 ? 1 : -1;
        // Under or over an arrow that stands beside the control, it may stand off by as much as the arrow is wide, as
        // past the tabs below a window's close.
        const double farthest = popUp ? 0 : kFarthest + (acrossArrow ? arrow.height : 0);
        for (double farther = 0; best.cover > 0 && farther <= farthest; farther += kBesideStep) {
            const double y = point.y + beyond * farther;
            if (farther > 0) {
                if (const TipPlace place = placeAt({onScreen(point.x), y}, lineWidth, best.cover);
                    place.cover < best.cover)
                    best = place;
            }
            for (double shift = kTipStep; best.cover > 0 && shift <= most + kTipStep; shift += kTipStep) {
                for (const double step : {-shift, shift}) {
                    const Vec2 at{onScreen(point.x + step), y};
                    if (std::abs(at.x - point.x) > most) continue;
                    if (const TipPlace place = placeAt(at, lineWidth, best.cover); place.cover < best.cover)
                        best = place;
                }
            }
        }
        // Where the arrow's end has nothing clear beyond it, as between the same buttons of the rows above and
        // below, the tip may stand beside the arrow instead, level with it or with the control, on whichever side it
        // lies on less.
        // Within a pop-up it keeps beyond the arrow, off the question.
        if (best.cover <= 0 || popUp) return best;
        // How far a bubble's box stands off the arrow.
        const auto gapTo = [&](const Rect& box) {
            const double across = std::max({0.0, arrow.x - box.right(), box.x - arrow.right()});
            const double along = std::max({0.0, arrow.y - box.top(), box.y - arrow.top()});
            return std::hypot(across, along);
        };
        // Beside it, the bubble may also stand off the arrow, as far as the screen's edge, where the nearest place
        // still lies on something, and a little beyond the arrow's end; each the dearer as it stands farther off.
        const double way = rotation == 0 ? 1 : -1;
        for (double step = kBesideStep; step <= arrow.height + kTipDepth; step += kBesideStep) {
            for (const auto& [back, side] : {std::pair{step, -1.0}, {step, 1.0}, {-step, -1.0}, {-step, 1.0}}) {
                if (back < -kFarthest) continue;
                const double nearest =
                    side < 0 ? arrow.x - kBesideGap - bubble.width / 2 : arrow.right() + kBesideGap + bubble.width / 2;
                for (double off = 0; off <= screenWidth; off += kTipStep) {
                    const double x = nearest + side * off;
                    if (x != onScreen(x) && off > 0) break;
                    const Vec2 at{onScreen(x), point.y - way * back};
                    const Rect box = tipGauge_->boxesAt(at, rotation).first;
                    if (overlap(box, arrow) > 0) continue;
                    const double gap = gapTo(box);
                    // Farther along the row it only stands farther off.
                    if (farCost(gap) >= costOf(best)) break;
                    TipPlace place = placeAt(at, lineWidth, costOf(best) - farCost(gap));
                    if (overlap(tipGauge_->boxesAt(at, rotation, place.skipSide).second, arrow) > 0) continue;
                    place.gap = gap;
                    if (costOf(place) < costOf(best)) best = place;
                }
                if (best.cover <= 0 && best.gap <= kBesideGap) return best;
            }
        }
        // Where all within reach of the arrow still lies on something, the tip may stand anywhere on the screen off
        // the arrow where it lies on less, the nearer the better: far from its arrow it reads less well, but better
        // than over what the step asks the player to read, or over a key.
        const auto steps = [](double from, double to) {
            std::vector<double> at;
            for (double value = from; value < to; value += kTipStep) at.push_back(value);
            at.push_back(std::max(from, to));
            return at;
        };
        std::vector<std::pair<double, Vec2>> spots;
        const double lowest = rotation == 0 ? 0 : bubble.height;
        for (const double y : steps(lowest, lowest + screenHeight - bubble.height)) {
            for (const double x : steps(bubble.width / 2, screenWidth - bubble.width / 2)) {
                const Vec2 at{onScreen(x), y};
                const Rect box = tipGauge_->boxesAt(at, rotation).first;
                if (overlap(box, arrow) <= 0) spots.emplace_back(gapTo(box), at);
            }
        }
        std::ranges::sort(spots, {}, &std::pair<double, Vec2>::first);
        double bestCost = costOf(best);
        bool isFromTheGrid = false;
        for (const auto& [gap, at] : spots) {
            if (farCost(gap) >= bestCost) break;
            TipPlace place = placeAt(at, lineWidth, bestCost - farCost(gap));
            if (overlap(tipGauge_->boxesAt(at, rotation, place.skipSide).second, arrow) > 0) continue;
            place.gap = gap;
            if (const double cost = place.cover + farCost(gap); cost < bestCost) {
                best = place;
                bestCost = cost;
                isFromTheGrid = true;
            }
        }
        // The grid is coarse: a few pixels aside, the best spot of it may leave what it lies on, or stands flush
        // against.
        if (!isFromTheGrid) return best;
        const TipPlace found = best;
        for (double dx = -kTipStep; dx <= kTipStep; dx += kBesideStep) {
            for (double dy = -kTipStep; dy <= kTipStep; dy += kBesideStep) {
                const Vec2 at{onScreen(found.point.x + dx), found.point.y + dy};
                const Rect box = tipGauge_->boxesAt(at, rotation).first;
                if (overlap(box, arrow) > 0) continue;
                const double gap = gapTo(box);
                TipPlace place = placeAt(at, lineWidth, bestCost - farCost(gap));
                if (overlap(tipGauge_->boxesAt(at, rotation, place.skipSide).second, arrow) > 0) continue;
                place.gap = gap;
                if (const double cost = place.cover + farCost(place.gap); cost < bestCost) {
                    best = place;
                    bestCost = cost;
                }
            }
        }
        return best;
    };
    tipGauge_->setCoordinate(text, point, rotation);
    const TipPlace oneLine = search(0);
    const double textWidth = tipGauge_->textWidth();
    // A long tip that lies on something, or stands off its arrow, wherever it stands on one line may find room on two,
    // or on three, narrower still.
    TipPlace chosen = oneLine;
    // Lines break between words, never within one; a text without spaces, as a Chinese one, breaks anywhere.
    double widestWord = 0;
    if (costOf(chosen) > 0 && textWidth >= kLeastWrapped && text.find('<') == std::string::npos) {
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t end = std::min(text.find(' ', from), text.size());
            if (end > from && end - from < text.size()) {
                tipGauge_->setCoordinate(text.substr(from, end - from), point, rotation);
                widestWord = std::max(widestWord, tipGauge_->textWidth());
            }
            from = end + 1;
        }
    }
    for (const double share : kWrappedShares) {
        if (costOf(chosen) <= 0 || textWidth < kLeastWrapped) break;
        const double lineWidth = std::max(std::ceil(textWidth * share), std::ceil(widestWord) + 1);
        if (lineWidth >= textWidth) continue;
        tipGauge_->setCoordinate(text, point, rotation, lineWidth);
        if (const TipPlace wrapped = search(lineWidth); costOf(wrapped) < costOf(chosen)) chosen = wrapped;
    }
    if (tipPlaces_.size() >= kKeptTipPlaces) tipPlaces_.erase(tipPlaces_.begin());
    tipPlaces_.emplace_back(std::move(query), chosen);
    return chosen;
}

double GuideHollowMask::costOf(const TipPlace& place) {
    return place.cover + farCost(place.gap);
}

double GuideHollowMask::arrowHeight() {
    const Sprite& arrow = arrowSprite();
    return arrow.getContentSize().height * std::abs(arrow.getScaleY());
}

std::optional<Rect> GuideHollowMask::arrowOutline() const {
    if (!uiGuideArrow_ || !uiGuideArrow_->isVisible() || !uiGuideArrow_->getParent()) return std::nullopt;
    Rect box = uiGuideArrow_->getWorldBox();
    if (isAcross(uiGuideArrow_->getRotation())) {
        box.y += box.height * kArrowSideBlank;
        box.height *= 1 - 2 * kArrowSideBlank;
    } else {
        box.x += box.width * kArrowSideBlank;
        box.width *= 1 - 2 * kArrowSideBlank;
    }
    return box;
}

Sprite& GuideHollowMask::arrowSprite() {
    if (!uiGuideArrow_) {
        arrowKeep_ = make<Sprite>(kArrowImage);
        arrowKeep_->setName("guideArrow");
        arrowKeep_->setScale(kArrowScale);
        arrowKeep_->setAnchorPoint({0.5, 0});
        arrowKeep_->setRotation(180);
        arrowKeep_->setPosition(visibleSize().centre());
        uiGuideArrow_ = arrowKeep_;
    }
    if (!uiGuideArrow_->getParent()) addChild(arrowKeep_, kArrowOrder);
    return *uiGuideArrow_;
}

void GuideHollowMask::showGuideArrow(Vec2 point, double rotation, const std::string& tipText) {
    pointArrow(point, rotation, tipText, kApproachSeconds);
}

void GuideHollowMask::pointArrow(Vec2 point, double rotation, const std::string& tipText, double approachSeconds) {
    Sprite& arrow = arrowSprite();
    arrow.setVisible(true);
    arrow.stopActionsByTag(kArrowMotion);
    // As drawn, scale and all: the tip begins beyond the arrow's far end, so the arrow never covers it.
    const Vec2 bobPoint = point + awayFrom(rotation) * kBob;
    const TipSpot tip = tipSpot(point, rotation);
    if (approachSeconds > 0) hideFloatTipBox();
    arrowRest_ = point;
    arrowTurn_ = rotation;
    // An arrow that keeps up with its control at once tells where a finger goes in only as it first comes.
    const bool tells = approachSeconds > 0 || !arrived_;
    arrived_ = false;
    const auto arrived = [this, point, bobPoint, tip, tipText, tells] {
        arrived_ = true;
        // Once the control has held still for the whole approach: where a finger goes in.
        if (tells && hollowAct_ && control_) {
            const Size screen = visibleSize();
            guide::log(fmt::format("points at {:.0f},{:.0f} of {:.0f}x{:.0f} ({})", openingMiddle_.x, openingMiddle_.y,
                                   screen.width, screen.height, control_->getName()));
            if (logsControls()) logControlBeside();
        }
        if (isBlank(tipText)) {
            hideFloatTipBox();
        } else {
            showFloatTipBox(tipText, tip.point, tip.rotation);
        }
        uiGuideArrow_->runAction(
            act::forever(act::sequence({act::moveTo(kBobSeconds, bobPoint), act::moveTo(kBobSeconds, point)})),
            kArrowMotion);
    };
    if (approachSeconds <= 0) {
        arrow.setPosition(point);
        arrow.setRotation(rotation);
        return arrived();
    }
    arrow.runAction(act::moveTo(approachSeconds, point).then({this, arrived}), kArrowMotion);
    if (arrow.getRotation() != rotation) {
        arrow.runAction(act::rotateBy(kTurnSeconds, rotation - arrow.getRotation()), kArrowMotion);
    }
}

void GuideHollowMask::logControlBeside() const {
    const Scene* scene = Director::get().getRunningScene();
    if (!scene || !control_) return;
    const auto isWithin = [](const Node* node, const Node* ancestor) {
        for (; node && ancestor; node = node->getParent()) {
            if (node == ancestor) return true;
        }
        return false;
    };
    const Node* parent = control_->getParent();
    const Node* near = parent ? parent->getParent() : nullptr;
    Handle<Node> best;
    std::pair<bool, double> bestRank;
    for (const Handle<Node>& button : reachableButtons(*scene, this)) {
        if (isWithin(button.get(), control_.get()) || isWithin(control_.get(), button.get())) continue;
        const Vec2 middle = button->getWorldBox().centre();
        if (isInHole(middle)) continue;
        // Another of the same window or bar first, and the nearest.
        const std::pair<bool, double> rank{!isWithin(button.get(), near), (middle - openingMiddle_).length()};
        if (!best || rank < bestRank) std::tie(best, bestRank) = std::pair{button, rank};
    }
    if (!best) return guide::log("nothing beside it takes a tap");
    const Vec2 middle = best->getWorldBox().centre();
    guide::log(fmt::format("beside it stands {} at {:.0f},{:.0f}", buttonName(*best), middle.x, middle.y));
}

void GuideHollowMask::hideGuideArrow() {
    if (uiGuideArrow_) uiGuideArrow_->stopActionsByTag(kArrowMotion);
    arrived_ = false;
    if (uiGuideArrow_) uiGuideArrow_->setVisible(false);
    hideGuideCircle();
}

void GuideHollowMask::showGuideCircle(Vec2 centre, double scale) {
    if (!uiGuideCircle_) {
        uiGuideCircle_ = addChild(make<Sprite>(kCircleImage), kTipOrder);
        uiGuideCircle_->setName("guideCircle");
        uiGuideCircle_->runAction(act::forever(act::rotateBy(kCircleSeconds, kCircleTurn)));
    }
    uiGuideCircle_->setVisible(true);
    uiGuideCircle_->setPosition(centre);
    uiGuideCircle_->setScale(scale);
}

void GuideHollowMask::hideGuideCircle() {
    if (uiGuideCircle_) uiGuideCircle_->setVisible(false);
}

void GuideHollowMask::showFloatTipBox(const std::string& text, Vec2 point, double rotation) {
    if (!uiFloatTipBox_) uiFloatTipBox_ = make<GuideFloatTipBox>();
    uiFloatTipBox_->setVisible(true);
    if (!uiFloatTipBox_->getParent()) {
        addChild(uiFloatTipBox_, kTipOrder);
        uiFloatTipBox_->stopAllActions();
        uiFloatTipBox_->setOpacity(0);
        uiFloatTipBox_->runAction(act::fadeIn(kTipFadeSeconds));
    }
    TipPlace place{point};
    if (control_ && control_->getParent() && arrowRest_)
        place = tipPlace(text, point, rotation, arrowBox(*arrowRest_, arrowTurn_));
    uiFloatTipBox_->setCoordinate(text, place.point, rotation, place.lineWidth, place.skipSide);
}

void GuideHollowMask::hideFloatTipBox() {
    if (!uiFloatTipBox_ || !uiFloatTipBox_->getParent()) return;
    uiFloatTipBox_->stopAllActions();
    // Held by the mask, so it comes back whole.
    uiFloatTipBox_->runAction(
        act::fadeOut(kTipFadeSeconds).then({uiFloatTipBox_.get(), [tip = Handle<Node>{uiFloatTipBox_}] {
                                                tip->detach();
                                            }}));
}

Handle<GuideFloatTipBox> GuideHollowMask::floatTip() const {
    if (!uiFloatTipBox_ || !uiFloatTipBox_->getParent() || !uiFloatTipBox_->isVisible()) return {};
    return Handle<GuideFloatTipBox>{uiFloatTipBox_};
}

void GuideHollowMask::releaseAll() {
    if (hollowAct_) stopAction(*std::exchange(hollowAct_, std::nullopt));
    isPointing_ = false;
    forgetDrawn();
    if (uiGuideArrow_) uiGuideArrow_->removeFromParent();
    if (uiGuideCircle_) uiGuideCircle_->removeFromParent();
    if (uiFloatTipBox_ && uiFloatTipBox_->getParent()) uiFloatTipBox_->removeFromParent();
    arrowKeep_.reset();
    uiFloatTipBox_.reset();
    tipGauge_.reset();
    tipPlaces_.clear();
    uiGuideArrow_ = {};
    uiGuideCircle_ = {};
}

}  // namespace morvask
