/*
 * Prices the repair of damaged aircraft as count times the unit price in the aircraft table. The
 * diamond and money functions share priceOf and differ in the column they pass;
 * prices::getRealCost turns the result into a whole amount.
 */
#include "rules/aircraft/repair_prices.h"

#include "rules/aircraft/aircraft_table.h"
#include "rules/prices.h"

namespace morvask {
namespace {

// `unitPrice` is a pointer to member that picks the price column. A sid missing from the record or
// the table costs 0, so the totals pass over it.
double priceOf(const protocol::RepairAircrafts& repair, int sid, double AircraftRow::*unitPrice) {
    const auto entry = repair.numBySid.find(sid);
    const AircraftRow* row = Aircraft_temp.find(sid);
    return row && entry != repair.numBySid.end() ? row->*unitPrice * static_cast<double>(entry->second) : 0;
}

}  // namespace

double repairSingleAirGems2(const protocol::RepairAircrafts& repair, int sid) {
    return priceOf(repair, sid, &AircraftRow::repairGems);
}

double repairSingleAirMoney2(const protocol::RepairAircrafts& repair, int sid) {
    return priceOf(repair, sid, &AircraftRow::repairMoney);
}

std::int64_t repairSingleAirGems(const protocol::RepairAircrafts& repair, int sid) {
    return prices::getRealCost(repairSingleAirGems2(repair, sid));
}

std::int64_t repairSingleAirMoney(const protocol::RepairAircrafts& repair, int sid) {
    return prices::getRealCost(repairSingleAirMoney2(repair, sid));
}

std::int64_t repairAllAirGems(const protocol::RepairAircrafts& repair) {
    double gems = 0;
    for (const auto& [sid, num] : repair.numBySid) gems += repairSingleAirGems2(repair, sid);
    return prices::getRealCost(gems);
}

std::int64_t repairAllAirMoney(const protocol::RepairAircrafts& repair) {
    // Adding amounts that are already rounded keeps the total equal to the sum of the
    // repairSingleAirMoney prices.
    std::int64_t money = 0;
    for (const auto& [sid, num] : repair.numBySid) money += repairSingleAirMoney(repair, sid);
    return money;
}

}  // namespace morvask
