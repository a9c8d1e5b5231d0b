#pragma once

#include <set>

#include "base/event.h"
#include "protocol/alliance/alliance_membership.h"

namespace morvask {

/// The alliances that the own one has declared friendly and hostile. An addition takes the id off the other list.
class AllianceSocial final : public EventDispatcher {
public:
    static constexpr int MAX_COUTN = protocol::AllianceRelations::kMost;

    /// The additions carry the alliance's id.
    static constexpr Event<AllianceId> EVT_ADD_FRIEND_REFRESH{"evt_add_friend_refresh"};
    static constexpr Event<> EVT_DELETE_FRIEND_REFRESH{"evt_delete_friend_refresh"};
    static constexpr Event<AllianceId> EVT_ADD_ENEMY_REFRESH{"evt_add_enemy_refresh"};
    static constexpr Event<> EVT_DELETE_ENEMY_REFRESH{"evt_delete_enemy_refresh"};

    /// Replaces both lists, without an event.
    void decode(const protocol::AllianceRelations& relations);

    const std::set<AllianceId>& getFriendList() const { return friendList_; }
    const std::set<AllianceId>& getEnemyList() const { return enemyList_; }
    bool judgeIsAtFrendList(AllianceId allianceId) const { return friendList_.contains(allianceId); }
    bool judgeIsAtEnemyList(AllianceId allianceId) const { return enemyList_.contains(allianceId); }
    /// To be asked before a request is sent: the lists take whatever the server confirms.
    bool judgeFriendReachMax() const { return std::ssize(friendList_) >= MAX_COUTN; }
    bool judgeEnemyReachMax() const { return std::ssize(enemyList_) >= MAX_COUTN; }

    void addFriend(AllianceId allianceId);
    void addEnemy(AllianceId allianceId);
    /// These raise their event also for an id that is not on the list.
    void deleteFriend(AllianceId allianceId);
    void deleteEnemy(AllianceId allianceId);

private:
    std::set<AllianceId> friendList_;
    std::set<AllianceId> enemyList_;
};

}  // namespace morvask
