/*
 * Shows one march as a list row whose icon, text, bar and button follow its phase. The first phase
 * is worked out from the march's status and time; after that each event of the march manager names
 * the phase and brings a fresh copy of the march. Flying phases offer a paid speed-up and the
 * others a recall, both in the same place. The row removes itself when the march is back home.
 */
#include "screens/army/marches/army_task_item.h"

#include <cmath>

#include "base/markup_escape.h"
#include "base/unit_conversion.h"
#include "game/city/building_diamond_calculation.h"
#include "game/states/setting_states.h"
#include "game/world/world_map_mgr.h"
#include "rules/world/march_rules.h"
#include "screens/army/army_texts.h"
#include "screens/army/marches/army_info_view.h"
#include "screens/common/actions/army_command.h"
#include "screens/common/guide/army_guide.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/price_tag.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

using BuildingDiamondCalculation::GetSpeedFinishDiamond;
using Marches = ArmyTaskQueueManager;

constexpr double kFull = 100;
constexpr double kBarSeconds = 0.2;
constexpr const char* kPressedImage = "iconButton_general_down.png";

// isFlying picks the button: speed-up and its price when true, recall when false.
struct PhaseLook {
    const char* icon;
    const char* textKey;
    bool isFlying;
};
/// In the order of ArmyTaskItem::Phase.
constexpr std::array<PhaseLook, 5> kLooks{{{"armyAttackIcon.png", "uc204", true},
                                           {"armyAttackIcon.png", "uc204", false},
                                           {"armyQuarteringIcom.png", "uc205", false},
                                           {"armyQuarteringIcom.png", "uc430", false},
                                           {"armyBackIcon.png", "uc206", true}}};

/// The share, from 0 to 1, that has passed of something that takes `total` seconds.
double shareDone(double total, double remaining) {
    // Needed before the division: infinity over infinity is not a number, and clamp would not mend
    // it. Something endless never gets on, so its share is 0.
    if (std::isinf(total)) return 0;
    // With a total of 200 and 50 remaining the share is 0.75. Remaining time above the total gives
    // 0, and a total of 0 counts as done.
    return total > 0 ? std::clamp((total - remaining) / total, 0.0, 1.0) : 1;
}

}  // namespace

void ArmyTaskItem::init() {
    setListItemAttribute(Arrangement::Vertical, {CentreKind::Progress, CentreKind::Label},
                         {{"infoButton_normal.png", kPressedImage}, {"addSpeedButton_normal.png", kPressedImage}});
    popup::addIcon(*this, "iconFrame.png", leftHead->getPosition(), leftHead->getWidth());
    // Lifts the icon above the frame just added.
    leftHead->setLocalZOrder(1);
    // The name is data, and escaping keeps its characters from being read as markup.
    setTitle(XMLDecoder::escape(march_.targetName));
    barText_ = popup::addText(*this, "", backImg->getBoundingBox(), H::Center, CssStyles::onBar);
    initButtons();
    followMarch();

    const Phase phase = firstPhase();
    // Set directly, so a new row starts at its true place; only later events slide the bar.
    loadingBar->setPercentage(percentOf(phase));
    show(phase);
}

void ArmyTaskItem::initButtons() {
    button1->setName("marchInfo");
    button1->onClick(this, [this] { WindowManager::open<ArmyInfoView>(march_); });

    button2->setName("marchSpeedUp");
    button2->onClick(this, &ArmyTaskItem::speedUp);
    price_ = PriceTag::attachTo(*button2, V::Top);

    recallButton_ = add<Button>("", "back.png", kPressedImage);
    recallButton_->setName("marchRecall");
    // Both buttons share one spot, and show() keeps just one of them visible.
    recallButton_->setPosition(button2->getPosition());
    recallButton_->onClick(this, &ArmyTaskItem::askToRecall);
    if (march_.id == WorldMapMgr::ARMY_QUEUE_ITEM_ID)
        guide::offer(guide::TGR_ARMY_TASK_ITEM_1_BACK_BUTTON, recallButton_);
}

void ArmyTaskItem::followMarch() {
    // The copy is replaced first, because show() and moveBar() take their times from it.
    const auto follow = [this](const Marches::MarchEvent& event, Phase phase) {
        listen(Marches::get(), event.of(march_.id), [this, phase](const ArmyTaskQueueItem& march) {
            march_ = march;
            show(phase);
            moveBar(phase);
        });
    };
    follow(Marches::EVT_BATTLE_REMAIN_TIME, Phase::Outbound);
    follow(Marches::EVT_BATTLE_OVER, Phase::Arrived);
    follow(Marches::EVT_STATION_REMAIN_TIME, Phase::Collecting);
    follow(Marches::EVT_STATION_OVER, Phase::Full);
    follow(Marches::EVT_BACK_REMAIN_TIME, Phase::Returning);
    listen(Marches::get(), Marches::EVT_BACK_OVER_TIME.of(march_.id), [this] { removeFromParent(); });
}

// A march can be listed after its time has run out but before its status changes, so the time
// splits outbound into flying or arrived and stationed into collecting or full.
ArmyTaskItem::Phase ArmyTaskItem::firstPhase() const {
    const bool isOver = march_.remainingSec <= 0;
    switch (march_.status) {
        case MarchStatus::Outbound: return isOver ? Phase::Arrived : Phase::Outbound;
        case MarchStatus::Stationed: return isOver ? Phase::Full : Phase::Collecting;
        default: return Phase::Returning;
    }
}

void ArmyTaskItem::show(Phase phase) {
    const PhaseLook& look = kLooks[static_cast<int>(phase)];
    leftHead->loadTexture(look.icon);
    getLabel(2)->setString(Language::get(look.textKey));
    barText_->setString(barTextOf(phase));
    button2->setVisible(look.isFlying);
    recallButton_->setVisible(!look.isFlying);
    // Priced anew with each event, so it falls or rises with the time left.
    if (look.isFlying) price_->setPrice(GetSpeedFinishDiamond(march_.remainingSec));
}

// The two resting ends are full by definition. Collecting is measured against the station time,
// both flights against the moving cost: 200 seconds with 50 left gives 75.
double ArmyTaskItem::percentOf(Phase phase) const {
    if (phase == Phase::Arrived || phase == Phase::Full) return kFull;
    const double total = phase == Phase::Collecting ? stationTime(march_) : static_cast<double>(march_.movingCost);
    return kFull * shareDone(total, march_.remainingSec);
}

std::string ArmyTaskItem::barTextOf(Phase phase) const {
    using namespace UnitConversion;
    if (phase == Phase::Collecting || phase == Phase::Full) {
        const auto load = static_cast<double>(squadLoad(march_.armyExpeditionAircrafts));
        // The guide's own march carries no aircraft: "0/0" beside its phase would read as a fault.
        if (load <= 0) return {};
        // The amount is worked out from the bar's share and not stored: a load of 4000 at 25
        // percent shows 1000 of 4000.
        return Language::get(texts::army::kDefault18Fraction, unitTrans(load * percentOf(phase) / kFull),
                             unitTrans(load));
    }
    return Language::get(texts::army::kDefault18Value,
                         handleTime4(phase == Phase::Arrived ? 0 : std::max(0.0, march_.remainingSec)));
}

// Slides the bar to the phase's new value, jumping where a slide would mislead.
void ArmyTaskItem::moveBar(Phase phase) {
    const double from = loadingBar->getPercentage();
    const double to = percentOf(phase);
    // An earlier slide still running would go on writing its own values over the new ones.
    loadingBar->stopAllActions();
    // The exact comparison holds because a finished share is exactly 1, and 100 times 1 is 100.
    if (to == kFull) return loadingBar->setPercentage(kFull);
    // A full bar belongs to the phase before, and does not run backwards into this one.
    if (from == kFull && phase != Phase::Outbound) return loadingBar->setPercentage(0);
    // From 40 to 50, half of the slide gives 45.
    const auto slide = [this, from, to](double share) { loadingBar->setPercentage(std::lerp(from, to, share)); };
    loadingBar->runAction(act::progress(kBarSeconds, {this, slide}));
}

void ArmyTaskItem::speedUp() {
    // Asks the manager for the march as it is now, since it may have ended or landed since the
    // last event.
    const ArmyTaskQueueItem* march = Marches::get().find(march_.id);
    if (!march || march->status == MarchStatus::Stationed) return;
    // Fixed here, so the price in the question is the price sent with the command, however long
    // the player takes to answer.
    const std::int64_t price = GetSpeedFinishDiamond(march->remainingSec);
    askPrice(SetPayState::CLOSE_MARCH_SPEED, Language::get(texts::army::kSpendMakeSquadArrive, price),
             {this, [this, price] { Command::speedCollect(price, march_.id); }});
}

void ArmyTaskItem::askToRecall() {
    const ArmyTaskQueueItem* march = Marches::get().find(march_.id);
    if (!march) return;
    // A full squad loses nothing by leaving, so it goes home without a question.
    if (march->secondsUntilFull() <= 0) return recall();
    MUIPop::MUIImmediate(Language::get(texts::army::kSquadIsntFullyLoaded), {this, &ArmyTaskItem::recall});
    guide::report(guide::EVT_OPEN_ARMY_TASK_BACK_CONFIRM_TIP);
}

void ArmyTaskItem::recall() {
    // While the guide runs, the confirmation is only reported to it and no command is sent.
    if (guide::isRunning()) {
        guide::report(guide::EVT_CONFIRM_ARMY_TASK_BACK_CONFIRM_TIP);
    } else {
        Command::withDrawArmy(march_.id);
    }
}

}  // namespace morvask
