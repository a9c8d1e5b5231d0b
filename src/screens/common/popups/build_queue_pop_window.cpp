/*
 * Offers two ways out when the build queues are busy: finishing the running order for diamonds, or
 * buying another queue. The constructor copies the order that ends first, and init builds both
 * offers and has update follow that order's remaining time. The price that update stores is the
 * one that speedUp later checks against the player's diamonds. A finished speed-up runs
 * onQueueFree_, while the purchase is handed to BuildingCommand after the pop-up has closed.
 */
#include "screens/common/popups/build_queue_pop_window.h"

#include "game/buildings/building_requests.h"
#include "game/city/building_diamond_calculation.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/states/set_states.h"
#include "rules/buildings/building_tables.h"
#include "screens/common/actions/building_command.h"
#include "screens/common/actions/checks.h"
#include "screens/common/popups/adviser.h"
#include "screens/common/texts/buildings_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"

namespace morvask {

namespace {

constexpr Size kQueueSize{600, 460};
constexpr double kQueueDivide = 226;

// Stands just above the rule at 226, so the two have to be moved together.
constexpr Vec2 kUpperAdviser{4, 228};
constexpr Rect kSpeedUpText{200, 322, 384, 130};
constexpr Rect kPriceLine{200, 254, 184, 50};
constexpr Vec2 kSpeedUpButton{490, 266};

constexpr Vec2 kLowerAdviser{4, 0};
constexpr Rect kQueueText{200, 96, 384, 120};
constexpr Vec2 kBuyButton{490, 40};

}  // namespace

void BuildQueuePopWindow::show(Callback<> onQueueFree) {
    MUIPop::panel(Language::get(texts::buildings::kQueuesBusyTitle), make<BuildQueuePopWindow>(std::move(onQueueFree)));
}

// The order is copied, so the offer stays with this building even if another order comes to end
// sooner. Without a running order there is no value to take, which is why show demands one.
BuildQueuePopWindow::BuildQueuePopWindow(Callback<> onQueueFree)
    : Layout{kQueueSize},
      onQueueFree_{std::move(onQueueFree)},
      order_{BuildingsInfoMgr::get().getBuildQueueMostMinTime().value()} {}

void BuildQueuePopWindow::init() {
    addSpeedUpOffer();
    popup::addRule(*this, kQueueDivide);
    addQueueOffer();
    // The event is the one for this building's number, so the time of other orders does not touch
    // the price. It comes after the offers, as update writes to the line and the button they
    // create.
    listen(BuildingsInfoMgr::get(), BuildingsInfoMgr::EVT_TYPE_UPDATE_REMAINING_TIME.of(order_.buildingId.number()),
           &BuildQueuePopWindow::update);
    // The price line starts out empty; this fills it without waiting for the first event.
    update(order_);
}

void BuildQueuePopWindow::addSpeedUpOffer() {
    popup::addAdviser(*this, "susy_clothing_1", kUpperAdviser, true);
    popup::addText(*this, Language::get(texts::buildings::kSpendDiamondAccelerateCurrent), kSpeedUpText);
    priceLine_ = popup::addText(*this, "", kPriceLine);
    speedUpButton_ = add<Button>(Language::get(texts::buildings::kAccelerate), ButtonType::LongPurple);
    speedUpButton_->setName("speedUpButton");
    speedUpButton_->setPosition(kSpeedUpButton);
    speedUpButton_->onClick(this, &BuildQueuePopWindow::speedUp);
}

void BuildQueuePopWindow::addQueueOffer() {
    const BuildQueueNumState& queues = SetStates::get().buildQueueNumState;
    const int bought = queues.getBuildQueueNum();
    // What is left for sale is the length of the price list less the queues bought: with four
    // prices and one queue bought, three. These counts are taken once and do not follow later
    // changes.
    const std::string counts =
        Language::get(texts::buildings::kBoughtSaleQueuesVip, bought, std::ssize(kBuildQueuePrices) - bought,
                      PlayerInstance::get().getVipLevel(), VipManager::getVipBuildQueueCount());
    popup::addAdviser(*this, "jayla", kLowerAdviser, true);
    popup::addText(*this, Language::get(texts::buildings::kBuyQueueGood, queues.getCost()) + "<br/>" + counts,
                   kQueueText);
    const auto button = add<Button>(Language::get(texts::buildings::kBuy), ButtonType::LongYellow);
    button->setName("buyQueueButton");
    button->setPosition(kBuyButton);
    button->onClick(this, &BuildQueuePopWindow::buyQueue);
}

void BuildQueuePopWindow::update(const BuildQueueItem& order) {
    shownPrice_ = BuildingDiamondCalculation::FreeTimeGetSpeedFinishDiamond(order.remainingSec());
    // A price of 0 turns both the text and the button's colour to the free form; any other price
    // sets both back.
    const bool isFree = shownPrice_ == 0;
    priceLine_->setString(isFree ? Language::get(texts::buildings::kFreeQueue)
                                 : Language::get(texts::buildings::kNeed, shownPrice_));
    speedUpButton_->setType(isFree ? ButtonType::LongGreen : ButtonType::LongPurple);
}

void BuildQueuePopWindow::speedUp() {
    // The order may have ended while the pop-up was open, so it is looked up again. When it is
    // gone the queue is already free, and the callback runs without a request or a payment.
    const BuildQueueItem* running = BuildingsInfoMgr::get().getItem(order_.buildingId);
    if (!running) {
        AbstractAlter::hideAround(*this);
        return onQueueFree_();
    }
    // The check uses the price on display, the one the player agreed to by tapping. If it fails,
    // the pop-up closes and nothing is sent.
    if (!checkDiamonds(shownPrice_)) return AbstractAlter::hideAround(*this);
    // The pop-up stays open until the reply and then closes whatever the result; only a success
    // goes on to the caller's action, and other codes are shown as an error.
    const auto answered = [this](ReturnCode state) {
        AbstractAlter::hideAround(*this);
        state == ReturnCode::SUCCESS ? onQueueFree_() : ErrorCode::popErrorCodeTip(state);
    };
    exec(SpeedUpgradeCommand{*running}, {this, answered});
}

void BuildQueuePopWindow::buyQueue() {
    AbstractAlter::hideAround(*this);
    // Unowned: it captures nothing; the pop-up has closed by the reply.
    BuildingCommand::BuyBuildQueue(
        Callback<>::unowned([] { MUIPop::toast(Language::get(texts::buildings::kNewBuildQueue)); }));
}

}  // namespace morvask
