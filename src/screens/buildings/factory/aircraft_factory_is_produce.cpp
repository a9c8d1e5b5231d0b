/*
 * Shows a building's running orders as a list, one row per order, with a countdown, a progress bar
 * and buttons to cancel or speed up. The page builds its rows from the queue and rebuilds them
 * when the user data is reset. A row keeps the order's id rather than the order itself and looks
 * it up in the queue at each refresh, so it copes with an order that has gone. Both buttons ask
 * first and act through the callback of the question.
 */
#include "screens/buildings/factory/aircraft_factory_is_produce.h"

#include "base/unit_conversion.h"
#include "game/aircraft/aircraft_utils.h"
#include "game/city/building_diamond_calculation.h"
#include "game/player/user_info_mgr.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/states/setting_states.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/factory/production.h"
#include "screens/buildings/parts/effects.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/common/actions/production_command.h"
#include "screens/common/guide/buildings_guide.h"
#include "screens/common/list_items.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/price_tag.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

constexpr Rect kCountdownBox{120, 48, 320, 36};
/// From the row's left and top.
constexpr Vec2 kBarPlace{120, 88};
constexpr const char* kPressed = "iconButton_general_down.png";

/// 0 for an order that is due or gone.
double remainingOf(std::int64_t orderId) {
    const AircraftProduceQueueItem* order = AircraftProduceQueueMgr::get().getItem(orderId);
    return order ? std::max(order->remainingSec(), 0.0) : 0;
}

// Worked out from the time left at the moment of the call, so two calls for one order can give
// different prices.
std::int64_t priceOf(std::int64_t orderId) {
    return BuildingDiamondCalculation::GetSpeedFinishDiamond(remainingOf(orderId));
}

/// One order. It removes itself when the order leaves the queue.
class AircraftFactoryIsProduceItem : public ListItem4 {
public:
    // The order is only read here: its id, kind and count are copied, because the queue may drop
    // the record while the row is still on screen.
    AircraftFactoryIsProduceItem(BuildingSite site, const AircraftProduceQueueItem& order)
        : production_{site, order.unitType}, orderId_{order.id}, count_{order.unitNum} {}

private:
    void init() override {
        setName("order");
        setListItemAttribute(Arrangement::Vertical, {},
                             {{"canelButton2_normal.png", kPressed}, {"addSpeedButton_normal.png", kPressed}});
        leftHead->loadTexture(IconManager::pathOf(production_.aircraft().icon));
        // Without the space, a tier's numeral and the X read as one number.
        setTitle(Language::get(texts::buildings::kDimensions, AircraftUtils::getRichName(&production_.aircraft()) + " ",
                               count_));
        countdown_ = popup::addText(*this, "", kCountdownBox);
        addLoadingBar(kBarPlace);
        button1->setName("cancelOrder");
        button1->onClick(this, &AircraftFactoryIsProduceItem::cancel);
        button2->setName("speedUpOrder");
        button2->onClick(this, &AircraftFactoryIsProduceItem::speedUp);
        price_ = PriceTag::attachTo(*button2);

        AircraftProduceQueueMgr& orders = AircraftProduceQueueMgr::get();
        const auto redraw = &AircraftFactoryIsProduceItem::refresh;
        // The first event is bound to this order's id, the second is common to the rows. Both lead
        // to the same refresh.
        listen(orders, AircraftProduceQueueMgr::EVT_TYPE_AIRCRAFTFACTORY_REFRESH.of(orderId_), redraw);
        listen(orders, AircraftProduceQueueMgr::EVT_TYPE_AIRCRAFTFACTORY_PRODUCE_REFRESH, redraw);
        // Must come after the label, the bar and the price tag exist, as it writes to all three.
        refresh();
        guide::offer(guide::TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON, button2);
        guide::report(guide::EVT_AIRCRAFT_PRODUCT_STARTED, production_.sid);
    }

    void refresh() {
        if (!AircraftProduceQueueMgr::get().getItem(orderId_)) return removeFromParent();
        const double remaining = remainingOf(orderId_);
        // The whole is the time for one aircraft times the count, so 10 aircraft at 60 seconds
        // make 600. It is worked out afresh from the present production time, not taken from the
        // order.
        loadingBar->setPercentage(percentDone(remaining, count_ * production_.duration()));
        // The long form has no words for less than a second.
        countdown_->setString(Language::get(
            "uc42", remaining >= 1 ? UnitConversion::handleTime2(remaining) : UnitConversion::handleTime4(0)));
        price_->setPrice(priceOf(orderId_));
    }

    void cancel() {
        // Unowned: an answered question acts, though the row may be gone; only the id is captured.
        MUIPop::MUIImmediate(
            Language::get(texts::buildings::kCancelOrder) + Language::get(texts::buildings::kOnlyPartCostReturned),
            Callback<>::unowned([id = orderId_] { BuildingCommand::CancleNomalRecruitCommand(id); }));
    }

    // The price in the question is that of the tap; the callback works out its own when the player
    // agrees, by which time less may remain.
    void speedUp() {
        guide::tapped(guide::TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON);
        // Unowned: an answered question acts, though the row may be gone; only the id is captured.
        const auto question = askPrice(
            SetPayState::CLOSE_PRODECE_SPEED, Language::get(texts::buildings::kSpendFinish, priceOf(orderId_)),
            Callback<>::unowned([id = orderId_] { BuildingCommand::SpeedNomalRecruitCommand(id, priceOf(id)); }));
        // With no question there is nothing to report as opened, nor a pop-up to listen to.
        if (!question) return;
        guide::report(guide::EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_OPEN);
        // The pop-up listens to itself, so the closing report does not depend on this row, which
        // may remove itself while the question is open.
        question->listen(*question, AbstractAlter::EVT_ON_EXIT,
                         [] { guide::report(guide::EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_CLOSE); });
    }

    Production production_;
    std::int64_t orderId_;
    int count_;
    Handle<XMLLabel> countdown_;
    Handle<PriceTag> price_;
};

}  // namespace

void AircraftFactoryIsProduce::init() {
    list_ = addPageList(*this);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AircraftFactoryIsProduce::fill);
    fill();
}

void AircraftFactoryIsProduce::fill() {
    // The rows are cleared first, since refilling on top of them would show orders twice. Rows
    // leave by themselves but are added only here.
    list_->removeAllItems();
    for (const auto& [id, order] : AircraftProduceQueueMgr::get().getAircraftQueue(site_.info().id))
        list_->add<AircraftFactoryIsProduceItem>(site_, order);
}

}  // namespace morvask
