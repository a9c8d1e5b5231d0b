/*
 * Shows the friends and the black list as two tabs, each with a page that draws its rows from the
 * social model. The model is the only source: a page keeps no entries of its own, only rows whose
 * names carry the players' ids. Buttons on a row open the player's card or ask for removal, and
 * the row goes only when the model's delete event comes back. Count and empty message are
 * refreshed after each change of the rows.
 */
#include "screens/social/friends/player_info_social.h"

#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "screens/social/friends/contact_actions.h"
#include "screens/social/friends/player_card.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

namespace txt = texts::social;

constexpr Size kRowSize{616, 96};
constexpr double kCountHeight = 44;

}  // namespace

void PlayerInfoSocialPage::init() {
    const bool friends = kind_ == contacts::SocialList::Friends;
    setName(friends ? "friendPage" : "blackPage");
    count_ = add<XMLLabel>("", CssStyles::default24, Size{getWidth() - 40, kCountHeight}, H::Left, V::Middle);
    count_->setName(friends ? "friendCount" : "blackCount");
    count_->setPosition({20, getHeight() - kCountHeight});
    // Leaves 6 between list and count: on a page 700 high the count starts at 656 and the list is
    // 650 tall.
    list_ = add<ListView>(Size{getWidth(), getHeight() - kCountHeight - 6});
    list_->setItemsMargin(4);
    list_->setGravity(ListGravity::Center);
    empty_ = add<XMLLabel>(Language::get(friends ? txt::kNoFriends : txt::kNobodyBlocked), CssStyles::default24,
                           Size{getWidth() - 40, 120}, H::Center, V::Middle);
    empty_->setName(friends ? "noFriends" : "nobodyBlocked");
    empty_->setPosition({20, getHeight() / 2 - 60});
    // Comes after count_, list_ and empty_ are made, because it uses all three.
    rebuild();
    SocialManager& social = SocialManager::get();
    // Both kinds follow a reset, but each listens only to the add and delete events of its own
    // list.
    listen(social, SocialManager::EVT_TYPE_RESET, &PlayerInfoSocialPage::rebuild);
    if (friends) {
        listen(social, SocialManager::EVT_ADD_FRIEND_REFRESH, &PlayerInfoSocialPage::added);
        listen(social, SocialManager::EVT_DELETE_FRIEND_REFRESH, &PlayerInfoSocialPage::deleted);
    } else {
        listen(social, SocialManager::EVT_ADD_BLACK_REFRESH, &PlayerInfoSocialPage::added);
        listen(social, SocialManager::EVT_DELETE_BLACK_REFRESH, &PlayerInfoSocialPage::deleted);
    }
}

// Returns the model's own list by reference, so each call sees its present state; callers need not
// refresh anything first.
const SocialManager::SocialBox& PlayerInfoSocialPage::entries() const {
    const SocialManager& social = SocialManager::get();
    return kind_ == contacts::SocialList::Friends ? social.getFriendList() : social.getBlackList();
}

void PlayerInfoSocialPage::addRow(const SocialInfo& entry) {
    const auto row = make<Layout>(kRowSize);
    // deleted() reads the id back from this name, so the prefix must be the same in both places.
    row->setName("socialRow" + std::to_string(entry.id.number()));
    const auto back = row->add<ImageView>("friendBottom.png", Stretch::Nine);
    back->setContentSize(kRowSize);
    REL::toParent(H::Center, V::Middle, back);
    const auto name = row->add<XMLLabel>(Language::get(txt::kEntryName, XMLDecoder::escape(entry.name)),
                                         CssStyles::default24, Size{360, kRowSize.height}, H::Left, V::Middle);
    name->setPosition({24, 0});
    // Copies for the handlers, which live as long as the row, while entry is only borrowed for
    // this call. The name is kept unescaped, as the card and the question escape it themselves.
    const PlayerId id = entry.id;
    const std::string player = entry.name;
    const auto info = row->add<ImageView>("infoButton_normal.png");
    info->setName("socialInfo");
    REL::toParent(H::Right, V::Middle, info, 110);
    BaseButton::extend(info);
    info->onClick(this, [id, player] { ChatInfoPopView::open(id, player); });
    const auto remove = row->add<ImageView>("canelButton2_normal.png");
    remove->setName("socialDelete");
    REL::toParent(H::Right, V::Middle, remove, 20);
    BaseButton::extend(remove);
    // Only asks; the row stays until deleted() finds the player gone from the model.
    remove->onClick(this, [this, id, player] { contacts::askToRemove(kind_, id, player); });
    list_->pushBackCustomItem(row);
}

void PlayerInfoSocialPage::rebuild() {
    // Emptied first, or a second call would show each player twice.
    list_->removeAllItems();
    for (const auto& [id, entry] : entries()) addRow(entry);
    list_->refreshView();
    refreshCount();
}

void PlayerInfoSocialPage::added(const SocialInfo& entry) {
    // The new row goes to the end, whatever its place in the model's order; the next rebuild()
    // puts it there. No check is made for a row that already exists.
    addRow(entry);
    list_->refreshView();
    refreshCount();
}

// The event does not say who left, so every row is compared with the model. This also clears
// several departures at once.
void PlayerInfoSocialPage::deleted() {
    // Runs backwards because a removal shifts the rows behind it: with four rows, taking out row 2
    // moves row 3 to 2, and that one has been checked already.
    for (int index = list_->getItemCount() - 1; index >= 0; --index) {
        const std::string& name = list_->getItem(index)->getName();
        // From "socialRow42" the first nine characters are cut and 42 is left. A row without a
        // number after the prefix would make stoll throw, so the list may hold only rows from
        // addRow().
        const PlayerId id{std::stoll(name.substr(std::string_view{"socialRow"}.size()))};
        if (!entries().contains(id)) list_->removeItem(index);
    }
    list_->refreshView();
    refreshCount();
}

void PlayerInfoSocialPage::refreshCount() {
    const bool friends = kind_ == contacts::SocialList::Friends;
    // Counts the model's entries, not the rows, so the model must have changed before its event
    // calls this.
    const int count = static_cast<int>(entries().size());
    count_->setString(Language::get(friends ? txt::kFriendCount : txt::kBlackCount, count,
                                    friends ? SocialManager::MAX_FRIEND_COUNT : SocialManager::MAX_BLACK_COUNT));
    empty_->setVisible(count == 0);
}

void PlayerInfoSocial::init() {
    setName("playerInfoSocial");
    tabs_ = add<SwitchButtonContainer>(0);
    tabs_->setFrameVisible(false);
    REL::relParent(tabs_);
    tabs_->initButtons({{Language::get(txt::kFriendsTab), {this, &PlayerInfoSocial::show}},
                        {Language::get(txt::kBlackListTab), {this, &PlayerInfoSocial::show}}},
                       1);
    show(1);
}

// Tabs count from 1 and pages_ from 0: tab 2 uses pages_[1], the black list. Any other number than
// 1 or 2 would reach outside the array.
void PlayerInfoSocial::show(int tab) {
    // A reference, so that the page made below is stored in the array and found again at the next
    // tap.
    Handle<PlayerInfoSocialPage>& page = pages_[tab - 1];
    if (!page) {
        const Handle<Node> area = tabs_->viewLayer();
        page =
            area->add<PlayerInfoSocialPage>(Size{area->getWidth(), area->getHeight() - SwitchButtonContainer::kPageTop},
                                            tab == 1 ? contacts::SocialList::Friends : contacts::SocialList::BlackList);
    }
    // The other page is hidden, not dropped, and keeps its rows; one not yet made is skipped.
    for (const auto& each : pages_)
        if (each) each->setVisible(each == page);
}

}  // namespace morvask
