/*
 * Carries a pop-up from construction to its answer. The constructor nests the containers,
 * `updateCentent` and `setContainerSize` fill and size them, and `onEnter` starts the opening
 * effect. `hide` plays the closing effect, which ends by removing the pop-up from its parent;
 * leaving the scene runs `onExit`, which passes `flag_` to the callback through `nextFrame`. The
 * static searches read `shownOrder_`, `isOpening_` and `isClosing_` to tell which pop-up is in
 * front or moving.
 */
#include "ui/popups/abstract_alter.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "base/scheduler.h"
#include "engine/nodes/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "ui/audio_manager.h"
#include "ui/popups/pop_effects.h"
#include "ui/text/xml_text_area.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/window_guide.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr Color kMaskColor{0, 0, 0, 200};
constexpr double kMaskFadeInSeconds = 0.2;
constexpr double kMaskFadeOutSeconds = 0.15;
constexpr CssStyle kTextStyle{.size = 26};

// Numbers the pop-ups in the order their opening effects end. The first gets 1, so an order of 0
// means not fully shown yet.
std::uint64_t shownCount = 0;

/// The pop-ups that dim the screen and have entered a scene, so that asking whether one is shown looks at these
/// few rather than at every node of the scene, as a band that waits for them does every frame.
std::vector<Handle<const AbstractAlter>>& maskedPopUps() {
    static std::vector<Handle<const AbstractAlter>> popUps;
    return popUps;
}

/// Whether `node` stands under `root`, it and every node between them running and visible.
bool isShownBelow(const Node& node, const Node& root) {
    // The root's own state is not looked at, and a node does not count as standing below itself.
    // Running off the top of the tree means that `node` belongs elsewhere.
    for (const Node* on = &node; on; on = on->getParent()) {
        if (on == &root) return on != &node;
        if (!on->isRunning() || !on->isVisible()) return false;
    }
    return false;
}

}  // namespace

AbstractAlter::AbstractAlter(AlterOptions options, const Defaults& defaults)
    : Layout{visibleSize()},
      data_{std::move(options)},
      closeMethod_{data_.triggerCloseMethod.value_or(defaults.closeMethod)} {
    // `onEnter` dereferences the sound without a test, so a missing one is filled in here.
    if (!data_.popSnd) data_.popSnd = defaults.sound;
    setLocalZOrder(data_.zOrder.value_or(kPopUpOrder));
    if (defaults.isMask) uiMask_ = addOwn<ColorLayer>(kMaskColor, visibleSize());
    // This node's origin is the middle of the screen and the box inside is anchored by its centre,
    // so scaling it from 0 unfolds the box from the middle. The mask stays outside and only fades.
    uiEffContainer_ = addOwn<Node>();
    uiEffContainer_->setPosition(visibleSize().centre());
    uiAlterContainer_ = uiEffContainer_->add<Layout>();
    uiAlterContainer_->setAnchorPoint(anchor::kCentre);
    uiContainer_ = uiAlterContainer_->add<Layout>();
    applyCloseMethod();
}

void AbstractAlter::hide() {
    // Later calls end here, also one made from within `beforeCloseCallback`, so the callback and
    // the closing effect run once.
    if (std::exchange(isClosing_, true)) return;
    setEnabled(false);
    data_.beforeCloseCallback();
    // Cuts off an opening effect that is still running; such a pop-up does not get a
    // `shownOrder_`.
    uiEffContainer_->stopAllActions();
    uiEffContainer_->runAction(popClose().then({this, &AbstractAlter::removeFromParent}));
    if (uiMask_) {
        uiMask_->stopAllActions();
        uiMask_->runAction(act::fadeOut(kMaskFadeOutSeconds));
    }
}

void AbstractAlter::hideAround(Node& content, bool isNotCallback) {
    if (AbstractAlter* popUp = around(content)) {
        // Has to happen before the pop-up leaves the scene, because `onExit` takes the callback
        // from here.
        if (isNotCallback) popUp->data_.callback = {};
        popUp->hide();
    }
}

// The latest to finish opening wins, wherever it stands in the tree: of orders 3 and 5 it is 5.
// Pop-ups without a mask, still opening or already closing are passed over, but their children are
// still searched.
const AbstractAlter* AbstractAlter::frontUnder(const Node& root) {
    const AbstractAlter* front = nullptr;
    const auto visit = [&front](const Node& node, const auto& self) -> void {
        for (const NodePtr& child : node.getChildren()) {
            if (!child->isRunning() || !child->isVisible()) continue;
            if (const auto* popUp = dynamic_cast<const AbstractAlter*>(child.get());
                popUp && popUp->uiMask_ && popUp->shownOrder_ > 0 && !popUp->isClosing_ &&
                (!front || popUp->shownOrder_ > front->shownOrder_)) {
                front = popUp;
            }
            self(*child, self);
        }
    };
    visit(root, visit);
    return front;
}

void AbstractAlter::logControls() const {
    if (!logsControls()) return;
    const Size screen = visibleSize();
    logInfo("<PopUp>: {} has buttons at {} of {:.0f}x{:.0f}", shownName(), buttonsInSight(*this), screen.width,
            screen.height);
    if (const std::string others = otherControlsInSight(*this); !others.empty()) {
        logInfo("<PopUp>: {} has other controls at {} of {:.0f}x{:.0f}{}", shownName(), others, screen.width,
                screen.height, fieldsAmongThem(*this));
    }
}

AbstractAlter* AbstractAlter::around(Node& node) {
    for (Node* on = &node; on; on = on->getParent()) {
        if (auto* popUp = dynamic_cast<AbstractAlter*>(on)) return popUp;
    }
    return nullptr;
}

// Unlike `frontUnder`, this also counts a pop-up that is still opening or closing. Handles whose
// pop-up is gone must be dropped first, as the test dereferences the rest.
bool AbstractAlter::isShownUnder(const Node& root) {
    std::vector<Handle<const AbstractAlter>>& popUps = maskedPopUps();
    std::erase_if(popUps, [](const Handle<const AbstractAlter>& popUp) { return !popUp; });
    return std::ranges::any_of(
        popUps, [&root](const Handle<const AbstractAlter>& popUp) { return isShownBelow(*popUp, root); });
}

// Needs no mask, so toasts count too, and hidden nodes are searched as long as they run.
bool AbstractAlter::isInMotionUnder(const Node& root) {
    for (const NodePtr& child : root.getChildren()) {
        if (!child->isRunning()) continue;
        if (const auto* popUp = dynamic_cast<const AbstractAlter*>(child.get());
            popUp && (popUp->isOpening_ || popUp->isClosing_)) {
            return true;
        }
        if (isInMotionUnder(*child)) return true;
    }
    return false;
}

// Must come before `setContainerSize`, which positions `uiContent_`.
Size AbstractAlter::updateCentent(Size frame, std::optional<double> maxTextHeight) {
    if (const auto* text = std::get_if<std::string>(&data_.info)) {
        uiContent_ = addText(*text, frame, maxTextHeight.value_or(visibleSize().height));
    } else {
        // The node is moved out of the options, so this branch can serve a pop-up only once.
        uiContent_ = addNode(std::move(std::get<NodePtr>(data_.info)));
    }
    return uiContent_->getContentSize();
}

// The margins go around `size`: 400x200 with 20 at the sides, 30 above and 10 below makes a box of
// 440x240, with the inner container at {20, 10}.
void AbstractAlter::setContainerSize(Size size, double sideMargin, double topMargin, double bottomMargin) {
    uiAlterContainer_->setContentSize({size.width + 2 * sideMargin, size.height + topMargin + bottomMargin});
    uiContainer_->setContentSize(size);
    uiContainer_->setPosition({sideMargin, bottomMargin});
    REL::toParent(H::Center, V::Top, uiContent_);
}

void AbstractAlter::finish(AlterFlag flag) {
    // Set before hiding, since `onExit` passes it to the callback.
    flag_ = flag;
    hide();
}

void AbstractAlter::onEnter() {
    // A pop-up that enters a scene again is already listed and must not be added twice.
    if (Handle<const AbstractAlter> self{this};
        uiMask_ && std::ranges::find(maskedPopUps(), self) == maskedPopUps().end()) {
        maskedPopUps().push_back(self);
    }
    dispatchEvent(EVT_ON_ENTER, *this);
    // A listener to the event above may have called `hide`; the opening effect must not start over
    // the closing one.
    if (isClosing_) return;
    if (WindowGuide* guide = WindowGuide::running()) guide->popUpShown(*this);
    uiEffContainer_->setScaleY(0);
    uiEffContainer_->setOpacity(0);
    isOpening_ = true;
    const auto shown = [this] {
        isOpening_ = false;
        shownOrder_ = ++shownCount;
        logInfo("<PopUp>: {} is shown; {}", shownName(), closingWay());
        logControls();
    };
    uiEffContainer_->runAction(popOpen().then({this, shown}));
    if (uiMask_) {
        uiMask_->setOpacity(0);
        uiMask_->runAction(act::fadeIn(kMaskFadeInSeconds));
    }
    AudioManager::get().playEffect(*data_.popSnd);
}

// Also runs when a parent is taken off the scene without `hide`, so closing is marked here too.
// The callback is moved out of the options, so leaving twice does not answer twice.
void AbstractAlter::onExit() {
    isClosing_ = true;
    logInfo("<PopUp>: {} is closed", shownName());
    dispatchEvent(EVT_ON_EXIT, *this);
    // A parent that was only taken off the scene must not come back with a pop-up that has already answered.
    nextFrame({this, &AbstractAlter::removeFromParent});
    // Unowned: the pop-up is gone by then; its callback checks its own owner.
    nextFrame(Callback<>::unowned([callback = std::exchange(data_.callback, {}), flag = flag_] { callback(flag); }));
}

std::string AbstractAlter::shownName() const {
    if (uiContent_ && !uiContent_->getName().empty()) return uiContent_->getName();
    // Only a toast goes without a mask.
    return !uiMask_ && data_.showSecond > 0 ? "a toast" : "a pop-up";
}

const char* AbstractAlter::closingWay() const {
    switch (closeMethod_) {
        case CloseMethod::Any: return "a tap anywhere closes it";
        case CloseMethod::Content: return "a tap on it closes it";
        case CloseMethod::Outside: return "a tap beside it closes it";
        case CloseMethod::Buttons:
        case CloseMethod::None: break;
    }
    // Only a toast goes without a mask.
    return !uiMask_ && data_.showSecond > 0 ? "it goes by itself" : "its buttons close it";
}

Node& AbstractAlter::hostOf(const Handle<Node>& parent) {
    return parent ? *parent : runningScene();
}

void AbstractAlter::applyCloseMethod() {
    using enum CloseMethod;
    setTouchEnabled(closeMethod_ != None);
    if (closeMethod_ == Any || closeMethod_ == Outside) onClick(this, &AbstractAlter::hide);
    // For `Outside` the box takes touches itself, so that a tap on it does not count as one beside
    // it.
    uiAlterContainer_->setTouchEnabled(closeMethod_ == Outside);
    if (closeMethod_ == Content) uiAlterContainer_->onClick(this, &AbstractAlter::hide);
}

Handle<Node> AbstractAlter::addText(const std::string& text, Size frame, double maxHeight) {
    const auto area = add<XMLTextArea>(text, kTextStyle, frame, data_.hAlign, data_.vAlign);
    area->setLineSpacing(data_.lineSpacing);
    // Lays the text out so that its height can be measured; the second call follows the height
    // chosen from that.
    area->updateView();
    const bool scrolls = area->getTextHeight() >= maxHeight;
    // With a limit of 600, a text of 700 gets 600 and scrolls, while one of 50 in a frame 200 high
    // gets 200. A text of exactly 600 counts as scrolling.
    area->setHeight(scrolls ? maxHeight : std::max(frame.height, area->getTextHeight()));
    area->updateView();
    // A text that does not scroll must not keep a touch from closing the pop-up.
    area->setTouchEnabled(scrolls);
    return area;
}

Handle<Node> AbstractAlter::addNode(NodePtr node) {
    // Read before the node is moved away below.
    const Size size = node->getContentSize();
    const Size screen = visibleSize();
    const bool tooWide = size.width > screen.width;
    const bool tooHigh = size.height > screen.height;
    if (!tooWide && !tooHigh) return addChild(std::move(node));

    using enum ScrollDirection;
    // Each side is cut to the screen by itself: a node of 1200x500 on a screen of 1000x800 gets a
    // view of 1000x500 that scrolls horizontally.
    const auto view = add<ScrollView>(Size{std::min(size.width, screen.width), std::min(size.height, screen.height)},
                                      tooWide && tooHigh ? Both
                                      : tooWide          ? Horizontal
                                                         : Vertical);
    view->setBounceEnabled(true);
    view->setInnerContainerSize(size);
    REL::toParent(H::Left, V::Bottom, view->addChild(std::move(node)));
    return view;
}

}  // namespace morvask
