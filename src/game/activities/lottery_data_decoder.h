#pragma once

#include <map>

#include "protocol/activities/lottery_prize.h"

namespace morvask {

/// A prize as the player sees it. The texts are empty for a prize of an unknown type.
struct LotteryInfo : protocol::LotteryPrize {
    std::string name;
    /// The full path.
    std::string iconUrl;
    std::string des;
};

namespace LotteryDataDecoder {

LotteryInfo decode(const protocol::LotteryPrize& prize);
/// By id; of two prizes with one id the later stays.
std::map<int, LotteryInfo> decode(const std::vector<protocol::LotteryPrize>& prizes);
/// Everything that the lucky lottery's chests can hold.
std::map<int, LotteryInfo> getAllLotteryData();

}  // namespace LotteryDataDecoder
}  // namespace morvask
