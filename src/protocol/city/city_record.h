/*
 * Gathers the city's position, standing, holdings, buildings, queues and marches, which one fields
 * call reads or writes as a whole. The wire order is that of the calls in fields, not of the
 * members, so a new member is not sent until it is added there too.
 */
#pragma once

#include "protocol/accessory/accessory_records.h"
#include "protocol/aircraft/aircraft_records.h"
#include "protocol/buffs/buff_queue_info.h"
#include "protocol/buildings/buildings_info.h"
#include "protocol/campaign/campaign_records.h"
#include "protocol/city/resource_state.h"
#include "protocol/production/aircraft_produce_queue.h"
#include "protocol/research/technologies_info.h"
#include "protocol/strengthening/strengthening_records.h"
#include "protocol/world/march.h"

namespace morvask::protocol {

/// The city's part of the player record.
struct CityRecord {
    int worldPositionX = 0;
    int worldPositionY = 0;
    /// The highest level of computer opponent that the player has attacked.
    int npcMaxLvl = 0;
    std::int64_t fighting = 0;
    std::int64_t achieve = 0;
    std::int64_t arenaIntegral = 0;
    int militaryRank = 0;
    int seniorDLevel = 0;
    int honor = 0;
    int revenge = 0;
    /// The city's look.
    int showType = 0;
    // Growth is credited only up to its resourceTime, so the amounts lag behind the present.
    ResourceState resources;
    BuildingsInfo buildingsInfo;
    BuffQueueInfo buffQueue;
    // Also arrives alone, in ChapterBuffPush.
    ChapterBuffsInfo chapterBuffs;
    // A skill missing from the list has level 0.
    LevelList skills;
    TechnologiesInfo technologiesInfo;
    AircraftProduceQueue aircraftProduceQueue;
    AircraftBoxRecord aircraftBox;
    MarchList armyTask;
    AircraftStrengBoxRecord strengthening;
    AccessorySystemRecord accessories;

    void fields(Wire& wire);
};

}  // namespace morvask::protocol
