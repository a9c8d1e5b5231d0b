#pragma once

#include "base/event.h"
#include "rules/props/prop_table.h"

namespace morvask {

using protocol::PropInfo;

/// The inventory: every item's count, materials and blueprints included. A count never goes below 0.
class PropsInfoMgr : public Manager<PropsInfoMgr> {
public:
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};

    struct noticeMessage {
        /// After every change: plain, then `.of(sid)`.
        static constexpr Event<> prop{"prop"};
        /// Ahead of that, when an addition has left a count at exactly 1.
        static constexpr Event<const PropInfo&> produceProp{"produceProp"};
        /// Ahead of `prop`, after `produceProp`: a count that was 0 (or had no entry) is now above 0, however it
        /// rose: an addition of any size, a set from a reply, an item push, an award. A login is no such change: it
        /// replaces every record and raises `EVT_TYPE_RESET`, on which lists rebuild whole.
        static constexpr Event<const PropInfo&> propGained{"propGained"};
    };

    void init(const protocol::PropsInfo& info);

    int getPlayerPropByID(PropSid sid) const { return info_.countOf(sid); }
    void setPlayerPropByID(PropSid sid, int count);
    void addPlayerPropByID(PropSid sid, int amount);
    void reducePlayerPropByID(PropSid sid, int amount) { setPlayerPropByID(sid, getPlayerPropByID(sid) - amount); }
    /// An entry may hold 0.
    const std::map<PropSid, PropInfo>& getPropInfos() const { return info_.infos; }

    /// The bag: the items held, by ascending sid, without blueprints.
    PropLists getPropSid() const;
    /// The blueprints held, highest sid first.
    std::vector<PropInfo> getAllBluePrint() const;

private:
    /// Stores the count and raises the events of the change; `isAddition` for `produceProp`.
    void change(PropSid sid, int count, bool isAddition);

    protocol::PropsInfo info_;
};

}  // namespace morvask
