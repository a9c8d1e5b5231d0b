/*
 * Gives lottery prizes their name, icon and description by resolving each one's award and reading
 * the first item.
 */
#include "game/activities/lottery_data_decoder.h"

#include "game/award/award_data_decoder.h"
#include "rules/activities/activity_tables.h"

namespace morvask::LotteryDataDecoder {

LotteryInfo decode(const protocol::LotteryPrize& prize) {
    const auto items = AwardDataDecoder::awardResolve(prize.awardOf(1));
    // Keeps the prize with empty texts, and guards `front()`, which needs an item.
    if (items.empty()) return {prize};
    return {prize, items.front().name, items.front().iconUrl, items.front().des};
}

std::map<int, LotteryInfo> decode(const std::vector<protocol::LotteryPrize>& prizes) {
    std::map<int, LotteryInfo> byId;
    // Assignment lets a later duplicate win; `emplace` would keep the first.
    for (const protocol::LotteryPrize& prize : prizes) byId[prize.id] = decode(prize);
    return byId;
}

std::map<int, LotteryInfo> getAllLotteryData() {
    return decode(LotteryData_temp.rows());
}

}  // namespace morvask::LotteryDataDecoder
