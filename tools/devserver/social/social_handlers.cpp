/*
 * Shows one player's public details to another and keeps each player's friends and black list.
 * Adding and deleting are templates over pointers to the two lists in PlayerRecord, so both lists
 * share one set of rules. A change touches only the requester's own record; the other player's
 * lists stay as they are.
 */
#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/social/social_messages.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

using List = ContactList PlayerRecord::*;

// Both removes and tells whether anything was there, which lets deleteContact refuse an id that is
// not listed.
bool takeOff(ContactList& list, PlayerId id) {
    return std::erase_if(list.contacts, [id](const Contact& contact) { return contact.id == id; }) > 0;
}

OtherPlayerData describeSocial(Context context, const CheckChatInfo& request) {
    const Player player{requirePlayer(context, request.playerId.number())};
    const auto& alliance = player.record().alliance;
    // A player without an alliance has an id that is not above 0, and the reply then carries no
    // alliance name.
    return {.playerLevel = player.level(),
            .head = player.profile().photoId,
            .name = player.profile().name,
            .allianceId = alliance.id,
            .allianceName = alliance.id.number() > 0 ? std::optional{alliance.name} : std::nullopt,
            .combatEffectiveness = player.fightPower(),
            .militaryRank = player.city().militaryRank,
            .honor = player.city().honor};
}

/// Goes by the id: the name that came with it may be out of date.
template <class Request, List list, List otherList>
void addContact(Context context, const Request& request) {
    const Player target{requirePlayer(context, request.targetId)};
    require(request.targetId != PlayerId{context.playerId()}, ReturnCode::INVALID_TARGET);
    PlayerRecord& record = Player{context}.record();
    require(!takeOff(record.*list, request.targetId), ReturnCode::ALREADY_LISTED);
    require(std::ssize((record.*list).contacts) < ContactList::kMost, ReturnCode::LIST_FULL);
    // Keeps a player from being friend and blocked at once. It comes after the check for room, so
    // a full list refuses before the other list has lost the contact.
    takeOff(record.*otherList, request.targetId);
    (record.*list).contacts.push_back({request.targetId, target.profile().name});
}

template <class Request, List list>
void deleteContact(Context context, const Request& request) {
    require(takeOff(Player{context}.record().*list, request.targetId), ReturnCode::NOT_FOUND);
}

/// Mail and private chat are addressed by name, so a login brings each contact's present one.
void nameContacts(Context context, PlayerRecord& record) {
    // Pointers, because a list of the contact lists themselves would hold copies, and the new
    // names would never reach the record.
    for (ContactList* list : {&record.friends, &record.blackList}) {
        for (Contact& contact : list->contacts) contact.name = Player{context.as(contact.id)}.profile().name;
    }
}

}  // namespace

void registerSocial(Router& router) {
    router.onLogin.push_back(nameContacts);
    router.on(describeSocial);
    // The first list gains the contact and the second gives it up, so the two registrations name
    // them in opposite order.
    router.on(&addContact<AddFriend, &PlayerRecord::friends, &PlayerRecord::blackList>);
    router.on(&addContact<AddBlackList, &PlayerRecord::blackList, &PlayerRecord::friends>);
    router.on(&deleteContact<DeleteFriend, &PlayerRecord::friends>);
    router.on(&deleteContact<DeleteBlackList, &PlayerRecord::blackList>);
}

}  // namespace morvask::devserver
