/*
 * Puts a question before each change to the friends or black list and sends the matching command
 * only from the answer's callback. Both entry points choose question, command and closing toast by
 * the same flag, and hand the toast to the command as its callback. The callbacks hold copies of
 * what they need and no view.
 */
#include "screens/social/friends/contact_actions.h"

#include "game/social/social_manager.h"
#include "screens/common/actions/social_command.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/text/xml_decoder.h"

namespace morvask::contacts {
namespace {

namespace txt = texts::social;

/// Unowned: a toast about a change that the server has made.
Callback<> toastOf(const char* key) {
    // Keeps the pointer, not the text, so the key must outlive the request, as a constant does.
    return Callback<>::unowned([key] { MUIPop::toast(Language::get(key)); });
}

}  // namespace

void askToAdd(SocialList list, PlayerId id, const std::string& name) {
    const bool friends = list == SocialList::Friends;
    MUIPop::MUIImmediate(
        Language::get(friends ? txt::kAskAddFriend : txt::kAskBlock, XMLDecoder::escape(name)),
        Callback<>::unowned([friends, id, name] {
            // The list may have filled while the question stood.
            const SocialManager& social = SocialManager::get();
            if (friends ? social.judgeFriendReachMax() : social.judgeBlackReachMax())
                return MUIPop::toast(Language::get(friends ? txt::kFriendListFull : txt::kBlackListFull));
            // The command gets the raw name; only the question, which is read as markup, shows it
            // escaped.
            if (friends) return BuildingCommand::AddFriend(name, id, toastOf(txt::kFriendAdded));
            BuildingCommand::AddBlackList(name, id, toastOf(txt::kBlocked));
        }));
}

void askToRemove(SocialList list, PlayerId id, const std::string& name) {
    const bool friends = list == SocialList::Friends;
    MUIPop::MUIImmediate(Language::get(friends ? txt::kAskUnfriend : txt::kAskUnblock, XMLDecoder::escape(name)),
                         Callback<>::unowned([friends, id] {
                             // A removal needs no check for room, unlike askToAdd().
                             if (friends) return BuildingCommand::DeleteFriend(id, toastOf(txt::kFriendRemoved));
                             BuildingCommand::DeleteBlackList(id, toastOf(txt::kUnblocked));
                         }));
}

}  // namespace morvask::contacts
