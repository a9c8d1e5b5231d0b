/*
 * Brings the game's data side up in one pass: rule tables first, then the model singletons, then
 * the handlers of server pushes. load() is the only way in, and it uses the stack of models itself
 * as the mark of having run. makeModels() fills that stack in a fixed order and ends with the push
 * dispatcher, which it hands to registerPushes(). From then on a push can reach its models through
 * their singletons.
 */
#include "game/data_requires.h"

#include "game/accessory/accessory_requests.h"
#include "game/accessory/accessory_system_manager.h"
#include "game/activities/activity_manager.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/aircraft/aircraft_requests.h"
#include "game/alliance/alliance_manager.h"
#include "game/alliance/alliance_requests.h"
#include "game/announce/announce_manager.h"
#include "game/arena/arena_info_mgr.h"
#include "game/arena/arena_requests.h"
#include "game/battle/adapter_local.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/campaign/campaign_requests.h"
#include "game/chat/chat_manager.h"
#include "game/chat/chat_requests.h"
#include "game/city/city_info_mgr.h"
#include "game/city/resource_manager.h"
#include "game/connection/return_to_login.h"
#include "game/formation/formation_manager.h"
#include "game/honour/honor_manager.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/player/player_instance.h"
#include "game/player/player_pushes.h"
#include "game/player/user_info_mgr.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/rank/rank_manager.h"
#include "game/research/technologies_info_mgr.h"
#include "game/sdk/aggregator_delegate.h"
#include "game/social/social_manager.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "game/store/goods_manager.h"
#include "game/store/iap_mgr.h"
#include "game/store/new_package_manager.h"
#include "game/store/store_entry.h"
#include "game/strengthening/aircraft_streng_manager.h"
#include "game/strengthening/transport_line_manager.h"
#include "game/supply/supply_line_manager.h"
#include "game/tasks/task_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/warn_queue_manager.h"
#include "game/world/world_map_mgr.h"
#include "game/world/world_requests.h"
#include "net/s2c_data_update.h"
#include "rules/table.h"
#include "services/words_filters.h"

namespace morvask {
namespace {

// Gathers the push registrations of the separate game areas. A new area with pushes of its own
// needs its call here, since makeModels() hands the dispatcher to no other function.
void registerPushes(S2CDataUpdate& pushes) {
    registerConnectionPushes(pushes);
    registerPlayerPushes(pushes);
    registerWorldPushes(pushes);
    registerMailPushes(pushes);
    registerActivityPushes(pushes);
    registerStorePushes(pushes);
    registerAircraftPushes(pushes);
    registerAccessoryPushes(pushes);
    registerCampaignPushes(pushes);
    registerArenaPushes(pushes);
    registerAlliancePushes(pushes);
    registerChatPushes(pushes);
}

}  // namespace

void DataRequires::load() {
    // isLoaded() turns true with the first model made, not with the last. A failure while the
    // tables are read therefore leaves it false, and a later load() starts from the beginning.
    if (isLoaded()) return;
    // The tables come before the models so that a model may look up rows from the moment it is
    // made.
    loadAllTables();
    // The word list is read only for stores that ask for it; other builds skip its cost.
    if (storeDemandsWordFilter()) WordsFilters::get().loadSensitiveWords();
    makeModels();
}

// The order matters: a model that uses another while being made must stand below it. UserInfo
// comes first because other models keep their values in its records; HonorManager, for instance,
// reads and writes the city held there.
void DataRequires::makeModels() {
    models_.make<UserInfo>();
    models_.make<SetStates>();
    models_.make<DailyStates>();
    models_.make<PlayerInstance>();
    models_.make<UserInfoMgr>();
    models_.make<PropsInfoMgr>();
    models_.make<HonorManager>();
    models_.make<CityInfoMgr>();
    models_.make<BuildingsInfoMgr>();
    models_.make<BuffQueueInfoMgr>();
    models_.make<TechnologiesInfoMgr>();
    models_.make<AircraftProduceQueueMgr>();
    models_.make<ResourceManager>();
    models_.make<AircraftManager>();
    models_.make<AircraftStrengManager>();
    models_.make<AccessorySystemManager>();
    models_.make<FormationManager>();
    models_.make<BattlesInfoMgr>();
    models_.make<SupplyLineManager>();
    models_.make<TransportLineManager>();
    models_.make<ArenaInfoMgr>();
    models_.make<WorldMapMgr>();
    models_.make<ArmyTaskQueueManager>();
    models_.make<WarnQueueManager>();
    models_.make<MailManager>();
    models_.make<ActivityManager>();
    models_.make<AnnounceManager>();
    models_.make<GoodsManager>();
    models_.make<NewPackageManager>();
    // Unlike its neighbours, this one gets the stack itself and does its own adding, at this place
    // in the order.
    makeIAPMgr(models_);
    models_.make<StoreEntry>();
    models_.make<Adapter_local>();
    models_.make<AllianceManager>();
    models_.make<ChatManager>();
    models_.make<SocialManager>();
    models_.make<RankManager>();
    models_.make<TaskManager>();
    // Made last and registered at once, so each model above already exists when the first push
    // handler is attached.
    registerPushes(models_.make<S2CDataUpdate>());
}

}  // namespace morvask
