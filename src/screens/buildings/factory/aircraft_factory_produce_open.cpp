/*
 * Builds the order form of one aircraft kind: a header with model and statistics, a table of
 * costs, and a slider with the total time and the buttons. Two methods keep it current.
 * `offerMost` works out how many the player can pay for, resets the slider and the produce button,
 * and ends with `showCount`, which rewrites the total time and the costs for the chosen count.
 * Producing checks the queue, sends the order and, on the reply, runs `onOrdered` and offers the
 * most again.
 */
#include "screens/buildings/factory/aircraft_factory_produce_open.h"

#include "base/unit_conversion.h"
#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/factory/aircraft_factory_produce_one_click_product.h"
#include "screens/buildings/parts/duration_label.h"
#include "screens/buildings/parts/page_parts.h"
#include "screens/common/actions/checks.h"
#include "screens/common/actions/production_command.h"
#include "screens/common/aircraft_model.h"
#include "screens/common/guide/buildings_guide.h"
#include "screens/common/popups/aircraft_pop_info.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

constexpr double kHeaderHeight = 156;
constexpr Vec2 kModelCentre{140, 80};
constexpr double kProduceOpenModelScale = 0.8;
constexpr Vec2 kFirstStatistic{304, 126};
constexpr double kStatisticStep = 46;
constexpr double kStatisticIconSide = 40;
constexpr Size kStatisticSize{190, 40};
constexpr double kStatisticIndent = 30;
constexpr double kInfoMargin = 15;

/// The total time, the slider and the buttons under the table.
constexpr double kFormHeight = 192;
constexpr Rect kTotalTimeBox{200, 152, 312, 34};
constexpr double kSliderMargin = 16;
constexpr double kProduceOpenSliderBottom = 96;
constexpr Vec2 kProduceOpenButtonInset{64, 12};

/// Rows of `AircraftBaseAttribute_temp`.
constexpr int kAttack = 2;
constexpr int kHitPoints = 5;

std::string attributeIcon(int attribute) {
    return "aircraft/aircraftBaseAttributeIcon/" + AircraftBaseAttribute_temp.at(attribute).icon;
}

}  // namespace

void AircraftFactoryProduceOpen::init() {
    // The costs of one aircraft are enough to give the table its rows: the form is measured once,
    // here, before a count is chosen.
    const std::vector<Requirement> costs = production_.costsOf(1);
    // One row more than there are costs, so 3 costs take 4 rows. The full height adds 156 for the
    // header and 192 for the part below the table.
    const double tableHeight = ResView::kRowHeight * static_cast<double>(costs.size() + 1);
    setContentSize({kRowWidth, kHeaderHeight + tableHeight + kFormHeight});
    addHeader();
    resView_ = addRequirements(*this, costs, kHeaderHeight);
    totalTime_ = popup::addText(*this, "", kTotalTimeBox, H::Center);
    totalTime_->setName("totalTime");
    const auto redraw = &AircraftFactoryProduceOpen::showCount;
    slider_ = add<CountSlider>(kRowWidth - 2 * kSliderMargin, Callback<int>{this, redraw});
    slider_->setPosition({kSliderMargin, kProduceOpenSliderBottom});
    addButtons();

    // A change in resources or user data alters what can be paid for, so the slider's range is set
    // again. A building level or an activity only calls for new figures, and the player's count
    // stays.
    listen(ResourceManager::get(), ResourceManager::EVT_TYPE_RESOURCE_REFRESH, &AircraftFactoryProduceOpen::offerMost);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AircraftFactoryProduceOpen::offerMost);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::buildingLvl, redraw);
    DurationLabel::followActivity(this, redraw);
    // Gives the slider its first range, so it has to follow the creation of the slider, the label,
    // the table and the produce button.
    offerMost();

    if (production_.sid != kGuidedSid) return;
    guide::offer(guide::TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON, produceButton_);
    guide::report(guide::EVT_AIRCRAFT_PRODUCT_1_EXPLANDED);
}

void AircraftFactoryProduceOpen::addHeader() {
    const auto header = add<Layout>(Size{kRowWidth, kHeaderHeight});
    REL::toParent(H::Left, V::Top, header);
    const auto model = header->add<AircraftModel>(Camp::CAMP2, production_.sid);
    model->setPosition(kModelCentre);
    model->setScale(kProduceOpenModelScale);

    const AircraftRow& aircraft = production_.aircraft();
    const LabelRow& weapon = AircraftAttackType_temp.at(static_cast<int>(aircraft.attackType));
    // The three icons are placed at heights 126, 80 and 34. Each text box starts 20 lower, half
    // its own height, which centres it on its icon.
    Vec2 place = kFirstStatistic;
    for (const auto& [icon, value] : {std::pair{attributeIcon(kAttack), TextArgument::numberText(aircraft.attack)},
                                      {attributeIcon(kHitPoints), TextArgument::numberText(aircraft.hp)},
                                      {weapon.icon, Language::get(weapon.name)}}) {
        popup::addIcon(*header, IconManager::pathOf(icon), place, kStatisticIconSide);
        popup::addLine(*header, value, {place + Vec2{kStatisticIndent, -kStatisticSize.height / 2}, kStatisticSize},
                       CssStyles::default24);
        place.y -= kStatisticStep;
    }

    const auto info = header->add<Button>("", "infoButton_normal.png", "iconButton_general_down.png");
    info->setName("statistics");
    info->onClick(this, [this] { AircraftPopInfo::show(production_.sid); });
    REL::toParent(H::Right, V::Middle, info, kInfoMargin);
}

void AircraftFactoryProduceOpen::addButtons() {
    produceButton_ = add<Button>(Language::get(texts::buildings::kProduceNow), ButtonType::BigYellow);
    produceButton_->setName("produce");
    produceButton_->onClick(this, &AircraftFactoryProduceOpen::produce);
    // Without the purchase at once the produce button stands alone in the middle; otherwise the
    // two share the bottom edge.
    if (!production_.canBuyAtOnce())
        return REL::toParent(H::Center, V::Bottom, produceButton_, 0, kProduceOpenButtonInset.y);
    REL::toParent(H::Right, V::Bottom, produceButton_, kProduceOpenButtonInset.x, kProduceOpenButtonInset.y);

    const auto atOnce = add<Button>(Language::get(texts::buildings::kInstant), ButtonType::BigPurple);
    atOnce->setName("produceAtOnce");
    atOnce->onClick(this, [this] {
        MUIPop::panel(Language::get(texts::buildings::kProduceAll),
                      make<AircraftFactoryProduceOneClickProduct>(production_));
    });
    REL::toParent(H::Left, V::Bottom, atOnce, kProduceOpenButtonInset.x, kProduceOpenButtonInset.y);
}

void AircraftFactoryProduceOpen::offerMost() {
    const int most = production_.mostAffordable();
    // The range ends at the most and the count starts there as well. With nothing affordable both
    // are 0.
    slider_->setRange(most, most);
    // Hidden for a single aircraft, whose time the face of the row already shows, and when none
    // can be paid for.
    totalTime_->setVisible(most > 1);
    produceButton_->setEnabled(most > 0);
    produceButton_->setIsGray(most == 0);
    showCount();
}

void AircraftFactoryProduceOpen::showCount() {
    const int count = slider_->getCount();
    totalTime_->setString(Language::get(texts::buildings::kDefault22Duration,
                                        UnitConversion::handleTime4(count * production_.duration())));
    // At a count of 0 the table shows the costs of one aircraft, so the player can see what is
    // lacking.
    resView_->refresh(production_.costsOf(std::max(count, 1)));
}

void AircraftFactoryProduceOpen::produce() {
    guide::tapped(guide::TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON);
    const BuildingId buildingId = production_.site.info().id;
    // No order is sent unless the check passes. The check gets only the building's id, so it
    // cannot resume this call: the player has to tap again.
    if (!checkProduceQueue(buildingId)) return;

    // The form may have been folded away by the time of the reply.
    const auto finish = [form = Handle{this}, onOrdered = onOrdered_] {
        AudioManager::get().playEffect(SoundRes::SND_START_PRODUCE);
        onOrdered();
        // `onOrdered` comes first and may lead away from this page, so the handle is tested after
        // it, not before.
        if (form) form->offerMost();
    };
    // Unowned: the order is told after the form has gone too; the form is held by a handle.
    BuildingCommand::NomalRecruitCommand(production_.sid, buildingId, slider_->getCount(),
                                         production_.isRefit() ? RecruitType::Refit : RecruitType::Production,
                                         Callback<>::unowned(finish));
}

}  // namespace morvask
