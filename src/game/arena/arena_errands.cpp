// What ArenaInfoMgr asks of the player and of the server on its own.

#include "game/arena/arena_requests.h"
#include "game/arena/arena_texts.h"
#include "game/error_code.h"
#include "game/feedback.h"
#include "game/player/user_info.h"
#include "game/player/vip_manager.h"
#include "game/states/daily_states.h"
#include "rules/arena/arena_rules.h"
#include "services/language.h"

namespace morvask {
namespace {

// Says nothing on success, where the new records speak for themselves through their event.
void toastRefusal(ReturnCode state) {
    if (state != ReturnCode::SUCCESS) Feedback::get().toast(ErrorCode::getErrInfo(state));
}

/// Asks `question`; once it is confirmed, sends the command and toasts how it went.
template <class Command>
void confirmAndBuy(const Owner* owner, std::string question, std::string_view successKey) {
    // The key is held as a view until the reply comes, so it must refer to text that lasts that
    // long, such as a constant.
    const auto report = [successKey](ReturnCode state) {
        Feedback::get().toast(state == ReturnCode::SUCCESS ? Language::get(successKey) : ErrorCode::getErrInfo(state));
    };
    const auto send = [owner, report](bool isConfirmed) {
        // Closing the question without confirming sends nothing.
        if (isConfirmed) exec(Command{}, {owner, report});
    };
    Feedback::get().alert({.text = std::move(question), .onClosed = {owner, send}, .hasCancelButton = true});
}

}  // namespace

void ArenaInfoMgr::setRank(int rank) {
    // Without an own row there is no rank to correct. A rank that is already held sends no second
    // request.
    if (!info_.myRankInfo || info_.myRankInfo->rank == rank) return;
    info_.myRankInfo->rank = rank;
    exec(GetArenaInfoCommand{});
}

void ArenaInfoMgr::getFightRecordListFromServer() {
    exec(GetChallengeRecordListCommand{}, {this, &toastRefusal});
}

void ArenaInfoMgr::buyChallengePoint() {
    const DailyStates& daily = DailyStates::get();
    // Three cases: with no fight counted today there is nothing to buy; with purchases below the
    // VIP limit the player is asked; otherwise a higher VIP level is offered. With a limit of 3, a
    // player who has bought 2 is asked, and one who has bought 3 gets the offer.
    if (daily.getArenaFightNum() <= 0) {
        Feedback::get().alert({.text = Language::get(texts::arena::kChancesChallengeArenaFull), .hasTitle = false});
    } else if (daily.getArenaBuyNum() < VipManager::getArenaChallengePointBuyLimit()) {
        confirmAndBuy<BuyChallengePointCommand>(
            this, Language::get(texts::arena::kSpendArenaChallenge, GameCfg::ARENA_CHALLENGE_POINT_COST_DIAMOND, 1),
            texts::arena::kChallengePurchased);
    } else {
        Feedback::get().offerVip(Language::get(texts::arena::kCantBuyChallengesToday));
    }
}

void ArenaInfoMgr::clearFailCooldown() {
    // The price follows from the cool-down as last computed and is fixed when the question opens;
    // it does not fall while the player hesitates.
    const int price = arenaFailCooldownPrice(getFailCooldownSec());
    confirmAndBuy<ClearArenaFailCooldownCommand>(this, Language::get(texts::arena::kSpendEndCooldown, price),
                                                 texts::arena::kChallengeAgain);
}

}  // namespace morvask
