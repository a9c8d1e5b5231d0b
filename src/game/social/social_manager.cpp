/*
 * Keeps the friends and the black list as two maps by player id, and announces changes to views
 * through events.
 */
#include "game/social/social_manager.h"

namespace morvask {
namespace {

SocialManager::SocialBox boxOf(const protocol::ContactList& list) {
    SocialManager::SocialBox box;
    // If an id comes twice, the later entry wins.
    for (const SocialInfo& contact : list.contacts) box[contact.id] = contact;
    return box;
}

}  // namespace

void SocialManager::decode(const protocol::ContactList& friends, const protocol::ContactList& blackList) {
    // Both lists are replaced before the event, so views never redraw from a mixed state.
    friendBox_ = boxOf(friends);
    blackBox_ = boxOf(blackList);
    dispatchEvent(EVT_TYPE_RESET);
}

void SocialManager::addFriend(const SocialInfo& player) {
    friendBox_[player.id] = player;
    // For a player who was blacklisted, the delete event is therefore raised before the add event.
    deleteBlack(player.id);
    dispatchEvent(EVT_ADD_FRIEND_REFRESH, player);
}

void SocialManager::addBlack(const SocialInfo& player) {
    blackBox_[player.id] = player;
    deleteFriend(player.id);
    dispatchEvent(EVT_ADD_BLACK_REFRESH, player);
}

void SocialManager::deleteFriend(PlayerId id) {
    if (friendBox_.erase(id) > 0) dispatchEvent(EVT_DELETE_FRIEND_REFRESH);
}

void SocialManager::deleteBlack(PlayerId id) {
    if (blackBox_.erase(id) > 0) dispatchEvent(EVT_DELETE_BLACK_REFRESH);
}

}  // namespace morvask
