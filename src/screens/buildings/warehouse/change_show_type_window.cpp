/*
 * Shows a row of city looks, lets the player pick one whose buff is running, and sends the change.
 * A tap goes through choose, which stores the pick in chooseShowType_ and lets showChoice move the
 * frame. Nothing reaches the server until replace runs, which compares the pick with the look the
 * city has at that moment.
 */
#include "screens/buildings/warehouse/change_show_type_window.h"

#include "engine/scene/rel.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/player/player_instance.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/common/actions/profile_command.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

constexpr Size kShowTypeSize{500, 340};
constexpr Vec2 kFirstIcon{70, 250};
constexpr double kIconStep = 120;
constexpr Size kShowTypeNameSize{116, 60};
constexpr double kNameBottom = 128;
constexpr double kShowTypeButtonBottom = 12;

// Looks stand side by side in the order of their buff ids: the first at x 70, the second at 70 +
// 120 = 190, both at y 250.
Vec2 placeOf(int showType) {
    return kFirstIcon + Vec2{kIconStep * (showType - buffSid::kFirstCityLook), 0};
}

}  // namespace

void ChangeShowTypeWindow::init() {
    setContentSize(kShowTypeSize);
    setTouchEnabled(true);
    for (int showType = buffSid::kFirstCityLook; showType <= buffSid::kLastCityLook; ++showType) addSkin(showType);
    choiceFrame_ = add<ImageView>("roleHeadChoose.png");
    chooseShowType_ = PlayerInstance::get().getPlayerShowType();
    showChoice();

    const auto button = add<Button>(Language::get(texts::buildings::kChange), ButtonType::Blue);
    button->setName("replaceLook");
    button->onClick(this, &ChangeShowTypeWindow::replace);
    REL::toParent(H::Center, V::Bottom, button, 0, kShowTypeButtonBottom);
}

void ChangeShowTypeWindow::addSkin(int showType) {
    // Each id from the first to the last look must have an item: value() throws on an id without
    // one.
    const PropRow& prop = Prop_temp.at(BuffQueueInfoMgr::getPropSidByBuffSid(showType).value());
    const Vec2 place = placeOf(showType);
    const auto icon = popup::addPicture(*this, IconManager::pathOf(prop.propIcon), place);
    icon->setName(fmt::format("look{}", showType));
    icon->setIsGray(!BuffQueueInfoMgr::get().checkActive(showType));
    icon->onClick(this, [this, showType] { choose(showType); });
    const Rect nameBox{{place.x - kShowTypeNameSize.width / 2, kNameBottom}, kShowTypeNameSize};
    popup::addText(*this, Language::get(prop.prop), nameBox, H::Center, CssStyles::default20)->setVAlign(V::Top);
}

// The buff is checked again at the tap, because the grey of the icon was set once in init. A
// refused tap leaves the earlier pick and its frame as they were.
void ChangeShowTypeWindow::choose(int showType) {
    if (!BuffQueueInfoMgr::get().checkActive(showType))
        return MUIPop::toast(Language::get(texts::buildings::kUseSkinsItemFirst));
    chooseShowType_ = showType;
    showChoice();
}

void ChangeShowTypeWindow::showChoice() {
    // A look without an item has no icon here to be framed, so the frame is hidden; the place it
    // then gets does not show.
    choiceFrame_->setVisible(BuffQueueInfoMgr::getPropSidByBuffSid(chooseShowType_).has_value());
    choiceFrame_->setPosition(placeOf(chooseShowType_));
}

void ChangeShowTypeWindow::replace() {
    // Whether the pick is the standard look is worked out now and copied, so the message does not
    // depend on the window, which may be gone by then.
    const auto finish = [self = Handle<Node>{this}, isStandard = chooseShowType_ == kStandardCityLook] {
        if (self) AbstractAlter::hideAround(*self);
        MUIPop::toast(
            Language::get(isStandard ? texts::buildings::kBaseAlreadyStandardSkin : texts::buildings::kSkinChanged));
    };
    if (chooseShowType_ == PlayerInstance::get().getPlayerShowType()) return finish();
    // Unowned: the change is told after the window has closed too; the window is held by a handle.
    Command::changeCityShowType(chooseShowType_, Callback<>::unowned(finish));
}

}  // namespace morvask
