#include "screens/buildings/parts/duration_label.h"

#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "game/activities/activity_manager.h"
#include "screens/common/common_method.h"
#include "services/language.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr Size kLabelSize{320, 36};
constexpr double kStruckGap = 18;
/// Of the line's height, so that the stroke keeps to the letters.
constexpr double kStrokeShare = 0.6;

RapidDevelopmentInfo& activity() {
    return ActivityManager::get().rapidDevelopmentInfo;
}

}  // namespace

void DurationLabel::followActivity(Owner& owner, Callback<> redraw) {
    activity().addEventListener(RapidDevelopmentInfo::EVT_ACTIVTIY_OPENVALUE_REFRESH, &owner, std::move(redraw));
}

void DurationLabel::init() {
    setContentSize(kLabelSize);
    label_ = add<XMLLabel>("", CssStyles::default22, kLabelSize, H::Left, V::Middle);
    label_->setName("duration");
}

void DurationLabel::showText(const std::string& text) {
    label_->setString(text);
    if (struck_) struck_->removeFromParent();
}

void DurationLabel::showDuration(std::string_view key, double actual, double usual) {
    const std::string shown = UnitConversion::handleTime4(actual);
    showText(Language::get(key, shown));
    // A time too short for the reduction to change what it reads (1s of 1s) is no saving to show.
    const std::string usualShown = UnitConversion::handleTime4(usual);
    if (!activity().getOpenValue() || usualShown == shown) return;

    label_->updateView();
    struck_ = addChild(XMLLabel::fitted(usualShown, CssStyles::gray20));
    struck_->setName("usualDuration");
    REL::toParent(H::Left, V::Middle, struck_, label_->getTextWidth() + kStruckGap);
    REL::toParent(H::Center, V::Middle,
                  struck_->addChild(CommonMethod::drawLine(struck_->getWidth(), struck_->getHeight() * kStrokeShare)));
}

}  // namespace morvask
