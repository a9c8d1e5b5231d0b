#pragma once

#include <cstdint>
#include <optional>

#include "game/battle/fight_events.h"
#include "protocol/mail/mail_messages.h"
#include "ui/windows/route_table.h"

/// The ways into a battle. A battle's route does everything from the request to the return, failures included. The
/// battle takes the place of the window named "ArmyWindow", and lies above any other.
namespace morvask::routes {

struct ChapterFight {
    int chapterSid = 0;  ///< The battle, 1 to 208.
    protocol::AircraftSlotList aircraftList;
};

struct SupplyLineFight {
    int sid = 0;
    protocol::AircraftSlotList aircraftList;
};

struct TransportLineFight {
    int id = 0;
    protocol::AircraftSlotList aircraftList;
};

struct ArenaChallengeFight {
    PlayerId desPlayerId;
};

/// The battle of an arena record.
struct ArenaReplayFight {
    std::int64_t mailSid = 0;
};

/// The battle of a report in the player's mailbox.
struct MailReplayFight {
    std::int64_t mailSid = 0;
};

/// The battle of a report that was shared in chat.
struct SharedReplayFight {
    protocol::SharedReport report;
    /// What `onFetched` gave the chat line before; with it nothing is requested.
    std::optional<protocol::FightInitData> fightData;
    Callback<const protocol::FightInitData&> onFetched;
};

/// The scripted battle of the beginners' guide.
struct FirstFight {
    /// Receives, at once, what skips the battle.
    Callback<const Callback<>&> onEntered;
};

}  // namespace morvask::routes
