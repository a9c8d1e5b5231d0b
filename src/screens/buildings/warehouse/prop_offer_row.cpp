/*
 * Builds the row for one item and keeps its count, button and price in step with what the player
 * owns. The constructor sets what stays the same, and showCount redraws the rest whenever the
 * item's count is announced or a login resets the data. A press goes to use, which picks the
 * command.
 */
#include "screens/buildings/warehouse/prop_offer_row.h"

#include "engine/scene/rel.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/common/actions/prop_command.h"
#include "services/language.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

constexpr Vec2 kOfferButtonInset{15, 8};

}  // namespace

PropOfferRow::PropOfferRow(PropSid sid, Keys keys, const std::string& description) : sid_{sid}, keys_{keys} {
    const PropRow& prop = Prop_temp.at(sid);
    setName(fmt::format("prop{}", sid));
    icon->loadTexture(IconManager::pathOf(prop.propIcon));
    // The item's own name is put into the text of keys.name, so the caller decides how the title
    // looks.
    title->setString(Language::get(keys.name, Language::get(prop.prop)));
    describe->setCssStyle(CssStyles::default20);
    describe->setString(description);

    btnUse->setName("use");
    btnUse->setType(ButtonType::Blue);
    btnUse->onClick(this, &PropOfferRow::use);
    REL::toParent(H::Right, V::Bottom, btnUse, kOfferButtonInset.x, kOfferButtonInset.y);
    price_ = PriceTag::attachTo(*btnUse, V::Top);
    price_->setPrice(prop.price);

    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(sid), &PropOfferRow::showCount);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &PropOfferRow::showCount);
    // Comes last, because showCount writes to the price tag that was attached above.
    showCount();
}

void PropOfferRow::showCount() {
    const int owned = PropsInfoMgr::get().getPlayerPropByID(sid_);
    hasUse->setString(Language::get(keys_.owned, owned));
    btnUse->setType(owned > 0 ? ButtonType::Blue : ButtonType::Yellow);
    btnUse->setString(Language::get(owned > 0 ? texts::buildings::kUse : texts::buildings::kBuyUse));
    price_->setVisible(owned == 0);
}

void PropOfferRow::use() {
    // The count is read at the press: with 1 owned the item is used, with 0 it is bought and used.
    PropsInfoMgr::get().getPlayerPropByID(sid_) > 0 ? BuildingCommand::UseProp(sid_)
                                                    : BuildingCommand::BuyAndUseProp(sid_);
}

}  // namespace morvask
