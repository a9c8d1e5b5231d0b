#pragma once

#include "base/event.h"

namespace morvask {

enum class FightType;

/// On CommonBroadcast: the player leaves a battle for good. Its window is still on top, and the models hold its result.
inline constexpr Event<FightType> EVENT_FIGHT_COMPLETE{"event_fight_complete"};

}  // namespace morvask
