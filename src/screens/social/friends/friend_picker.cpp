/*
 * Builds a pop-up with one row for each friend, read once from the social model, so a friend added
 * later does not appear in it. A tap on a row's button sends the friend's name out as an event on
 * the model and closes the pop-up. The view knows nothing of who listens.
 */
#include "screens/social/friends/friend_picker.h"

#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "game/social/social_manager.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr Size kRowSize{500, 90};

}  // namespace

void FriendLsitView::open() {
    const auto picker = make<FriendLsitView>();
    // The pop-up's handle exists only once show() returns, so popup_ is set last and pick() tests
    // it.
    picker->setPopup(MUIAlter::show({.info = picker,
                                     .title = Language::get(texts::social::kPickFriendTitle),
                                     .flag = AlterButtons::None,
                                     .isShowCloseButton = true}));
}

void FriendLsitView::init() {
    setName("friendPicker");
    const SocialManager& social = SocialManager::get();
    if (social.getFriendCount() == 0) {
        const auto empty = add<XMLLabel>(Language::get(texts::social::kNoFriendsToPick), CssStyles::default24,
                                         getContentSize(), H::Center, V::Middle);
        empty->setName("noFriendsToPick");
        // Without friends the message fills the view and no list is made.
        return;
    }
    const auto list = add<ListView>(getContentSize());
    list->setItemsMargin(4);
    for (const auto& [id, entry] : social.getFriendList()) {
        const auto row = make<Layout>(kRowSize);
        row->setName("friendPick" + std::to_string(id.number()));
        const auto name = row->add<XMLLabel>(XMLDecoder::escape(entry.name), CssStyles::default24,
                                             Size{300, kRowSize.height}, H::Left, V::Middle);
        name->setName("pickName");
        name->setPosition({16, 0});
        const auto button = row->add<Button>(Language::get(texts::social::kPick), ButtonType::Green);
        button->setName("pick" + std::to_string(id.number()));
        REL::toParent(H::Right, V::Middle, button, 10);
        // The caption stands on the key, above the reflection: the caption, not the button, lines up with the name.
        const double raised = button->uiText()->getWorldBox().centre().y - button->getWorldBox().centre().y;
        // With the caption's centre at 49 and the button's at 45, raised is 4; the button goes
        // down by 4 and its caption lands on 45, the middle of the 90 high row.
        button->setPosition(button->getPosition() - Vec2{0, raised});
        // The handler keeps its own copy of the unescaped name, so it does not depend on the
        // model's entry, which may go while the pop-up is up.
        button->onClick(this, [this, picked = entry.name] { pick(picked); });
        list->pushBackCustomItem(row);
    }
}

void FriendLsitView::pick(const std::string& name) {
    // The name lives in the tapped button's handler, so it is handed on before the pop-up is
    // closed.
    SocialManager::get().dispatchEvent(SocialManager::EVT_ONE_FRIEND_REFRESH, name);
    if (popup_) popup_->hide();
}

}  // namespace morvask
