/*
 * Keeps two sets of ids and raises an event for each single change. An addition removes the id
 * from the opposite set through that set's own deletion, so an id that changes sides raises two
 * events.
 */
#include "game/alliance/alliance_social.h"

namespace morvask {

void AllianceSocial::decode(const protocol::AllianceRelations& relations) {
    friendList_ = {relations.friendly.begin(), relations.friendly.end()};
    enemyList_ = {relations.hostile.begin(), relations.hostile.end()};
}

void AllianceSocial::addFriend(AllianceId allianceId) {
    friendList_.insert(allianceId);
    // Inserted before this: the deletion's event comes first, and its listeners already find the
    // id among the friends.
    if (judgeIsAtEnemyList(allianceId)) deleteEnemy(allianceId);
    dispatchEvent(EVT_ADD_FRIEND_REFRESH, allianceId);
}

void AllianceSocial::addEnemy(AllianceId allianceId) {
    enemyList_.insert(allianceId);
    if (judgeIsAtFrendList(allianceId)) deleteFriend(allianceId);
    dispatchEvent(EVT_ADD_ENEMY_REFRESH, allianceId);
}

void AllianceSocial::deleteFriend(AllianceId allianceId) {
    friendList_.erase(allianceId);
    dispatchEvent(EVT_DELETE_FRIEND_REFRESH);
}

void AllianceSocial::deleteEnemy(AllianceId allianceId) {
    enemyList_.erase(allianceId);
    dispatchEvent(EVT_DELETE_ENEMY_REFRESH);
}

}  // namespace morvask
