#include "support/mirror.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "game/alliance/alliance_requests.h"
#include "game/arena/arena_requests.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/player/user_info.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/research/technologies_info_mgr.h"
#include "game/store/goods_manager.h"
#include "game/store/iap_mgr.h"
#include "game/store/new_package_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "rules/city/city_rules.h"
#include "rules/game_cfg.h"
#include "services/game_utils.h"

namespace morvask::test {
namespace {

/// The client's clock is behind the server's by up to a second after a login, and by as long as the login's reply was
/// on its way; its timers look once a second. The test's device and server share one clock, and the zone shift puts
/// the server's time on the client's scale.
bool isInDoubt(Seconds time) {
    const double client = TimeUtils::getSyncSeconds();
    const Millis now = TimeUtils::getCurrentMillis();
    const double server =
        static_cast<double>(GameUtils::modifyTimeZone(now / 1000)) + static_cast<double>(now % 1000) / 1000;
    const auto at = static_cast<double>(time);
    return at > std::min(client, server) - 2 && at < std::max(client, server) + 2;
}

bool isSomethingInDoubt() {
    const auto endsInDoubt = [](const auto& queue) {
        return std::ranges::any_of(queue, [](const auto& entry) { return isInDoubt(entry.second.endTimeSec); });
    };
    const UserInfo& user = UserInfo::get();
    return isInDoubt(user.city.resourceTime + kGrowthStep) ||
           isInDoubt(user.pveRecoverSec + GameCfg::PVE_POINT_RECOVER_INTERVAL_SEC) ||
           endsInDoubt(BuildingsInfoMgr::get().getBuildQueue()) || endsInDoubt(TechnologiesInfoMgr::get().getQueue()) ||
           endsInDoubt(AircraftProduceQueueMgr::get().getQueueItems()) ||
           endsInDoubt(BuffQueueInfoMgr::get().getItems()) ||
           std::ranges::any_of(ArmyTaskQueueManager::get().getTaskInfos(), [](const auto& entry) {
               return entry.second.status != MarchStatus::Stationed && isInDoubt(entry.second.endTimeSec);
           });
}

/// The store as a new run enters it: a list fetched again into the same managers would leave a starter pack that the
/// server no longer lists, a bought one, where it stood.
void fetchTheStoreAnew(ServerRig& game) {
    GoodsManager::get().clear();
    NewPackageManager::get().clear();
    std::optional<ReturnCode> state;
    Owner waiting;
    IAPMgr::get().fetchGoods({&waiting, [&](ReturnCode fetched) { state = fetched; }});
    game.runUntil("the store's goods and their prices", [&] { return state.has_value(); });
    EXPECT_EQ(state, ReturnCode::SUCCESS) << "the store's goods";
}

}  // namespace

void fetchAsTheWindowsDo(ServerRig& game, const Mirror& held, LostPages lost) {
    if (held.holds("alliance notice")) game.run(GetMyAllianceInfoCommand{});
    if (held.holds("alliance donations")) game.run(GetAllianceScienceInfoCommand{});
    if (held.holds("arena rank")) game.run(GetArenaInfoCommand{});
    if (held.holds("arena fights")) game.run(GetChallengeRecordListCommand{});
    pageEveryMailbox(game, lost);
    if (held.holds("shop diamond pack") || held.holds("shop starter pack")) fetchTheStoreAnew(game);
    if (held.holds("shop alliance goods")) game.run(GetAllianceShopInfoCommand{});
    if (held.holds("shop arena goods")) game.run(GetIntegralShopInfoCommand{});
}

void pageEveryMailbox(ServerRig& game, LostPages lost) {
    for (const MailBoxIndex box : kMailBoxes) {
        const MailBox& held = MailManager::get().getMailBoxByIndex(box);
        while (held.hasMore.value_or(false)) {
            // As the list pages: below the oldest mail that the server sent, which a scout report is not.
            const auto oldest = std::ranges::find_if(
                held.infos, [](const auto& info) { return !std::holds_alternative<ScoutReport>(info.second); });
            const std::int64_t endId =
                oldest == held.infos.end() ? std::numeric_limits<std::uint32_t>::max() : oldest->first;
            const std::size_t before = held.infos.size();
            // A connection that closes takes the request with it, and the reconnection's login leaves the box at its
            // first page again: the box stays unpaged, which its more flag tells.
            std::optional<Ending> ending;
            Owner waiting;
            exec(GetTenMailCommand{box, endId}, {}, {&waiting, [&](Ending ended) { ending = ended; }});
            game.runUntil("the end of a mailbox page's request", [&] { return ending.has_value(); });
            game.sync();
            if (ending == Ending::Closed) break;
            if (lost == LostPages::LeaveTheBox && (ending == Ending::Refused || ending == Ending::NoReply)) break;
            if (ending != Ending::Answered || (held.infos.size() == before && held.hasMore.value_or(false))) {
                ADD_FAILURE() << "a page of mailbox " << static_cast<int>(box) << " below " << endId
                              << " brought nothing, with more said to be left: ended " << static_cast<int>(*ending);
                break;
            }
        }
    }
}

void expectMirrorMatchesLogin(GameRig& game, const std::vector<std::string>& ignored, const std::string& device) {
    waitForQuiet(game);
    const Mirror kept = Mirror::take();
    game.login(device);
    EXPECT_THAT(kept.differencesTo(Mirror::take(), ignored), testing::IsEmpty()) << "the models against a fresh login";
}

void waitForQuiet(ServicesRig& game) {
    game.runFor(1);
    game.runUntil("a moment when no timer of the player is about to end", [] { return !isSomethingInDoubt(); });
}

}  // namespace morvask::test
