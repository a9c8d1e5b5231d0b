/*
 * Draws a progress bar with a text plate over it. init builds the parts once, the back picture
 * first since it gives the size; show then sets the fill, the text and the plate, and needs init
 * to have run, as the handles are empty before it.
 */
#include "screens/common/vip_points_bar.h"

#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/player/vip_manager.h"
#include "screens/common/texts/store_texts.h"
#include "services/language.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kPlateHeight = 25;
/// Beside the text, on both sides together.
constexpr double kPlatePadding = 6;

}  // namespace

void VipPointsBar::init() {
    setName("vipPointsBar");
    const auto back = add<Sprite>(back_);
    setContentSize(back->getContentSize());
    REL::toParent(H::Center, V::Middle, back);
    bar_ = add<ProgressTimer>(fore_);
    REL::toParent(H::Center, V::Middle, bar_);
    plate_ = add<ImageView>("timeBack.png", Stretch::H3);
    text_ = addChild(XMLLabel::fitted(""));
    text_->setName("vipPoints");
}

void VipPointsBar::show(std::int64_t points, std::int64_t needed) {
    // Reaching the need gives 100 without dividing, which also covers 0 of 0; 150 of 600 gives 25.
    const double percent = points >= needed ? 100 : 100 * static_cast<double>(points) / static_cast<double>(needed);
    bar_->setPercentage(percent);
    text_->setString(Language::get(texts::store::kVipPointsOfNeed, points, needed));
    // The new text is laid out first, as the plate takes its width from it.
    text_->updateView();
    plate_->setContentSize({text_->getContentSize().width + kPlatePadding, kPlateHeight});
    REL::toParent(H::Center, V::Middle, plate_);
    REL::toParent(H::Center, V::Middle, text_);
}

void VipPointsBar::showPlayer() {
    show(VipManager::getPlayerVipPoint(), VipManager::getNextVipPoint());
}

double VipPointsBar::filled() const {
    return bar_->getPercentage();
}

}  // namespace morvask
