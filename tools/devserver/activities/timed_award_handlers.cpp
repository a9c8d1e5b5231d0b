// The mysterious gift, which comes again and again, and the reinforcement, which comes once.

#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/activities/fixed_messages.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// The wait comes before its own award: it runs from the player's creation for the first one, and
// for later gifts from the taking of the one before.
struct TimedAwardRow {
    Seconds wait;
    AwardData award;

    static TimedAwardRow fromJson(const Json& json) {
        return {json.get<Seconds>("wait"), json.get<AwardData>("award")};
    }
};

/// In order; the last few then take turns.
const Table<TimedAwardRow> kGifts{"server/MysteriousGift"};
// The table must have at least this many rows, or the step back in takeGift would leave it.
constexpr int kRepeatingGifts = 5;
/// One row.
const Table<TimedAwardRow> kReinforcement{"server/Reinforcement"};

struct GiftState {
    static constexpr std::string_view kKind = "gift";
    /// Of the coming gift.
    int row = 1;

    void fields(Wire& wire) { wire.u16(row); }
};

void startWaits(Context context) {
    const Player player{context};
    player.states().set(StateKey::GiftEndTime, context.now() + kGifts.at(1).wait);
    player.states().set(StateKey::ReinforceEndTime, context.now() + kReinforcement.at(1).wait);
}

// Shows the coming gift without looking at the time, so it can be seen during the wait.
AwardData describeGift(Context context, const CheckMysteriousGift&) {
    return kGifts.at(context.state<GiftState>().row).award;
}

GiftTaken takeGift(Context context, const GetMysteriousGift&) {
    const Player player{context};
    require(context.now() >= player.states().get(StateKey::GiftEndTime), ReturnCode::COOLING_DOWN);
    int& row = context.state<GiftState>().row;
    // Picked before the row moves on, so the reply pairs the gift just taken with the time of the
    // next.
    const AwardData& award = kGifts.at(row).award;
    player.grant(award);

    // With 8 rows, taking row 8 moves to 9 and then back to 4, so rows 4 to 8 repeat.
    if (++row > kGifts.size()) row -= kRepeatingGifts;
    // Counted from the moment of taking, so a player who comes late does not find several gifts
    // waiting.
    const Seconds nextTime = context.now() + kGifts.at(row).wait;
    player.states().set(StateKey::GiftEndTime, nextTime);
    return {nextTime, award};
}

AwardData describeReinforcement(Context, const CheckReinforce&) {
    return kReinforcement.at(1).award;
}

AwardData takeReinforcement(Context context, const GetReinforce&) {
    const Player player{context};
    const Seconds arrival = player.states().get(StateKey::ReinforceEndTime);
    // An end time of 0 means that the award was taken. It must be tested first, because the time
    // check below would let 0 pass.
    require(arrival != 0, ReturnCode::ALREADY_CLAIMED);
    require(context.now() >= arrival, ReturnCode::COOLING_DOWN);
    player.states().set(StateKey::ReinforceEndTime, 0);
    player.grant(kReinforcement.at(1).award);
    return kReinforcement.at(1).award;
}

}  // namespace

void registerTimedAwards(Router& router) {
    router.onCreatePlayer.push_back(startWaits);
    router.on(describeGift);
    router.on(takeGift);
    router.on(describeReinforcement);
    router.on(takeReinforcement);
}

}  // namespace morvask::devserver
