#pragma once

#include "devserver/activities/schedule.h"
#include "protocol/states/state_list.h"
#include "rules/resources/resource.h"

namespace morvask::devserver {

/// What a player has done in one round. The subject is a resource, an aircraft kind or a shop's goods; it is 0 in an
/// activity that counts one thing.
struct Tally {
    int sid = 0;
    Id roundId = 0;
    /// Counted from 1970; only the daily recharge starts again each day.
    std::int64_t day = 0;
    protocol::StateList<int> counts;
    /// A mask of tiers for each subject.
    protocol::StateList<int> claimed;

    void fields(protocol::Wire& wire);
};

/// The player's tally of the present round. Refuses while the activity is closed.
Tally& tallyOf(Context player, int sid);

// What the other features report. Each counts in the open rounds of its kind.

/// The diamonds paid for, without any bonus.
void countRecharge(Context player, int gems);
/// Gathered at a resource point and brought home.
void countCollected(Context player, const ResourceCosts& amounts);
/// A fight on the world map in which the player attacked.
void countAttack(Context player);
void countProduced(Context player, int aircraftSid, int count);

}  // namespace morvask::devserver
