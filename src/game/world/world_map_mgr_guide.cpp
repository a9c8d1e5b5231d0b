/*
 * Stages the beginners' guide's resource point and march in the client's own records. The point is
 * written straight into the map cache, next to the city. The march is a single item under
 * ARMY_QUEUE_ITEM_ID that the steps rewrite: outbound, then by timer stationed, then returning,
 * and finally removed. Its position comes from guideNode_, so the point has to be made before the
 * march.
 */
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/world_map_mgr.h"
#include "game/world/world_texts.h"
#include "services/language.h"

namespace morvask {
namespace {

using Marches = ArmyTaskQueueManager;

constexpr int kGuideNodeLevel = 2;
/// Each way of the guide's march.
constexpr Seconds kGuideFlightSeconds = 2;

Seconds now() {
    return static_cast<Seconds>(TimeUtils::getSyncSeconds());
}

/// One step towards the middle at the far edges of the map.
int besideCity(int coordinate, int cells) {
    // On a map 10 cells wide, 4 gives 5, while 9 gives 8 because 10 would lie outside.
    return coordinate + 1 >= cells ? coordinate - 1 : coordinate + 1;
}

}  // namespace

void WorldMapMgr::generateGuidNode() {
    const auto [x, y] = PlayerInstance::get().getWorldPosition();
    const MapCell cell{besideCity(x, GRID_COL_NUM), besideCity(y, GRID_ROW_NUM)};
    guideNode_ = cell;
    // Goes round setNodeData, which would set the point aside like a server answer while the guide
    // runs.
    storeNodeData(cell, protocol::NodeInfo{.lvl = kGuideNodeLevel,
                                           .x = cell.x,
                                           .y = cell.y,
                                           .content = protocol::NodeInfoResLoc{MapNodeResLocType::RES_STEEL}});
}

void WorldMapMgr::destoryGuideNode() {
    if (!guideNode_) return;
    // Both fields are cleared before the views hear of the change; when nothing was set aside, the
    // cell becomes empty.
    storeNodeData(*std::exchange(guideNode_, std::nullopt), std::exchange(guideNodeOriginalInfo_, std::nullopt));
}

void WorldMapMgr::addGuideArmayTask() {
    ArmyTaskQueueItem march;
    march.id = ARMY_QUEUE_ITEM_ID;
    march.status = MarchStatus::Outbound;
    // With the synchronised clock at 1000 the flight ends at 1002, which agrees with the 2 seconds
    // left and with the timer below.
    march.endTimeSec = now() + kGuideFlightSeconds;
    march.movingCost = kGuideFlightSeconds;
    march.remainingSec = kGuideFlightSeconds;
    march.sourceId = UserInfo::get().id;
    march.targetName = Language::get(texts::world::kGuideResLoc);
    if (guideNode_) std::tie(march.posX, march.posY) = std::pair{guideNode_->x, guideNode_->y};
    Marches::get().addItem2(march);
    guideCollectionDelay_.timeOut({this, &WorldMapMgr::addGuideCollectionTask}, kGuideFlightSeconds);
}

void WorldMapMgr::addGuideCollectionTask() {
    Marches& marches = Marches::get();
    if (!marches.find(ARMY_QUEUE_ITEM_ID)) {
        ArmyTaskQueueItem made;
        made.id = ARMY_QUEUE_ITEM_ID;
        made.sourceId = UserInfo::get().id;
        made.targetName = Language::get(texts::world::kGuideResLoc);
        if (guideNode_) std::tie(made.posX, made.posY) = std::pair{guideNode_->x, guideNode_->y};
        marches.addItem2(made);
    }
    // Looked up again, because the march may only just have been made; the changes go to a copy
    // until putItem.
    ArmyTaskQueueItem march = *marches.find(ARMY_QUEUE_ITEM_ID);
    march.status = MarchStatus::Stationed;
    march.endTimeSec = now();
    march.movingCost = 0;
    march.remainingSec = 0;
    marches.putItem(march);
    marches.dispatchEvent(Marches::EVT_BATTLE_OVER.of(march.id), march);
    marches.dispatchEvent(Marches::EVT_BATTLE_OVER, march);
    marches.dispatchEvent(Marches::EVT_HOMEPAGE_RIGHT_BAR);
    marches.dispatchEvent(Marches::EVT_STATION_REMAIN_TIME.of(march.id), march);
}

void WorldMapMgr::addGuideBackTask() {
    Marches& marches = Marches::get();
    const ArmyTaskQueueItem* held = marches.find(ARMY_QUEUE_ITEM_ID);
    if (!held) return;
    ArmyTaskQueueItem march = *held;
    march.status = MarchStatus::Returning;
    march.endTimeSec = now() + kGuideFlightSeconds;
    march.movingCost = kGuideFlightSeconds;
    march.remainingSec = kGuideFlightSeconds;
    marches.putItem(march);
    marches.dispatchEvent(Marches::EVT_BATTLE_OVER, march);
    marches.dispatchEvent(Marches::EVT_START_BACK_REFRESH, march);
    marches.dispatchEvent(Marches::EVT_BACK_REMAIN_TIME.of(march.id), march);
}

void WorldMapMgr::removeGuideArmyTask() {
    // Stopped first: a pending addGuideCollectionTask would find no march and make a new one after
    // the removal.
    guideCollectionDelay_.stop();
    Marches::get().removeItem(ARMY_QUEUE_ITEM_ID);
}

}  // namespace morvask
