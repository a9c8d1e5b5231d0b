/*
 * Shows one march's status, time left and load above a picture of its squad. It works from its own
 * copy of the march and listens to no event, so the figures stand still while it is open.
 */
#include "screens/army/marches/army_info_view.h"

#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "rules/world/march_rules.h"
#include "screens/army/army_texts.h"
#include "screens/army/army_window.h"
#include "screens/army/squad_display.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/windows/need_back.h"

namespace morvask {
namespace {

constexpr double kMargin = 12;
constexpr double kSummaryTop = 24;
constexpr Size kSummarySize{616, 104};
constexpr Rect kStatusBox{24, 56, 568, 36};
constexpr Rect kTimeBox{24, 14, 280, 32};
constexpr Rect kLoadBox{320, 14, 280, 32};
constexpr double kBandTop = 142;
constexpr double kSquadTop = 196;

// Whatever is neither outbound nor stationed counts as on its way home.
const char* statusKeyOf(MarchStatus status) {
    return status == MarchStatus::Outbound ? "uc216" : status == MarchStatus::Stationed ? "uc218" : "uc219";
}

}  // namespace

ArmyInfoView::ArmyInfoView(const ArmyTaskQueueItem& march) : AbstractWindow{ArmyWindow::kClassName, 1}, march_{march} {}

void ArmyInfoView::init() {
    setWindowTitle(Language::get(texts::army::kMarchDetails));
    addSummary();
    addSquad();
}

void ArmyInfoView::addSummary() {
    using namespace UnitConversion;
    const auto panel = add<ImageView>("panelBack.png", Stretch::Nine);
    panel->setContentSize(kSummarySize);
    REL::toParent(H::Center, V::Top, panel, 0, kSummaryTop);

    // For a stationed squad the time that matters is the one until its load is full; a flying one
    // shows the rest of its flight.
    const double secondsLeft =
        march_.status == MarchStatus::Stationed ? march_.secondsUntilFull() : march_.remainingSec;
    const auto load = static_cast<double>(squadLoad(march_.armyExpeditionAircrafts));
    popup::addText(*panel, Language::get(statusKeyOf(march_.status)), kStatusBox);
    // A time already run out is shown as zero: -3 seconds becomes 0.
    popup::addText(*panel, Language::get(texts::army::kTimeLeft, handleTime4(std::max(0.0, secondsLeft))), kTimeBox);
    popup::addText(*panel, Language::get(texts::army::kLoad, unitTrans(load)), kLoadBox);
}

void ArmyInfoView::addSquad() {
    const auto band = add<ImageView>("taskTagBack.png");
    REL::toParent(H::Center, V::Top, band, 0, kBandTop);
    // The box starts at the band's corner and has its size, so the caption sits in its middle.
    popup::addText(*band, Language::get(texts::army::kSquad), {{}, band->getContentSize()}, H::Center);

    const auto panel = add<NeedBack>();
    REL::relParent(panel, kMargin, kMargin, kSquadTop, 2 * kMargin);
    // The display takes the panel's size, so the panel has to be laid out first.
    panel->add<SquadDisplay>(panel->getContentSize(), Camp::CAMP1)->setSquad(march_.armyExpeditionAircrafts);
}

}  // namespace morvask
