/*
 * Lays out a pop-up in which the player picks a count on a slider, sees its price in diamonds and
 * buys at once. Moving the slider or a change of activity rewrites the price, which is worked out
 * anew from the slider each time and not stored. A purchase sends the count and price of that
 * moment, and the reply closes the pop-up and announces the aircraft.
 */
#include "screens/buildings/factory/aircraft_factory_produce_one_click_product.h"

#include "engine/scene/rel.h"
#include "game/aircraft/aircraft_utils.h"
#include "game/city/building_diamond_calculation.h"
#include "game/player/player_instance.h"
#include "game/production/production_texts.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/parts/duration_label.h"
#include "screens/common/actions/production_command.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"

namespace morvask {
namespace {

constexpr int kMostAtOnce = 1000;
constexpr Size kOneClickSize{popup::kWidth, 410};
constexpr Rect kOneClickNameBox{20, 356, 504, 44};
constexpr Vec2 kSliderPlace{20, 286};
constexpr Rect kPriceBox{20, 224, 280, 48};
constexpr Rect kHeldBox{300, 224, 224, 48};
constexpr double kButtonBottom = 142;
constexpr double kRuleY = 128;
constexpr Rect kNotesBox{20, 6, 504, 116};

}  // namespace

void AircraftFactoryProduceOneClickProduct::init() {
    const auto redraw = &AircraftFactoryProduceOneClickProduct::showPrice;
    setContentSize(kOneClickSize);
    popup::addText(*this, AircraftUtils::getRichName(&production_.aircraft()), kOneClickNameBox, H::Center,
                   CssStyles::default28);
    slider_ = add<CountSlider>(kOneClickSize.width - 2 * kSliderPlace.x, Callback<int>{this, redraw});
    slider_->setPosition(kSliderPlace);
    // The count runs up to 1000 and starts at 1, whatever the player can pay; the order form
    // starts at the most instead.
    slider_->setRange(kMostAtOnce, 1);
    price_ = popup::addText(*this, "", kPriceBox, H::Left, CssStyles::default22);
    // Read once while the pop-up is built; later changes of the diamonds do not reach this line.
    popup::addText(*this, Language::get(texts::buildings::kYouHave, PlayerInstance::get().getDiamond()), kHeldBox,
                   H::Right, CssStyles::default22);

    button_ = add<Button>(Language::get(texts::buildings::kInstant), ButtonType::BigPurple);
    button_->setName("buyAircraft");
    button_->onClick(this, &AircraftFactoryProduceOneClickProduct::buy);
    REL::toParent(H::Center, V::Bottom, button_, 0, kButtonBottom);
    popup::addRule(*this, kRuleY);
    popup::addText(*this,
                   Language::get(texts::buildings::kCompleteAllHint1) + "<br/>" +
                       Language::get(texts::buildings::kCompleteAllHint2),
                   kNotesBox);

    DurationLabel::followActivity(this, redraw);
    // Needs both the slider, for the count, and the price label to be in place.
    showPrice();
}

std::int64_t AircraftFactoryProduceOneClickProduct::price() const {
    return BuildingDiamondCalculation::GemsNomalRecruitLogic(slider_->getCount(), production_.sid,
                                                             production_.site.location);
}

void AircraftFactoryProduceOneClickProduct::showPrice() {
    price_->setString(Language::get(texts::buildings::kCostDiamond, price()));
}

void AircraftFactoryProduceOneClickProduct::buy() {
    // Taken once, so that the toast names the number ordered even if the slider moves before the
    // reply.
    const int count = slider_->getCount();
    const auto finish = [button = button_, name = Language::get(production_.aircraft().name), count] {
        // An empty handle means the pop-up has gone already; only the toast is then left to show.
        if (button) {
            button->setEnabled(false);
            AbstractAlter::hideAround(*button);
        }
        MUIPop::toast(Language::get(texts::production::kReadyDuty, name, count));
    };
    // Unowned: the order is told after the pop-up has closed too; the button is held by a handle.
    BuildingCommand::GemsNomalRecruitCommand(production_.sid, production_.site.info().id, count, price(),
                                             Callback<>::unowned(finish), this);
}

}  // namespace morvask
