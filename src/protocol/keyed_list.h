#pragma once

#include <map>

#include "protocol/wire.h"

namespace morvask::protocol {

/// A list on the wire that both ends keep by one of its records' members. Of two records with one key the later holds.
template <class Key, class Record>
void keyedList(Wire& wire, Count width, std::map<Key, Record>& records, Key Record::*key) {
    std::vector<Record> list;
    for (const auto& entry : records) list.push_back(entry.second);
    wire.list(width, list);
    if (!wire.isReading()) return;
    records.clear();
    for (const Record& record : list) records[record.*key] = record;
}

/// Levels by sid: a u8 count, then a u16 sid and a u8 level for each. A sid that is absent has level 0.
struct LevelList {
    std::map<int, int> levels;

    int levelOf(int sid) const {
        const auto found = levels.find(sid);
        return found == levels.end() ? 0 : found->second;
    }

    void fields(Wire& wire) {
        std::vector<std::pair<int, int>> pairs{levels.begin(), levels.end()};
        wire.list(Count::u8, pairs, [&](auto& pair) {
            wire.u16(pair.first);
            wire.u8(pair.second);
        });
        if (wire.isReading()) levels = {pairs.rbegin(), pairs.rend()};
    }
};

}  // namespace morvask::protocol
