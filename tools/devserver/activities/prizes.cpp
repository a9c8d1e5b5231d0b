/*
 * Draws a prize by weight: with weights 5, 3 and 2, a roll of 6 passes the first row and lands on
 * the second.
 */
#include "devserver/activities/prizes.h"

namespace morvask::devserver {

const protocol::LotteryPrize& drawPrize(Random& random, const Table<PrizeRow>& prizes) {
    int total = 0;
    for (const PrizeRow& row : prizes) total += row.weight;
    int left = random.randomBetweenInt(0, total);
    auto row = prizes.begin();
    // The roll stays below the total, which stops the loop before the end. This needs at least one
    // positive weight and no negative ones.
    for (; left >= row->weight; ++row) left -= row->weight;
    return row->prize;
}

}  // namespace morvask::devserver
