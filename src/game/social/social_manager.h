#pragma once

#include <map>

#include "base/event.h"
#include "protocol/social/contact_list.h"

namespace morvask {

using SocialInfo = protocol::Contact;

/// The friends and the black list. An addition takes the player off the other list.
class SocialManager : public Manager<SocialManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    /// By player id.
    using SocialBox = std::map<PlayerId, SocialInfo>;

    static constexpr int MAX_FRIEND_COUNT = protocol::ContactList::kMost;
    static constexpr int MAX_BLACK_COUNT = protocol::ContactList::kMost;

    static constexpr Event<const SocialInfo&> EVT_ADD_FRIEND_REFRESH{"evt_add_friend_refresh"};
    static constexpr Event<> EVT_DELETE_FRIEND_REFRESH{"evt_delete_friend_refresh"};
    static constexpr Event<const SocialInfo&> EVT_ADD_BLACK_REFRESH{"evt_add_black_refresh"};
    static constexpr Event<> EVT_DELETE_BLACK_REFRESH{"evt_delete_black_refresh"};
    /// Raised by the friend picker, with the name that was picked.
    static constexpr Event<const std::string&> EVT_ONE_FRIEND_REFRESH{"evt_one_friend_refresh"};

    /// Takes a login's lists whole, then raises `EVT_TYPE_RESET`.
    void decode(const protocol::ContactList& friends, const protocol::ContactList& blackList);

    const SocialBox& getFriendList() const { return friendBox_; }
    const SocialBox& getBlackList() const { return blackBox_; }
    int getFriendCount() const { return static_cast<int>(friendBox_.size()); }
    int getBlackCount() const { return static_cast<int>(blackBox_.size()); }
    bool judgeIsAtFrendList(PlayerId id) const { return friendBox_.contains(id); }
    bool judgeIsAtBlackList(PlayerId id) const { return blackBox_.contains(id); }
    /// To be asked before a request is sent: the lists take whatever the server confirms.
    bool judgeFriendReachMax() const { return getFriendCount() >= MAX_FRIEND_COUNT; }
    bool judgeBlackReachMax() const { return getBlackCount() >= MAX_BLACK_COUNT; }

    void addFriend(const SocialInfo& player);
    void addBlack(const SocialInfo& player);
    /// These do nothing for a player who is not on the list.
    void deleteFriend(PlayerId id);
    void deleteBlack(PlayerId id);

private:
    SocialBox friendBox_;
    SocialBox blackBox_;
};

}  // namespace morvask
