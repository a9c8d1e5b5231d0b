/*
 * Pairs a prize with its weight, so that the wheel and the lottery share one weighted draw over
 * separate tables.
 */
#pragma once

#include "base/random.h"
#include "protocol/activities/lottery_prize.h"
#include "rules/table.h"

namespace morvask::devserver {

struct PrizeRow {
    protocol::LotteryPrize prize;
    /// Its chance against the other rows'.
    int weight;

    static PrizeRow fromJson(const Json& json) {
        return {protocol::LotteryPrize::fromJson(json), json.get<int>("weight")};
    }
};

// The result refers into the table and must not outlive it.
const protocol::LotteryPrize& drawPrize(Random& random, const Table<PrizeRow>& prizes);

}  // namespace morvask::devserver
