#pragma once

#include <memory>

#include "screens/common/abstract_window.h"
#include "screens/common/squad/aircraft_pool.h"

namespace morvask {

class AircraftSelectItem;
class CountSlider;
class ScrollView;

/// Lets the player choose a kind and a count among the pool's free aircraft. It books nothing.
class AircraftSelectWindow : public AbstractWindow {
public:
    /// Called by the confirm button alone; with an empty group when there was nothing to choose.
    using Chosen = Callback<const protocol::AircraftSlot&>;

    AircraftSelectWindow(Chosen closeCallback, std::shared_ptr<const AircraftPool> aircraftInfos);

private:
    void init() override;
    Handle<ScrollView> addCardArea();
    void addCards(ScrollView& area);
    void initSureAndCancelButton();

    void setCurAircraftItem(const Handle<AircraftSelectItem>& card);
    void updateCurSelAircraftCount();
    void confirm();

    Chosen closeCallback_;
    std::shared_ptr<const AircraftPool> aircraftInfos_;
    Handle<AircraftSelectItem> curAircraftItem_;
    Handle<CountSlider> uiCount_;
};

}  // namespace morvask
