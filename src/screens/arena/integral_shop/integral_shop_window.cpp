/*
 * Sells items for arena points, with the goods, the points and the player's rank all read from
 * ArenaInfoMgr. The window fills its list when it enters the scene, and each row keeps its own
 * copy of its offer. While shown, the window and its rows listen to the same points event, one to
 * redraw the total and the others to grey or restore their buttons. A tap is checked for rank and
 * then for points before the exchange request goes out, and its outcome is shown as a short toast.
 */
#include "screens/arena/integral_shop/integral_shop_window.h"

#include "engine/actions/action.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "game/arena/arena_requests.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "rules/props/prop_table.h"
#include "screens/arena/arena_texts.h"
#include "screens/common/held_button.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kShopToastSeconds = 0.8;
// Out of 255, so the black cover is a little over half opaque and the goods still show through.
constexpr std::uint8_t kLockOpacity = 140;

constexpr double kShopRim = 2;
constexpr double kPointsCaptionTop = 8;
constexpr double kGoodsTop = 96;
constexpr double kGoodsBottom = 4;
constexpr double kGoodsGap = 8;

constexpr double kIconSize = 100;
constexpr Vec2 kIconPlace{20, 20};
constexpr double kGoodsTextLeft = 140;
constexpr Size kTitleSize{360, 40};
constexpr Size kDescriptionSize{340, 100};
constexpr Size kPriceSize{120, 72};
constexpr double kGoodsRightInset = 20;

void shopToast(const std::string& text) {
    MUIAlter_singleLine::show({.info = text, .showSecond = kShopToastSeconds});
}

}  // namespace

// The limit itself still qualifies: with a limit of 100, rank 100 may buy and rank 101 may not. A
// limit of 0 means that there is none, and a rank of 0 is never above a limit.
bool IntegralShopItem::isRankLocked(const protocol::IntegralExchangeInfo& goods) {
    const int rank = ArenaInfoMgr::get().getRank();
    return goods.rankLimit != 0 && rank > goods.rankLimit;
}

void IntegralShopItem::init() {
    setName("goods" + std::to_string(data_.id));
    const auto back = add<ImageView>("famBack_big.png");
    setContentSize(back->getContentSize());
    REL::relParent(back);

    // The button has to exist before updateView, which sets its grey state first of all.
    uiExchange_ =
        add<Button>(Language::get(texts::arena::kExchangeGoods), "button_blue_normal.png", "button_general_down.png");
    uiExchange_->setName("exchange");
    REL::toParent(H::Right, V::Bottom, uiExchange_, kGoodsRightInset, 16);
    onClickHeld(*uiExchange_, {this, &IntegralShopItem::exchangeGoods});
    updateView();
}

// Adds its children without removing earlier ones, so it is meant to run once, from init. A second
// call would stack another icon and set of labels on the row.
void IntegralShopItem::updateView() {
    updateExchangeButtonState();
    const PropRow* item = Prop_temp.find(data_.propSid);
    // Goods whose item is not in the table keep just the background and the button.
    if (!item) return;

    const auto icon = add<ImageView>(IconManager::pathOf(item->propIcon));
    icon->setContentSize({kIconSize, kIconSize});
    REL::toParent(H::Left, V::Top, icon, kIconPlace.x, kIconPlace.y);

    const auto title =
        add<XMLLabel>(Language::get(texts::arena::kGoodsTitle, Language::get(item->prop), data_.propCount),
                      CssStyles::itemTitle24, kTitleSize, H::Left, V::Middle);
    title->setName("title");
    title->updateView();
    REL::toParent(H::Left, V::Top, title, kGoodsTextLeft, 2);

    const auto description =
        add<XMLLabel>(PlayerInstance::getPropDescripe2(data_.propSid), CssStyles::default20, kDescriptionSize);
    description->updateView();
    // Starts below the title: 2 + 40 + 6 = 48 from the top.
    REL::toParent(H::Left, V::Top, description, kGoodsTextLeft, 2 + kTitleSize.height + 6);

    const auto price = add<XMLLabel>(Language::get(texts::arena::kGoodsPrice, data_.needPoint), CssStyles::default22,
                                     kPriceSize, H::Center, V::Middle);
    price->setName("price");
    price->updateView();
    REL::toParent(H::Right, V::Top, price, kGoodsRightInset, 2);

    // Decided once: the player's rank does not move while the shop is open.
    if (isRankLocked(data_)) createLockIcon();
}

// Covers the whole row with a layer that takes touches itself. It is added last, so it lies above
// the button and the texts. The tip names the rank that is needed.
void IntegralShopItem::createLockIcon() {
    const auto cover = add<Layout>(getContentSize());
    cover->setName("locked");
    cover->setBackGroundColor(Color::rgb(0x000000, kLockOpacity));
    cover->setTouchEnabled(true);
    const auto plate = cover->add<ImageView>("lockedBack.png");
    REL::toParent(H::Center, V::Middle, plate);
    const auto tip = plate->addChild(
        XMLLabel::fitted(Language::get(texts::arena::kRankLocked, data_.rankLimit), CssStyles::default24));
    REL::toParent(H::Center, V::Middle, tip);
}

// The points may have changed while the row was not listening, so the button is brought up to date
// before the listener is added.
void IntegralShopItem::onEnter() {
    updateExchangeButtonState();
    listen(ArenaInfoMgr::get(), ArenaInfoMgr::EVT_TYPE_CHANGE_INTEGRAL, &IntegralShopItem::updateExchangeButtonState);
}

void IntegralShopItem::onExit() {
    ArenaInfoMgr::get().removeEventListener(ArenaInfoMgr::EVT_TYPE_CHANGE_INTEGRAL, this);
}

void IntegralShopItem::updateExchangeButtonState() {
    // Grey is a look only: a tap says what is missing.
    uiExchange_->setIsGray(ArenaInfoMgr::get().getIntegral() < data_.needPoint);
}

// Both conditions are checked here again because neither the grey look nor the cover is what
// decides. The rank comes first, so a player who lacks both rank and points is told about the
// rank.
void IntegralShopItem::exchangeGoods() {
    if (isRankLocked(data_)) return shopToast(Language::get(texts::arena::kRankLocked, data_.rankLimit));
    if (ArenaInfoMgr::get().getIntegral() < data_.needPoint)
        return shopToast(Language::get(texts::arena::kTooFewPoints));
    // Nothing is deducted here: the total and the buttons change with the points event. The
    // callback only reports the result.
    exec(arena::ExchangeGoodsCommand{data_}, {this, [](ReturnCode state) {
                                                  shopToast(state == ReturnCode::SUCCESS
                                                                ? Language::get(texts::arena::kExchanged)
                                                                : ErrorCode::getErrInfo(state));
                                              }});
}

void IntegralShopWindow::init() {
    setWindowTitle(Language::get(texts::arena::kShopTitle));
    REL::relParent(add<ImageView>("viewBack.png", Stretch::Nine), kShopRim, kShopRim, kShopRim, kShopRim);
    const auto caption = add<ImageView>("captionBack.png");
    REL::toParent(H::Center, V::Top, caption, 0, kPointsCaptionTop);
    // The label is as large as the caption picture, which keeps the centred text in its middle.
    uiPoints_ = caption->add<XMLLabel>("", CssStyles::default24, caption->getContentSize(), H::Center, V::Middle);
    uiPoints_->setName("points");

    uiList_ = add<ListView>();
    uiList_->setName("goods");
    uiList_->setItemsMargin(kGoodsGap);
    uiList_->setBounceEnabled(true);
    uiList_->setGravity(ListGravity::Center);
    // Leaves the upper 96 units free for the points caption.
    REL::relParent(uiList_, 0, 0, kGoodsTop, kGoodsBottom);
}

// Shows the current points before listening, as onExit drops the listener and changes made in
// between are not reported.
void IntegralShopWindow::onEnter() {
    updateBaseInfo();
    updateGoodsList();
    listen(ArenaInfoMgr::get(), ArenaInfoMgr::EVT_TYPE_CHANGE_INTEGRAL, &IntegralShopWindow::updateBaseInfo);
}

void IntegralShopWindow::onExit() {
    ArenaInfoMgr::get().removeEventListener(ArenaInfoMgr::EVT_TYPE_CHANGE_INTEGRAL, this);
}

void IntegralShopWindow::updateBaseInfo() {
    uiPoints_->setString(Language::get(texts::arena::kShopPoints, ArenaInfoMgr::get().getIntegral()));
    uiPoints_->updateView();
}

void IntegralShopWindow::updateGoodsList() {
    const auto& goods = ArenaInfoMgr::get().getIntegralExchangeList();
    // No goods in the model means an empty list, so offers from an earlier filling do not stay on
    // screen.
    if (!goods) return clearList(*uiList_);
    fillStaggeredInSight(*uiList_, *goods, [this](const protocol::IntegralExchangeInfo& offer) {
        return uiList_->add<IntegralShopItem>(offer);
    });
}

}  // namespace morvask
