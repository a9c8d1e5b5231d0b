#pragma once

#include "protocol/activities/dynamic_activity_list.h"
#include "protocol/alliance/alliance_membership.h"
#include "protocol/city/city_record.h"
#include "protocol/formation/formation_records.h"
#include "protocol/player/player_profile.h"
#include "protocol/props/props_info.h"
#include "protocol/social/contact_list.h"
#include "protocol/states/state_list.h"
#include "protocol/supply/supply_records.h"
#include "protocol/tasks/task_records.h"
#include "protocol/world/warning.h"

namespace morvask::protocol {

/// A player's whole state, as a login reply carries it. No part has a length prefix; times are the server's.
struct PlayerRecord {
    PlayerProfile profile;
    PropsInfo propsInfo;
    BattlesInfo battlesInfo;
    AllianceMembership alliance;
    CityRecord city;
    MainTasks task;
    DailyTasks dailyTask;
    DailyStateList dailyStates;
    PermanentStateList states;
    ContactList friends;
    ContactList blackList;
    DynamicActivityList dynamicActivities;
    /// Who holds the arena's first place.
    std::string arenaFirstName;
    SupplyLineRecord supplyLine;
    WarningList warnings;
    /// The checksum of the present announcements.
    std::int32_t announceCrc = 0;
    FormationBoxRecord formations;

    void fields(Wire& wire);
};

}  // namespace morvask::protocol
