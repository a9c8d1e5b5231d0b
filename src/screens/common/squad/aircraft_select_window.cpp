/*
 * Shows a card for each kind that has free aircraft and a slider for how many of the selected kind
 * to take. A click on a card goes to setCurAircraftItem, which fits the slider to that kind; the
 * slider reports back through updateCurSelAircraftCount, which splits the free count on the card
 * into chosen and remaining. The choice lives only in the current card and the slider until
 * confirm hands it to the callback. The pool is read but not changed, so the booking is left to
 * the receiver.
 */
#include "screens/common/squad/aircraft_select_window.h"

#include "engine/scene/rel.h"
#include "engine/widgets/scroll_view.h"
#include "game/player/player_instance.h"
#include "screens/common/count_slider.h"
#include "screens/common/squad/aircraft_select_item.h"
#include "screens/common/texts/squad_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/ui_texts.h"
#include "ui/windows/need_back.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

constexpr double kPanelMargin = 12;
constexpr double kPanelBottom = 184;
constexpr double kPanelRim = 8;
constexpr double kSliderWidth = 584;
constexpr double kSliderBottom = 108;
constexpr Vec2 kButtonIndent{70, 4};

}  // namespace

AircraftSelectWindow::AircraftSelectWindow(Chosen closeCallback, std::shared_ptr<const AircraftPool> aircraftInfos)
    : AbstractWindow{"AircraftSelectWindow", 1},
      closeCallback_{std::move(closeCallback)},
      aircraftInfos_{std::move(aircraftInfos)} {}

void AircraftSelectWindow::init() {
    setWindowTitle(Language::get(texts::squad::kChooseAircraft));
    // Made before the cards, because addCards selects the first card at once and that sets the
    // slider's range.
    uiCount_ = add<CountSlider>(kSliderWidth, Callback<int>{this, &AircraftSelectWindow::updateCurSelAircraftCount});
    REL::toParent(H::Center, V::Bottom, uiCount_, 0, kSliderBottom);
    addCards(*addCardArea());
    initSureAndCancelButton();
}

Handle<ScrollView> AircraftSelectWindow::addCardArea() {
    const auto panel = add<NeedBack>();
    REL::relParent(panel, kPanelMargin, kPanelMargin, 2 * kPanelMargin, kPanelBottom);
    const auto area = add<ScrollView>();
    area->setBounceEnabled(true);
    REL::relOther(area, panel, kPanelRim, kPanelRim, kPanelRim, kPanelRim);
    return area;
}

void AircraftSelectWindow::addCards(ScrollView& area) {
    std::vector<int> sids;
    // Counts down, so the highest sid comes first and is the kind selected at the start.
    for (int sid = protocol::kAircraftKinds; sid >= 1; --sid) {
        if (aircraftInfos_->getFreeingNum(sid) > 0) sids.push_back(sid);
    }

    constexpr Size kCard = AircraftSelectItem::kSize;
    // At least one column, so a narrow area neither divides by zero below nor loses its cards.
    const int columns = std::max(1, static_cast<int>(area.getWidth() / kCard.width));
    // Rounds up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows, and no cards give 0.
    const auto rows = static_cast<int>((sids.size() + columns - 1) / columns);
    area.setInnerContainerSize({area.getWidth(), rows * kCard.height});
    // The leftover width is halved to centre the grid. The height is read back from the container,
    // so the rows hang from the top of whatever height it has taken.
    const Vec2 topLeft{(area.getWidth() - columns * kCard.width) / 2, area.getInnerContainerSize().height};

    for (int index = 0; index < std::ssize(sids); ++index) {
        const auto card = area.add<AircraftSelectItem>(sids[index]);
        const int row = index / columns;
        // In an area 650 wide there are 3 columns and a margin of 25, so index 4 falls in row 1,
        // column 1: x is 225, and y is 496 below the top.
        card->setPosition(topLeft + Vec2{index % columns * kCard.width, -(row + 1) * kCard.height});
        card->setCount(aircraftInfos_->getFreeingNum(sids[index]));
        card->onClick(this, [this, card] { setCurAircraftItem(card); });
        if (index == 0) setCurAircraftItem(card);
    }
}

void AircraftSelectWindow::initSureAndCancelButton() {
    const auto cancel = add<Button>(Language::get(texts::ui::kCancel), ButtonType::LongGray);
    REL::toParent(H::Left, V::Bottom, cancel, kButtonIndent.x, kButtonIndent.y);
    // Closes without running the callback, so the caller hears nothing of a cancelled choice.
    cancel->onClick(this, [this] { WindowManager::close(this); });

    const auto sure = add<Button>(Language::get(texts::ui::kOk), ButtonType::LongBlue);
    REL::toParent(H::Right, V::Bottom, sure, kButtonIndent.x, kButtonIndent.y);
    sure->onClick(this, &AircraftSelectWindow::confirm);
}

void AircraftSelectWindow::setCurAircraftItem(const Handle<AircraftSelectItem>& card) {
    if (card == curAircraftItem_) return;
    // The card being left gets its full free count back, since nothing is chosen from it any more.
    if (curAircraftItem_) {
        curAircraftItem_->setIsSelected(false);
        curAircraftItem_->setCount(aircraftInfos_->getFreeingNum(curAircraftItem_->getSid()));
    }
    curAircraftItem_ = card;
    card->setIsSelected(true);

    // Limited by both the free aircraft and what one position takes: with 500 free and a limit of
    // 300 this is 300, with 120 free it is 120. A free count below 0 gives 0.
    const auto most = static_cast<int>(std::clamp<std::int64_t>(aircraftInfos_->getFreeingNum(card->getSid()), 0,
                                                                PlayerInstance::get().getMaxAircraftCount()));
    uiCount_->setRange(most, most);
    updateCurSelAircraftCount();
}

void AircraftSelectWindow::updateCurSelAircraftCount() {
    const int chosen = uiCount_->getCount();
    curAircraftItem_->setChosenCount(chosen);
    // With 500 free and 300 chosen, the card shows 200 left.
    curAircraftItem_->setCount(aircraftInfos_->getFreeingNum(curAircraftItem_->getSid()) - chosen);
}

void AircraftSelectWindow::confirm() {
    protocol::AircraftSlot group;
    // Without any cards there is no current item, so the count is tested before the item is
    // dereferenced. The group otherwise stays empty.
    if (uiCount_->getCount() > 0) group = {curAircraftItem_->getSid(), uiCount_->getCount()};
    // Runs before the close, while the window and its members are still in place. The group is a
    // local, so the reference is good only during the call.
    closeCallback_(group);
    WindowManager::close(this);
}

}  // namespace morvask
