/*
 * Turns a tap on the map into a single pop-up: the touched cell gets a blinking marker, and when
 * the blink ends either the cell's details or a question about moving the city opens.
 * isProcessing_ is set when a tap is accepted and cleared by finishTap, so taps in between are
 * ignored. Each way out of a pop-up therefore has to reach finishTap, or the grid stops answering.
 */
#include "screens/world/map/map_grid_logic_handler.h"

#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/world_map_mgr.h"
#include "game/world/world_requests.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/texts/world_texts.h"
#include "screens/world/home_page_world_cell_info.h"
#include "screens/world/map/map_geometry.h"
#include "screens/world/world_places.h"
#include "screens/world/world_texts.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/popups/mui_alter.h"
#include "ui/res/sound_res.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

constexpr double kGridBlinkSeconds = 0.4;
constexpr int kBlinks = 2;

}  // namespace

void MapGridLogicHandler::init() {
    uiNodeTouchEff_ = add<Sprite>("worldSelectedPoint.png");
    uiNodeTouchEff_->setVisible(false);
}

// A tap whose marker still blinks is dropped, or its pop-up would open on the return to the map.
void MapGridLogicHandler::onExit() {
    // Without a running blink there is either no tap or one whose pop-up has opened already. In
    // that case the flag is left to the pop-up's own callback.
    if (!uiNodeTouchEff_->hasActions()) return;
    uiNodeTouchEff_->stopAllActions();
    uiNodeTouchEff_->setVisible(false);
    finishTap();
}

void MapGridLogicHandler::touchEnded(const Touch& touch) {
    const MapCell cell = mapGeometry::coordinateDevice2Map(convertToNodeSpace(touch.location));
    if (world::isTap(touch) && cell.isInWorld()) handleTouchEvent(cell);
}

void MapGridLogicHandler::handleTouchEvent(MapCell cell) {
    // Sets the flag and reads its old value in one step, so a second tap during the blink or the
    // pop-up goes no further.
    if (std::exchange(isProcessing_, true)) return;
    AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON);
    uiNodeTouchEff_->setPosition(mapGeometry::coordinateMap2Device(cell));
    uiNodeTouchEff_->setVisible(true);
    const Callback<> open{this, [this, cell] { openCell(cell); }};
    uiNodeTouchEff_->runAction(act::blink(kGridBlinkSeconds, kBlinks).then(act::hide()).then(open));
    awaitActionsOf(uiNodeTouchEff_);
}

void MapGridLogicHandler::openCell(MapCell cell) {
    const protocol::NodeInfo* node = WorldMapMgr::get().getNodeData(cell);
    if (!node) return moveCity(cell);
    HomePageWorldCellInfo::show(*node, {this, &MapGridLogicHandler::finishTap});
}

void MapGridLogicHandler::moveCity(MapCell cell) {
    const auto fly = [this, cell](bool isCostDiamond) {
        return Callback<>{this, [cell, isCostDiamond] { exec(WorldMapFlyCommand{cell, isCostDiamond}); }};
    };
    // At a cost of 500 and 420 diamonds this is 80, the figure the last question shows; zero or
    // less means that the move can be paid for.
    const std::int64_t missing = GameCfg::COST_FLY_COMMAND - PlayerInstance::get().getDiamond();

    // The order is a priority: marches that are out rule out a move, and a relocation item is
    // offered before diamonds are.
    if (ArmyTaskQueueManager::get().selfIsQueue()) {
        MUIAlter::show(
            {.info = Language::get(texts::world::kMarchesOut), .callback = {this, &MapGridLogicHandler::finishTap}});
    } else if (PropsInfoMgr::get().getPlayerPropByID(propSid::kRelocation) > 0) {
        ask(Language::get(texts::world::kUseRelocationOrderRelocate, cell.x, cell.y), fly(false));
    } else if (missing <= 0) {
        ask(Language::get(texts::world::kSpendRelocateBase, cell.x, cell.y), fly(true));
    } else {
        ask(Language::get(texts::world::kRelocatingTakesRelocationOrder, missing),
            {this, [] { MUIPop::MUIToReCharge(); }});
    }
}

void MapGridLogicHandler::ask(const std::string& question, Callback<> confirm) {
    const auto answered = [this, confirm](AlterFlag flag) {
        // Runs for either answer, and before confirm, so the grid is free again whatever the
        // confirmed action does.
        finishTap();
        if (flag == FLAG_OK) confirm();
    };
    MUIAlter::show({.info = question, .flag = AlterButtons::CancelAndConfirm, .callback = {this, answered}});
}

}  // namespace morvask
