#include "screens/common/guide/guide_hollow_mask.h"

#include <cmath>

#include "base/log.h"
#include "engine/actions/action.h"
#include "engine/scene/director.h"
#include "screens/common/guide/guide_hooks.h"
#include "ui/popups/abstract_alter.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr double kArrowScale = 1.5;
constexpr int kArrowOrder = TOP_ORDER + 200;
constexpr int kTipOrder = 1;
constexpr double kCircleTurn = 10;
constexpr double kCircleSeconds = 0.04;
constexpr double kBob = 20;
constexpr double kApproachSeconds = 0.4;
constexpr double kBobSeconds = 0.2;
constexpr double kTurnSeconds = 0.2;
constexpr double kTipFadeSeconds = 0.1;
constexpr int kArrowMotion = 71;
/// What a tip of one line needs beyond the arrow's end.
constexpr double kTipDepth = 80;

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

/// The control's own box on the screen, without its scale.
std::optional<Rect> boxOf(const Handle<Node>& control) {
    if (!control || !control->getParent()) return std::nullopt;
    const Size size = control->getContentSize();
    const Vec2 corner = control->getPosition() -
                        Vec2{size.width * control->getAnchorPoint().x, size.height * control->getAnchorPoint().y};
    const Vec2 onScreen = control->getParent()->convertToWorldSpace(corner);
    return Rect{onScreen.x, onScreen.y, size.width, size.height};
}

}  // namespace

void GuideHollowMask::showAreas(std::vector<Polygon> areas) {
    if (hollowAct_) stopAction(*std::exchange(hollowAct_, std::nullopt));
    if (areas.empty()) {
        hideFloatTipBox();
        hideGuideArrow();
        forgetDrawn();
    }
    setHollowAreas(std::move(areas));
}

void GuideHollowMask::hollowTriggerObj(Handle<Node> control, GuidePointer pointer, Finder findAgain) {
    control_ = std::move(control);
    pointer_ = std::move(pointer);
    findAgain_ = std::move(findAgain);
    forgetDrawn();
    if (hollowAct_) stopAction(*hollowAct_);
    hollowAct_ = interval({this, &GuideHollowMask::follow}, 0);
}

void GuideHollowMask::forgetDrawn() {
    drawnBox_.reset();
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
    std::optional<Rect> box = boxOf(control_);
    if (!box && findAgain_) {
        if (Handle<Node> found = findAgain_(); found && found.get() != control_.get()) {
            guide::log(fmt::format("follows the new {}", found->getName()));
            control_ = std::move(found);
            box = boxOf(control_);
        }
    }
    if (!box) {
        if (hollowAct_) stopAction(*std::exchange(hollowAct_, std::nullopt));
        logError("callNativeErr", "GuideHollowMask call native errorhollow trigger error! may be trigger is released");
        return;
    }
    if (drawnBox_ == box && drawnTip_ == pointer_.floatTipText) return;
    HollowMask::Polygon opening = openingAround(*box, pointer_.offsetPts);
    openingMiddle_ = middleOf(opening);
    setHollowAreas({std::move(opening)});
    if (pointer_.circleInfo) {
        showGuideCircle(box->centre() + pointer_.circleInfo->offset, pointer_.circleInfo->scale);
    } else {
        hideGuideCircle();
    }
    const double roomAbove = visibleSize().height - box->top();
    double rotation = roomAbove >= box->y ? 0 : 180;
    if (!isBlank(pointer_.floatTipText)) rotation = sideClearOfPopUp(*box, rotation);
    showGuideArrow(arrowPoint(*box, rotation), rotation, pointer_.floatTipText);
    drawnBox_ = box;
    drawnTip_ = pointer_.floatTipText;
}

Vec2 GuideHollowMask::arrowPoint(const Rect& box, double rotation) const {
    const Vec2 centre = box.centre();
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
    if (isClear(rotation)) return rotation;
    const double other = rotation == 0 ? 180 : 0;
    return isClear(other) ? other : rotation;
}

double GuideHollowMask::arrowHeight() {
    const Sprite& arrow = arrowSprite();
    return arrow.getContentSize().height * std::abs(arrow.getScaleY());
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
    Sprite& arrow = arrowSprite();
    arrow.setVisible(true);
    arrow.stopActionsByTag(kArrowMotion);
    // As drawn, scale and all: the tip begins beyond the arrow's far end, so the arrow never covers it.
    const double height = arrowHeight();
    const double way = rotation == 0 ? 1 : -1;
    const Vec2 bobPoint{point.x, point.y + way * kBob};
    const Vec2 tipPoint{point.x, point.y + way * (kBob + height)};
    hideFloatTipBox();
    const auto arrived = [this, point, bobPoint, tipPoint, rotation, tipText] {
        // Once the control has held still for the whole approach: where a finger goes in.
        if (hollowAct_ && control_) {
            const Size screen = visibleSize();
            guide::log(fmt::format("points at {:.0f},{:.0f} of {:.0f}x{:.0f} ({})", openingMiddle_.x, openingMiddle_.y,
                                   screen.width, screen.height, control_->getName()));
        }
        if (isBlank(tipText)) {
            hideFloatTipBox();
        } else {
            showFloatTipBox(tipText, tipPoint, rotation);
        }
        uiGuideArrow_->runAction(
            act::forever(act::sequence({act::moveTo(kBobSeconds, bobPoint), act::moveTo(kBobSeconds, point)})),
            kArrowMotion);
    };
    arrow.runAction(act::moveTo(kApproachSeconds, point).then({this, arrived}), kArrowMotion);
    if (arrow.getRotation() != rotation) {
        arrow.runAction(act::rotateBy(kTurnSeconds, rotation - arrow.getRotation()), kArrowMotion);
    }
}

void GuideHollowMask::hideGuideArrow() {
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
    uiFloatTipBox_->setCoordinate(text, point, rotation);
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
    if (uiGuideArrow_) uiGuideArrow_->removeFromParent();
    if (uiGuideCircle_) uiGuideCircle_->removeFromParent();
    if (uiFloatTipBox_ && uiFloatTipBox_->getParent()) uiFloatTipBox_->removeFromParent();
    arrowKeep_.reset();
    uiFloatTipBox_.reset();
    uiGuideArrow_ = {};
    uiGuideCircle_ = {};
}

}  // namespace morvask
