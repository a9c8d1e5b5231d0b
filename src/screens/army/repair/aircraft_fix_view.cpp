/*
 * Lists the damaged aircraft by kind and turns taps into repair commands, sent at once for money
 * and after a price question for diamonds. Counts and prices all come from the manager's repair
 * list, read through damaged(). Nothing is redrawn by the tap handlers themselves: refresh runs at
 * the end of init and on three manager events, and rebuilds every row and both repair-all prices.
 */
#include "screens/army/repair/aircraft_fix_view.h"

#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/aircraft/aircraft_utils.h"
#include "game/states/setting_states.h"
#include "game/world/army_task_queue_manager.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/aircraft/repair_prices.h"
#include "screens/army/army_texts.h"
#include "screens/army/repair/fix_button.h"
#include "screens/common/actions/army_command.h"
#include "screens/common/list_items.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

constexpr double kFixMargin = 12;
constexpr double kGap = 12;
constexpr double kFixRowGap = 8;
constexpr double kHeadHeight = 84;
constexpr Size kTipSize{270, kHeadHeight};
constexpr double kFootHeight = 84;
constexpr Rect kFootText{28, 6, 560, 64};
constexpr double kRowButtonIndent = 15;

// Asked for again at each use rather than stored, so a price worked out at a tap follows the list
// as it is then.
const protocol::RepairAircrafts& damaged() {
    return AircraftManager::get().aircraftBox.getRepair();
}

// The price is computed at the tap, not taken from the button, and serves only the question. The
// command carries no price; its true selects diamonds, where the money buttons pass false.
void repairAllWithDiamonds() {
    // Unowned: it captures nothing.
    const auto repair = Callback<>::unowned([] { Command::repairAllAircraft(true); });
    const std::int64_t price = repairAllAirGems(damaged());
    // There is no price to ask for; the player is told that nothing needs repair.
    if (price == 0) return repair();
    askPrice(SetPayState::CLOSE_DIAMOND_REPAIR, Language::get(texts::army::kSpendRepairAllAircraft, price), repair);
}

/// The question outlives the row, which any change of the repair list replaces.
void repairWithDiamonds(int sid) {
    // Unowned: only the kind is captured.
    askPrice(SetPayState::CLOSE_DIAMOND_REPAIR,
             Language::get(texts::army::kSpendRepairTheseAircraft, repairSingleAirGems(damaged(), sid)),
             Callback<>::unowned([sid] { Command::repairSingleAircraft(sid, true); }));
}

/// One aircraft kind waiting for repair.
class AircraftFixItem : public ListItem4 {
public:
    // The count fills only the caption, and both prices are worked out from the repair list by
    // sid. The handlers capture sid alone, so a tap repairs the kind whatever number the row
    // shows.
    AircraftFixItem(int sid, std::int64_t num) {
        const AircraftRow& aircraft = Aircraft_temp.at(sid);
        setName(fmt::format("damaged{}", sid));
        setListItemAttribute(Arrangement::Horizontal, {CentreKind::Label}, {});
        leftHead->showInPlace(IconManager::pathOf(aircraft.icon));
        setTitle(AircraftUtils::getRichName(&aircraft));
        getLabel(1)->setString(Language::get(texts::army::kDamaged, num));

        const auto money = add<FixButton>(FixButton::Currency::Money, FixButton::Scope::Single);
        REL::toParent(H::Right, V::Middle, money, kRowButtonIndent);
        money->setPrice(repairSingleAirMoney(damaged(), sid));
        money->onClick(this, [sid] { Command::repairSingleAircraft(sid, false); });

        const auto diamonds = add<FixButton>(FixButton::Currency::Diamond, FixButton::Scope::Single);
        // The offset is taken from the right edge of the money button, so that button's width plus
        // 12 leaves a gap of 12 between the two. The money button therefore has to be placed
        // first.
        REL::toOther(H::Right, V::Middle, diamonds, money, money->getWidth() + kGap);
        diamonds->setPrice(repairSingleAirGems(damaged(), sid));
        diamonds->onClick(this, [sid] { repairWithDiamonds(sid); });
    }
};

}  // namespace

void AircraftFixView::init() {
    initHead();
    list_ = add<ListView>();
    list_->setItemsMargin(kFixRowGap);
    // The list lies between head and foot, with 84 + 12 = 96 kept free at the top and again at the
    // bottom.
    REL::relParent(list_, kFixMargin, kFixMargin, kHeadHeight + kGap, kFootHeight + kGap);
    initFoot();

    // All three events lead to the same full redraw, so their order does not matter and a repeated
    // one only builds the same rows again. The list and both repair-all buttons must exist by now,
    // as refresh uses them unchecked.
    listen(AircraftManager::get(), AircraftManager::EVT_TYPE_REPAIR_ARMY, &AircraftFixView::refresh);
    listen(AircraftManager::get(), AircraftManager::EVT_TYPE_RESET, &AircraftFixView::refresh);
    listen(ArmyTaskQueueManager::get(), ArmyTaskQueueManager::EVT_TYPE_RESET, &AircraftFixView::refresh);
    refresh();
}

void AircraftFixView::initHead() {
    const auto tip = popup::addText(*this, Language::get(texts::army::kRepairDiamondsGold), {{}, kTipSize});
    REL::toParent(H::Left, V::Top, tip, 2 * kFixMargin);

    moneyFixAllButton_ = add<FixButton>(FixButton::Currency::Money, FixButton::Scope::All);
    REL::toParent(H::Right, V::Top, moneyFixAllButton_, kFixMargin);
    moneyFixAllButton_->onClick(this, [] { Command::repairAllAircraft(false); });

    diamondFixAllButton_ = add<FixButton>(FixButton::Currency::Diamond, FixButton::Scope::All);
    REL::toOther(H::Right, V::Top, diamondFixAllButton_, moneyFixAllButton_, moneyFixAllButton_->getWidth() + kGap);
    diamondFixAllButton_->onClick(this, [] { repairAllWithDiamonds(); });
}

void AircraftFixView::initFoot() {
    const auto band = add<ImageView>("fixViewBottomBorder.png");
    REL::toParent(H::Center, V::Bottom, band, 0, kFixMargin);
    popup::addText(*band, Language::get(texts::army::kDamagedAircraftWaitHere), kFootText, H::Center);
}

// The old rows go first, or each event would add a second set. With nothing damaged the list stays
// empty and only the two repair-all prices are written.
void AircraftFixView::refresh() {
    list_->removeAllItems();
    for (const auto& [sid, num] : damaged().numBySid) {
        // An entry may have a count of 0 and then gets no row: with {3: 2, 5: 0} only kind 3 is
        // listed.
        if (num > 0) list_->add<AircraftFixItem>(sid, num);
    }
    moneyFixAllButton_->setPrice(repairAllAirMoney(damaged()));
    diamondFixAllButton_->setPrice(repairAllAirGems(damaged()));
}

}  // namespace morvask
