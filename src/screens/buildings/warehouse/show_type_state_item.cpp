/*
 * Shows the look the city has now, with its item, its time left and the buttons to lengthen or
 * change it. Each relevant event leads to refresh, which looks up the item of the current look and
 * hands over to showSkin or, when there is none, to showStandardLook. A skin gets a BuffWatch as a
 * child, which drives the countdown through showCountdown until the next refresh replaces it.
 */
#include "screens/buildings/warehouse/show_type_state_item.h"

#include "engine/scene/rel.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/warehouse/buff_watch.h"
#include "screens/buildings/warehouse/change_show_type_window.h"
#include "screens/buildings/warehouse/prop_offer_row.h"
#include "screens/common/actions/prop_command.h"
#include "screens/common/texts/buildings_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

constexpr double kButtonMargin = 15;
constexpr double kUseButtonBottom = 56;
constexpr double kStackedReplaceBottom = -14;
constexpr double kLoneReplaceBottom = 8;

/// Nothing for the standard look.
std::optional<PropSid> shownSkinProp() {
    return BuffQueueInfoMgr::getPropSidByBuffSid(PlayerInstance::get().getPlayerShowType());
}

}  // namespace

void ShowTypeStateItem::init() {
    setName("cityLook");
    describe->setCssStyle(CssStyles::default20);
    countdown_ = popup::addText(*this, "", PropOfferRow::kCountdownBox);
    countdown_->setName("countdown");

    btnUse->setName("use");
    btnUse->setType(ButtonType::Blue);
    btnUse->setString(Language::get(texts::buildings::kUse));
    // The item is looked up at the press and not captured, so the button follows a look that has
    // changed since init.
    btnUse->onClick(this, [] {
        if (const auto sid = shownSkinProp()) BuildingCommand::UseProp(*sid);
    });
    REL::toParent(H::Right, V::Bottom, btnUse, kButtonMargin, kUseButtonBottom);
    replaceButton_ = add<Button>(Language::get(texts::buildings::kChange), ButtonType::Blue);
    replaceButton_->setName("changeLook");
    replaceButton_->onClick(this, [] { MUIPop::sheet(make<ChangeShowTypeWindow>()); });

    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::showType, &ShowTypeStateItem::refresh);
    // Not narrowed to one item with of(), because the item shown here changes with the look.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop, &ShowTypeStateItem::refresh);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &ShowTypeStateItem::refresh);
    refresh();
}

void ShowTypeStateItem::refresh() {
    // The old watcher goes first. Otherwise each refresh would add one more, and the watcher of a
    // former look would go on writing to the same countdown.
    if (buffWatch_) buffWatch_->removeFromParent();
    const std::optional<PropSid> sid = shownSkinProp();
    hasUse->setVisible(sid.has_value());
    btnUse->setVisible(sid.has_value());
    // With a skin the button makes room for the use button above it and sits at -14; alone it sits
    // at 8.
    REL::toParent(H::Right, V::Bottom, replaceButton_, kButtonMargin, sid ? kStackedReplaceBottom : kLoneReplaceBottom);
    sid ? showSkin(Prop_temp.at(*sid)) : showStandardLook();
}

void ShowTypeStateItem::showStandardLook() {
    icon->loadTexture(IconManager::pathOf("propIcon/defaultBuild.png"));
    title->setString(
        Language::get(texts::buildings::kItemTitle24Value, Language::get(texts::buildings::kStandardSkin)));
    describe->setString(Language::get(texts::buildings::kHowBaseLooksWorld));
    // No watcher runs for the standard look, so the countdown of an earlier skin has to be hidden
    // here.
    showCountdown(std::nullopt);
}

void ShowTypeStateItem::showSkin(const PropRow& prop) {
    const int owned = PropsInfoMgr::get().getPlayerPropByID(prop.propSid);
    icon->loadTexture(IconManager::pathOf(prop.propIcon));
    title->setString(Language::get(texts::buildings::kItemTitle24Value, Language::get(prop.prop)));
    describe->setString(PlayerInstance::getPropDescripe(prop.propSid));
    hasUse->setString(Language::get(texts::buildings::kOwnedUc277, owned));
    // Unlike PropOfferRow, this row does not buy: with none owned the button is disabled and grey.
    btnUse->setEnabled(owned > 0);
    btnUse->setIsGray(owned == 0);
    // The countdown is not set here, because the watcher's own init makes the first report.
    buffWatch_ = add<BuffWatch>(prop.buffSid, BuffWatch::Report{this, &ShowTypeStateItem::showCountdown});
}

void ShowTypeStateItem::showCountdown(const std::optional<std::string>& timeLeft) {
    // With no time left the old text stays in the label but is hidden.
    countdown_->setVisible(timeLeft.has_value());
    if (timeLeft) countdown_->setString(Language::get(texts::buildings::kGreen20DurationUc1055, *timeLeft));
}

}  // namespace morvask
