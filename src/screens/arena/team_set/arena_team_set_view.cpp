/*
 * Fills the shared board with the squad held for the ladder and sends the board back when the
 * player saves. At the start it shows the squad that the arena manager already holds, or asks the
 * server for it. A save passes two checks, first for an empty board and then for one much weaker
 * than the held squad. Once saved, the ladder information is asked for again, and a player who had
 * none before is moved to the challenge tab. From entering to leaving, the pool of aircraft
 * follows the aircraft manager's refresh event.
 */
#include "screens/arena/team_set/arena_team_set_view.h"

#include "base/event_types.h"
#include "engine/scene/rel.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/arena/arena_requests.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "screens/arena/arena_texts.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/common/squad/army_form_set.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"

namespace morvask {
namespace {

using protocol::AircraftSlot;
using protocol::AircraftSlotList;

/// A new squad below this share of the saved one's power asks first.
constexpr double kWeakerShare = 0.8;
/// Low enough that the last position's name plate stays clear of the keys.
constexpr Vec2 kSaveButtonIndent{90, 36};
// Added to the save button's indent, so the second button sits 90 + 200 = 290 from the right edge.
constexpr double kButtonGap = 200;

// Both parts must be positive: a position that names an aircraft with a count of 0 is empty for
// the check and for the power alike.
bool isSet(const AircraftSlot& group) {
    return group.sid > 0 && group.count > 0;
}

void toastSquadError(ReturnCode state) {
    MUIPop::toast(ErrorCode::getErrInfo(state));
}

}  // namespace

ArenaTeamSetView::ArenaTeamSetView(Size size)
    : TeamSetView{size, {.showsRemoveMark = false, .powerForm = PowerForm::Whole}} {}

bool ArenaTeamSetView::hasLocSeted(const AircraftSlotList& squad) {
    return std::ranges::any_of(squad, isSet);
}

double ArenaTeamSetView::getTeamFight(const AircraftSlotList& squad) {
    double power = 0;
    for (const AircraftSlot& group : squad) {
        if (isSet(group)) power += PlayerInstance::get().getAircraftFight(group.sid, group.count);
    }
    return power;
}

void ArenaTeamSetView::init() {
    initEditor();
    const auto save = add<Button>(Language::get(texts::arena::kSave), ButtonType::LongYellow);
    save->setName("save");
    REL::toParent(H::Right, V::Bottom, save, kSaveButtonIndent.x, kSaveButtonIndent.y);
    save->onClick(this, &ArenaTeamSetView::onSaveTouched);

    const auto strongest = add<Button>(Language::get(texts::arena::kMaxPower), ButtonType::LongBlue);
    strongest->setName("maxPower");
    REL::toParent(H::Right, V::Bottom, strongest, kSaveButtonIndent.x + kButtonGap, kSaveButtonIndent.y);
    // The idle aircraft are read at the tap, so the proposal fits the pool of that moment.
    strongest->onClick(this, [this] {
        uiFormSet_->setTeam(
            PlayerInstance::get().getMaxFightTeam(AircraftManager::get().aircraftBox.getIdleAircrafts()));
    });

    // Without base information the player has no squad on the ladder yet.
    if (!ArenaInfoMgr::get().getBaseInfo()) return;
    if (const auto& team = ArenaInfoMgr::get().getTeam()) {
        uiFormSet_->setTeam(*team);
    } else {
        getTeamFromServer();
    }
}

void ArenaTeamSetView::onEnter() {
    // The event tells only of later changes, so the totals are filled once by hand.
    aircraftInfosUpdateHandler();
    listen(AircraftManager::get(), AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH,
           &ArenaTeamSetView::aircraftInfosUpdateHandler);
}

void ArenaTeamSetView::onExit() {
    AircraftManager::get().removeEventListener(AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH, this);
}

void ArenaTeamSetView::aircraftInfosUpdateHandler() {
    aircraftInfos_->setTotals(AircraftManager::get().aircraftBox.getIdleAircrafts());
}

void ArenaTeamSetView::getTeamFromServer() {
    exec(GetArenaTeamCommand{}, {this, [this](ReturnCode state) {
                                     if (state != ReturnCode::SUCCESS) return toastSquadError(state);
                                     // The answer brings just a code; the squad is read from the
                                     // manager, and the board stays as it is if none is held.
                                     if (const auto& team = ArenaInfoMgr::get().getTeam()) uiFormSet_->setTeam(*team);
                                 }});
}

void ArenaTeamSetView::onSaveTouched() {
    const AircraftSlotList squad = getTeam();
    if (!hasLocSeted(squad)) {
        MUIPop::message(Language::get(texts::arena::kEmptySquad));
        return;
    }
    const auto& saved = ArenaInfoMgr::get().getTeam();
    // Both sides use today's bonuses, so they compare fairly. Against a saved power of 1000, 799
    // asks and 800 saves at once. The question captures a copy of the squad, so what was judged is
    // what gets sent.
    if (saved && getTeamFight(squad) < kWeakerShare * getTeamFight(*saved)) {
        MUIPop::MUIImmediate(Language::get(texts::arena::kMuchWeaker), {this, [this, squad] { saveTeam(squad); }});
        return;
    }
    saveTeam(squad);
}

void ArenaTeamSetView::saveTeam(const AircraftSlotList& squad) {
    exec(SaveArenaTeamCommand{{squad}},
         {this, [](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) return toastSquadError(state);
              // Taken before the ladder information is asked for again, so it still tells a first
              // save from a later one.
              const bool wasOnLadder = ArenaInfoMgr::get().getBaseInfo().has_value();
              // Unowned: the switch matters only to a window still open, and the broadcast finds none otherwise.
              exec(GetArenaInfoCommand{}, GetArenaInfoCommand::Done::unowned([wasOnLadder](ReturnCode infoState) {
                       if (infoState != ReturnCode::SUCCESS) return toastSquadError(infoState);
                       if (!wasOnLadder)
                           CommonBroadcast::get().dispatchEvent(EVT_TYPE_SWITCH_VIEW, routes::Arena::kChallengeTab);
                   }));
              MUIPop::toast(Language::get(texts::arena::kSquadSaved));
          }});
}

}  // namespace morvask
