#include "screens/log/log_recorder_float_icon.h"

#include "base/log_recorder.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "screens/log/log_record_looker.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr const char* kFloatIconName = "logIcon";
constexpr Size kFloatIconSize{48, 48};
constexpr Color kNormalColor{255, 0, 255, 100};
constexpr Color kPressedColor{255, 204, 204, 100};
constexpr double kDragThreshold = 3;

}  // namespace

LogRecorderFloatIcon::LogRecorderFloatIcon() : ColorLayer{kNormalColor, kFloatIconSize} {
    setName(kFloatIconName);
    setLocalZOrder(kLogIconOrder);
}

TouchClaim LogRecorderFloatIcon::touchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return TouchClaim::Pass;
    offset_ = convertToNodeSpace(touch.location);
    isDragged_ = false;
    setFill(kPressedColor);
    return TouchClaim::Swallow;
}

void LogRecorderFloatIcon::touchMoved(const Touch& touch) {
    const Vec2 moved = touch.location - touch.start;
    if (std::max(std::abs(moved.x), std::abs(moved.y)) >= kDragThreshold) isDragged_ = true;
    if (isDragged_) setPosition(touch.location - offset_);
}

void LogRecorderFloatIcon::touchEnded(const Touch&) {
    setFill(kNormalColor);
    if (!isDragged_) toggleLooker();
}

void LogRecorderFloatIcon::touchCancelled(const Touch&) {
    setFill(kNormalColor);
}

void LogRecorderFloatIcon::toggleLooker() {
    if (logLooker_) return logLooker_->removeFromParent();
    logLooker_ = runningScene().addChild(make<LogRecordLooker>(), kLogIconOrder - 1);
    REL::toScreen(H::Center, V::Top, logLooker_);
}

void LogIcon::show() {
    if (!LogRecorder::get().getIsEnabled()) return;
    Handle<Node> icon = runningScene().findChild(kFloatIconName);
    if (!icon) icon = runningScene().add<LogRecorderFloatIcon>();
    REL::toScreen(H::Center, V::Top, icon);
}

}  // namespace morvask
