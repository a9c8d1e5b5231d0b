#pragma once

#include <map>

#include "base/event.h"
#include "base/scheduler.h"
#include "game/city/resource_manager.h"
#include "services/game_utils.h"

namespace morvask {

/// A wire record whose `endTimeSec` has been shifted to the synchronised clock's scale.
template <class Record>
struct Timed : Record {
    static Timed fromServer(Record record) {
        record.endTimeSec = GameUtils::modifyTimeZone(record.endTimeSec);
        return {record};
    }

    /// Not rounded; 0 or less once it is due.
    double remainingSec() const { return TimeUtils::secondsUntil(this->endTimeSec); }
};

/// A manager of work that the server times. While it holds items it looks at each of them once a second, and applies
/// the outcome of those that are due itself. An outcome and the city's resource growth take their turns in the order of
/// their times, as on the server: the growth that was due before an item ended is credited first.
template <class Derived, class Key, class Record>
class TimedQueue : public Manager<Derived> {
public:
    using Item = Timed<Record>;
    using Items = std::map<Key, Item>;

    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};

    /// Does nothing while the timer runs or there is no item.
    void startUpdateCheck() {
        if (!timer_.isRunning() && !items_.empty()) timer_.interval({this, &TimedQueue::tick}, 1);
    }

    /// The items stay.
    void stopUpdateCheck() { timer_.stop(); }

    /// Null when there is none; good until the queue changes.
    const Item* getItem(Key key) const {
        const auto found = items_.find(key);
        return found == items_.end() ? nullptr : &found->second;
    }

    /// Applies the outcome of every item that is due and ended before that time.
    void completeEndedBefore(Seconds time) {
        for (const auto& entry : Items{items_}) {
            const Item* item = getItem(entry.first);
            if (item && item->endTimeSec < time && item->remainingSec() <= 0) update(Item{*item});
        }
    }

    /// The key of the item that ends first among those not yet due; 0 when there is none.
    Key checkMinTimeId() const {
        const typename Items::value_type* first = nullptr;
        for (const auto& entry : items_) {
            if (entry.second.remainingSec() <= 0) continue;
            if (!first || entry.second.endTimeSec < first->second.endTimeSec) first = &entry;
        }
        return first ? first->first : Key{};
    }

protected:
    /// Once a second for each item. It gets a copy, so it and its listeners may change the queue.
    virtual void update(const Item& item) = 0;

    const Items& items() const { return items_; }

    void replaceItems(const std::map<Key, Record>& records) {
        items_.clear();
        for (const auto& [key, record] : records) items_.emplace(key, Item::fromServer(record));
        tryStopUpdate();
    }

    Item store(Key key, const Record& record) {
        items_.insert_or_assign(key, Item::fromServer(record));
        startUpdateCheck();
        return items_.at(key);
    }

    void erase(Key key) {
        items_.erase(key);
        tryStopUpdate();
    }

private:
    void tryStopUpdate() {
        if (items_.empty()) timer_.stop();
    }

    void tick() {
        for (const auto& entry : Items{items_}) {
            const Item* item = getItem(entry.first);
            if (item && item->remainingSec() <= 0) {
                if (auto* resources = ResourceManager::find()) resources->growUntil(item->endTimeSec);
                item = getItem(entry.first);
            }
            if (item) update(Item{*item});
        }
    }

    Items items_;
    Timer timer_;
};

}  // namespace morvask
