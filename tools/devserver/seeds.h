#pragma once

#include <string>
#include <string_view>

#include "devserver/player/player.h"
#include "rules/buildings/locations.h"

namespace morvask::devserver {

/// The built-up player: a base that opens every window with something in it, rich enough for any test to spend, with
/// the energy for many battles. Churn, benchmark and monkey play it, and `./play --player full` makes a new account of
/// it. Each feature seeds its own part in its folder's `<feature>_seed.cpp`, composed in seeds.cpp.
void seedFullPlayer(const Player& player);

/// The plant slot that the built-up player leaves unbuilt, for the choice of what to build.
inline constexpr int kUnbuiltPlot = kFirstPlantSlot + 1;

/// Orders under way in the built-up player's best-built hangar and in the modify factory, as many as the VIP level
/// lets each run, for the pictures and timings of their lists. Not a part of the built-up player: the orders end
/// within the hour, and a window churned or a model compared across that end would see the home page change under it.
void seedRunningOrders(const Player& player);

/// Puts a building there, or changes its level.
void placeBuilding(const Player& player, int location, BuildingKind sid, int level);
/// More diamonds and resources than a test can spend.
void makeRich(const Player& player);

/// The language id that the player last logged in with; English's for a player who never has.
int languageOf(const Player& player);

/// A text that other players or the system write to the built-up player, in each of the game's languages: they
/// write in the language of the world they share with it.
struct Written {
    std::string_view en;
    std::string_view zhCN;
    std::string_view zhTW;

    /// In the language that the player last logged in with; English for a player who never has.
    std::string to(const Player& player) const;
};

/// Each feature's part of the built-up player, applied in this order.
namespace seed {

void profile(const Player& player);
void guide(const Player& player);
void buildings(const Player& player);
void research(const Player& player);
void aircraft(const Player& player);
void campaign(const Player& player);
void store(const Player& player);
void arena(const Player& player);
void accessory(const Player& player);
void alliance(const Player& player);
void social(const Player& player);
void world(const Player& player);
void activities(const Player& player);
void tasks(const Player& player);

}  // namespace seed

}  // namespace morvask::devserver
