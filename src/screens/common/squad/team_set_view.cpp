#include "screens/common/squad/team_set_view.h"

#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "screens/common/squad/army_form_set.h"

namespace morvask {
namespace {

constexpr double kBackMargin = 6;
constexpr double kBoardDrop = 100;
/// The slots at the board's ends, with their aircraft and remove marks, reach past the board: drawn smaller, they stay
/// on the screen.
constexpr double kBoardScale = 0.94;

}  // namespace

protocol::AircraftSlotList TeamSetView::getTeam() const {
    return uiFormSet_->getTeam();
}

void TeamSetView::initEditor() {
    REL::relParent(add<ImageView>("windowBack3.jpg"), kBackMargin, kBackMargin, 0, 0);
    uiTotals_ = add<SquadTotals>(options_.powerForm);
    REL::toParent(H::Center, V::Top, uiTotals_);
    uiFormSet_ = add<ArmyFormSet>(aircraftInfos_, options_.showsRemoveMark);
    uiFormSet_->setScale(kBoardScale);
    REL::toParent(H::Center, V::Middle, uiFormSet_, 0, -kBoardDrop);
    listen(*uiFormSet_, ArmyFormSet::EVENT_CHANGE, [this] { updateCurFight(); });
}

void TeamSetView::updateCurFight() {
    uiTotals_->updateCurFight(getTeam());
}

}  // namespace morvask
