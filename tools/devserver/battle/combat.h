#pragma once

#include <string>
#include <vector>

#include "devserver/player/player.h"
#include "protocol/battle/fight_init_data.h"
#include "protocol/mail/mail_fight_report_content.h"

namespace morvask::devserver {

// Every battle on the server goes the same way: check the squad, build two camps, `fight`, then apply the losses.

/// A computer-held squad, as the server's tables describe it.
struct ComputerEnemy {
    int level = 1;
    double bonus = 0;  ///< Percent on attack and hit points.
    protocol::AircraftSlotList squad;

    /// From `{"level": 3, "bonus": 10, "squad": [[sid, count], ...]}`.
    static ComputerEnemy fromJson(const Json& json);
};

/// Refuses a squad with an unknown kind, a position without aircraft, or more at one than the player can lead.
/// An empty squad passes.
void checkSquad(const Player& player, const protocol::AircraftSlotList& squad);

/// Checks a squad and takes it from the idle aircraft, or gives one back. Neither pushes.
void takeSquad(const Player& player, const protocol::AircraftSlotList& squad);
void returnSquad(const Player& player, const protocol::AircraftSlotList& squad);

/// A player's squad with all their bonuses and the battle boosts that are running.
protocol::BattleCamp playerCamp(const Player& player, const protocol::AircraftSlotList& squad);
/// The client translates the name "enemy", and a resource point's "kind.level".
protocol::BattleCamp computerCamp(const ComputerEnemy& enemy, std::string name = "enemy");

/// How one camp came out of a battle.
struct CampOutcome {
    protocol::AircraftSlotList survivors;        ///< At the positions they fought from.
    std::vector<protocol::AircraftSlot> losses;  ///< One entry a kind.
    int sent = 0;
    int lost = 0;
};

struct Battle {
    protocol::FightInitData record;  ///< What the client replays.
    bool attackerWon = false;
    CampOutcome attacker;
    CampOutcome defender;

    /// For a win: 3 with at most a tenth of the attacker's aircraft lost, 2 with at most half, else 1.
    int stars() const;
    /// The sides and their losses; place, honour and spoils are the caller's to add.
    protocol::MailFightReportContent report() const;
};

/// Decides a battle, on the statistics as the wire rounds them. The attacker moves first, and beats an empty camp
/// without a fight; such a battle cannot be replayed. No player's state changes.
Battle fight(Random& random, protocol::BattleCamp attacker, protocol::BattleCamp defender);

/// Adds aircraft that were shot down to the player's repair list, and pushes it.
void sendToRepair(Context context, const std::vector<protocol::AircraftSlot>& losses);

/// After a battle of the player's defence squad: the survivors stay in it, the others go to repair. Pushes both.
void applyDefenceLosses(Context context, const CampOutcome& outcome);

/// A battle of idle aircraft that are back at once: in the campaign, on a supply or a transport line. Checks the
/// squad, fights, and moves the losses to the repair list, with pushes.
Battle sortie(Context context, const protocol::AircraftSlotList& squad, const ComputerEnemy& enemy);

}  // namespace morvask::devserver
