/*
 * Lets the player fill a squad board for one purpose and, unless that is defence, send the squad
 * through dispatchSquad. The purpose's tag decides the buttons, the starting squad and which
 * aircraft are on offer. Buttons and model events put squads on the board with setTeam, and
 * getTeam reads the board back when it is needed. updateAllState replaces whatever the player has
 * arranged, while updateTotals leaves the board alone. The march facts and the stay button exist
 * only for a march, so code that reaches them must first know that it has one.
 */
#include "screens/army/squad/army_team_set_view.h"

#include "engine/scene/rel.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/formation/formation_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/states/set_states.h"
#include "game/strengthening/transport_line_manager.h"
#include "game/supply/supply_line_manager.h"
#include "screens/army/army_texts.h"
#include "screens/army/formations/formation_pop_window.h"
#include "screens/army/squad/army_dispatch.h"
#include "screens/army/squad/march_facts.h"
#include "screens/common/guide/army_guide.h"
#include "screens/common/squad/army_form_set.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"

namespace morvask {
namespace {

using protocol::AircraftSlotList;

constexpr double kTeamPanelMargin = 12;

constexpr double kTeamButtonHeight = 46;
constexpr double kFormationsButtonHeight = 136;
constexpr Vec2 kStayButtonPlace{72, 60};
constexpr double kStayButtonScale = 1.1;

/// The buttons along the bottom edge, by their centres. A march needs room for a fourth.
struct ButtonRow {
    double left, middle, right;
    // One look for the buttons that fill the board, another for the one that sends it.
    ButtonType plain, sending;
};
constexpr ButtonRow kWideRow{118, 320, 522, ButtonType::LongBlue, ButtonType::LongGreen};
// Centres are 376 - 218 = 158 apart here, against 202 in the wide row. Starting at 218 leaves the
// left end free for the stay button at 72.
constexpr ButtonRow kMarchRow{218, 376, 534, ButtonType::Blue, ButtonType::Green};

// A march has no stored squad. Its nullopt is what makes initialSquad fall back on the strongest
// one.
std::optional<AircraftSlotList> rememberedSquad(ArmyTag tag) {
    switch (tag) {
        case ArmyTag::Defence: return AircraftManager::get().aircraftBox.getDefend();
        case ArmyTag::Battle: return BattlesInfoMgr::get().getTeam();
        case ArmyTag::TransportLine: return TransportLineManager::get().getSelCampaign();
        case ArmyTag::SupplyLine: return SupplyLineManager::get().getSelCampaign();
        default: return std::nullopt;
    }
}

}  // namespace

// The editor comes first, as the march facts are placed by the height of uiTotals_. updateAllState
// comes last, because for a march it writes to the facts panel and the stay button without
// checking that they exist.
void ArmyTeamSetView::init() {
    initEditor();
    initMarchFacts();
    info_.tag == ArmyTag::Defence ? initDefenceButtons() : initSendingButtons();
    followModels();
    updateAllState();
}

void ArmyTeamSetView::onEnter() {
    guide::report(guide::EVT_ENTER_ARMY_TEAM_SET_VIEW, getTeam());
}

void ArmyTeamSetView::initMarchFacts() {
    if (info_.tag == ArmyTag::March) {
        uiMarchFacts_ = add<MarchFacts>(info_.target.cell());
        REL::toParent(H::Right, V::Top, uiMarchFacts_, kTeamPanelMargin, uiTotals_->getHeight() + kTeamPanelMargin / 2);
    }
}

void ArmyTeamSetView::initDefenceButtons() {
    addMaxFightButton(kWideRow.plain, kWideRow.left);
    addButton("uiBackButton", "uc316", ButtonType::LongRed, kWideRow.right)->onClick(this, [this] {
        uiFormSet_->setTeam({});
    });
}

void ArmyTeamSetView::initSendingButtons() {
    const ButtonRow& row = info_.tag == ArmyTag::March ? kMarchRow : kWideRow;
    if (info_.tag == ArmyTag::March) initStayButton();
    addButton("uiDefaultFormation", "uc944", row.plain, row.left)->onClick(this, &ArmyTeamSetView::useDefaultFormation);
    addMaxFightButton(row.plain, row.middle);

    const auto send = addButton("uiFightButton", "ug321", row.sending, row.right);
    send->onClick(this, &ArmyTeamSetView::uiFightButtonTouchHandler);
    guide::offer(guide::TGR_ARMY_SET_FIGHT_BUTTON, send);

    const auto formations = add<Button>("", "infoButton_normal.png", "iconButton_general_down.png");
    formations->setName("btnInfo");
    formations->setPosition({row.left, kFormationsButtonHeight});
    formations->onClick(this, [this] { FormationPopWindow::show(getTeam()); });
}

void ArmyTeamSetView::initStayButton() {
    uiPlayerOrNpc_ = add<Button>();
    uiPlayerOrNpc_->setName("uiPlayerOrNpc");
    uiPlayerOrNpc_->setPosition(kStayButtonPlace);
    uiPlayerOrNpc_->setScale(kStayButtonScale);
    uiPlayerOrNpc_->onClick(this, [this] {
        // The flag is flipped before the toast is chosen, so the message tells of the new choice.
        setIsAttackOnly(!isAttackOnly_);
        MUIPop::toast(
            Language::get(isAttackOnly_ ? texts::army::kSquadFlyHomeAfter : texts::army::kSquadStayGatherAfter));
    });
    // Against a player there is no choice: the button is locked, and updateAllState sets the flag
    // to fly home.
    uiPlayerOrNpc_->setEnabled(!info_.target.isPlayer());
}

Handle<Button> ArmyTeamSetView::addButton(const char* name, const char* textKey, ButtonType type, double centreX) {
    const auto button = add<Button>(Language::get(textKey), type);
    button->setName(name);
    button->setPosition({centreX, kTeamButtonHeight});
    return button;
}

void ArmyTeamSetView::addMaxFightButton(ButtonType type, double centreX) {
    const auto button = addButton("uiMaxFightButton", "ug320", type, centreX);
    button->onClick(this, [this] {
        // The squad is worked out at the tap from the current totals, and it is on the board
        // before the guide hears of the tap.
        uiFormSet_->setTeam(strongestSquad());
        guide::tapped(guide::TGR_ARMY_SET_MAX_FIGHT_BUTTON);
    });
    guide::offer(guide::TGR_ARMY_SET_MAX_FIGHT_BUTTON, button);
}

// An aircraft refresh changes only the totals and keeps the squad being arranged. The defence and
// user-info events start the board over.
void ArmyTeamSetView::followModels() {
    listen(AircraftManager::get(), AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH, &ArmyTeamSetView::updateTotals);
    listen(AircraftManager::get(), AircraftManager::EVT_TYPE_DEFENCE_ARMY, &ArmyTeamSetView::updateAllState);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &ArmyTeamSetView::updateAllState);
    listen(FormationManager::get().formationBox, FormationBox::EVT_USE_FORMATION_REFRESH,
           [this](const std::optional<AircraftSlotList>& squad) {
               // An event without a squad empties the board instead of leaving the old squad on
               // it.
               uiFormSet_->setTeam(squad.value_or(AircraftSlotList{}));
           });
}

void ArmyTeamSetView::updateAllState() {
    updateTotals();
    if (info_.tag == ArmyTag::March) {
        uiMarchFacts_->updateMarchTime();
        // A player target gives true whatever the setting says; for other targets the stored
        // setting decides. Either way this overwrites a choice made with the stay button.
        setIsAttackOnly(info_.target.isPlayer() ||
                        SetStates::get().setCommonState.getClosedValue(SetCommonState::CLOSE_ATTACK_MINE));
    }
    // Must follow updateTotals, because the strongest squad is picked from those totals.
    uiFormSet_->setTeam(initialSquad());
}

void ArmyTeamSetView::updateTotals() {
    const AircraftBox& box = AircraftManager::get().aircraftBox;
    // A defence may count aircraft that are not idle; a squad to be sent draws on the idle ones
    // alone.
    aircraftInfos_->setTotals(info_.tag == ArmyTag::Defence ? box.getAllAircrafts() : box.getIdleAircrafts());
}

void ArmyTeamSetView::updateCurFight() {
    TeamSetView::updateCurFight();
    // The handle is empty for every purpose but a march, and for a march until initMarchFacts has
    // run.
    if (uiMarchFacts_) uiMarchFacts_->updateLoad(getTeam());
}

// A remembered squad that is empty still counts as remembered, so an emptied defence stays empty
// and is not filled with the strongest squad.
AircraftSlotList ArmyTeamSetView::initialSquad() const {
    const auto remembered = rememberedSquad(info_.tag);
    return remembered ? *remembered : strongestSquad();
}

AircraftSlotList ArmyTeamSetView::strongestSquad() const {
    return PlayerInstance::get().getMaxFightTeam(aircraftInfos_->getTotals());
}

void ArmyTeamSetView::useDefaultFormation() {
    FormationBox& box = FormationManager::get().formationBox;
    if (!checkFormation(box.getDefaultFormationId())) return;
    // The board is not set here. The squad arrives through EVT_USE_FORMATION_REFRESH, which
    // followModels listens for.
    box.useFormation(box.getDefaultFormationId());
    MUIPop::toast(Language::get(texts::army::kDefaultFormationLoaded));
}

// For a march only, since the button whose picture it changes is not made for other purposes.
void ArmyTeamSetView::setIsAttackOnly(bool isAttackOnly) {
    isAttackOnly_ = isAttackOnly;
    uiPlayerOrNpc_->setTextures(isAttackOnly ? "armyAttackIcon.png" : "armyQuarteringIcom.png");
}

void ArmyTeamSetView::uiFightButtonTouchHandler() {
    guide::tapped(guide::TGR_ARMY_SET_FIGHT_BUTTON);
    // The window's closing callback travels as onMarched, which only a march uses. A sortie that
    // is refused leaves the window open with its squad in place.
    dispatchSquad({info_, getTeam(), isAttackOnly_, closeWindow_});
}

}  // namespace morvask
