// A player from creation on: the starting state, what time does to it, and what a login sends.

#include "base/calendar.h"
#include "devserver/city/city_time.h"
#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/player/player_pushes.h"
#include "rules/game_cfg.h"
#include "rules/player/progression.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// Gold output, and a chest of every resource.
constexpr PropSid kStartingBoost = 100;
constexpr PropSid kStartingChest = 302;

const AwardData kStartingStock{.pvePoint = GameCfg::PVE_POINT_LIMIT,
                               .gems = 200,
                               .money = 5'000,
                               .steel = 20'000,
                               .oil = 11'000,
                               .silicon = 11'000,
                               .titanium = 700,
                               // A boost, a chest and each item with a road of its own, so that a new bag shows
                               // every way of using one.
                               .props = {{propSid::kCommandBook, 1},
                                         {kStartingBoost, 1},
                                         {kStartingChest, 1},
                                         {propSid::kRelocation, 1},
                                         {propSid::kRandomRelocation, 1},
                                         {propSid::kDoubleRechargeCard, 1}},
                               .aircrafts = {{1, 20}}};

std::string takeFreeName(Context context) {
    for (Id number = context.playerId();; ++number) {
        std::string name = fmt::format("Pilot{}", number);
        if (context.store().findName(kPlayerNames, name)) continue;
        context.store().setName(kPlayerNames, name, context.playerId());
        return name;
    }
}

void createPlayer(Context context) {
    const Player player{context};
    player.profile() = {.id = PlayerId{context.playerId()},
                        .name = takeFreeName(context),
                        .level = 1,
                        .pveRecoverSec = context.now(),
                        .reputationLevel = 1,
                        .createTime = context.now(),
                        .photoId = 1};
    player.buildings()[fixedBldLocation::center] = {BuildingKind::CommandCentre, BuildingId{1}, 1,
                                                    fixedBldLocation::center};
    player.buildings()[fixedBldLocation::planeOne] = {BuildingKind::Hangar, BuildingId{2}, 1,
                                                      fixedBldLocation::planeOne};
    player.city().resources.resourceTime = context.now();
    player.grant(kStartingStock);
    context.state<PlayerState>().day = context.now() / kSecondsPerDay;
}

void turnDay(Context context) {
    PlayerState& state = context.state<PlayerState>();
    if (state.day == context.now() / kSecondsPerDay) return;
    state.day = context.now() / kSecondsPerDay;
    state.record.dailyStates = {};
    state.record.supplyLine.energyCostMark = 0;
    state.record.supplyLine.supplyLineMark = 0;
    context.push(NewDayPush{});
}

void settleVipLevel(const Player& player) {
    PlayerProfile& profile = player.profile();
    LevelProgress reached{profile.vipLevel, profile.vipPoint};
    while (stepVipLevel(reached) != reached) reached = stepVipLevel(reached);
    if (reached.level == profile.vipLevel) return;
    // The level raises what the city grows by from this moment of the server's clock, which the client's may not have
    // reached: it takes the holdings as grown so far first.
    player.pushResources();
    profile.vipLevel = reached.level;
    profile.vipPoint = reached.points;
    player.pushVip();
}

void advance(Context context) {
    const Player player{context};
    advanceCity(player, context.now());
    turnDay(context);
    settleVipLevel(player);

    PlayerProfile& profile = player.profile();
    const EnergyState energy =
        recoverEnergy({profile.pvePoint, profile.pveRecoverSec}, static_cast<double>(context.now()));
    profile.pvePoint = energy.points;
    profile.pveRecoverSec = energy.recoverSec;
}

void describeRecord(Context context, PlayerRecord& record) {
    const Player player{context};
    record = player.record();
    record.states = player.statesForClient();
    record.city.resources = player.resourceState();
    record.city.fighting = player.fightPower();
}

}  // namespace

void registerPlayer(Router& router) {
    router.onCreatePlayer.push_back(createPlayer);
    router.onAdvance.push_back(advance);
    router.onLogin.push_back(describeRecord);
}

}  // namespace morvask::devserver
