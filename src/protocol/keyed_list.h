#pragma once

#include <map>

#include "protocol/wire_map.h"

namespace morvask::protocol {

/// A list on the wire that both ends keep by one of its records' members. Of two records with one key the later holds.
template <class Key, class Record>
void keyedList(Wire& wire, Count width, std::map<Key, Record>& records, Key Record::*key) {
    wireMap(wire, width, records, [&](Key& entryKey, Record& record) {
        wire.record(record);
        entryKey = record.*key;
    });
}

/// Levels by sid: a u8 count, then a u16 sid and a u8 level for each. A sid that is absent has level 0.
struct LevelList {
    std::map<int, int> levels;

    int levelOf(int sid) const {
        const auto found = levels.find(sid);
        return found == levels.end() ? 0 : found->second;
    }

    void fields(Wire& wire) {
        wireMap(wire, Count::u8, levels, [&](int& sid, int& level) {
            wire.u16(sid);
            wire.u8(level);
        });
    }
};

}  // namespace morvask::protocol
