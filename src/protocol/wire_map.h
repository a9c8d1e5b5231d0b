#pragma once

#include <map>
#include <utility>
#include <vector>

#include "protocol/wire.h"

namespace morvask::protocol {

/// A count, then `each(key, value)` for that many entries. A key that comes twice keeps its later value.
template <class Key, class Value, class Each>
void wireMap(Wire& wire, Count width, std::map<Key, Value>& map, Each each) {
    std::vector<std::pair<Key, Value>> entries{map.begin(), map.end()};
    wire.list(width, entries, [&](auto& entry) { each(entry.first, entry.second); });
    if (!wire.isReading()) return;
    map.clear();
    for (auto& [key, value] : entries) map.insert_or_assign(key, std::move(value));
}

}  // namespace morvask::protocol
