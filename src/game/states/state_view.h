#pragma once

#include "base/event.h"
#include "protocol/states/state_list.h"

namespace morvask {

using protocol::StateKey;

/// Gives meaning to one key of the permanent state list, which must outlive it. The server changes its own copy with
/// each action; the action's reply writes the same here.
class StateView : public Owner, public EventDispatcher {
public:
    StateView(protocol::PermanentStateList& list, StateKey key) : list_{list}, key_{key} {}

protected:
    int value() const { return list_.get(key_); }
    void setValue(std::int64_t value) { list_.set(key_, value); }
    bool hasAnyBit(std::uint32_t mask) const { return list_.hasAnyBit(key_, mask); }
    void setBits(std::uint32_t mask, bool isSet) { list_.setBits(key_, mask, isSet); }

private:
    protocol::PermanentStateList& list_;
    StateKey key_;
};

}  // namespace morvask
