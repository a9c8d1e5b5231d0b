/*
 * Builds the alliance's goods shop: a head with the points the player can spend above a list of
 * rows, one for each offer in the manager's allianceBox. AllianceShopWindow makes its nodes in
 * init and fills them in onEnter, looking each offer up by id; each AllianceGoodsItem then keeps
 * its own copy of the offer. A tap passes the row's limits and the points before the exchange
 * command is sent, and on success the row takes its data afresh from allianceBox and redraws
 * itself. The window and its rows listen for changes in the points only between onEnter and
 * onExit.
 */
#include "screens/alliance/shop/alliance_shop_window.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/alliance/alliance_requests.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "rules/props/prop_table.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/common/held_button.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

using namespace alliance::layout;

constexpr double kShopHeadHeight = 60;
constexpr double kGoodsIcon = 90;
constexpr double kTextGap = 12;
constexpr double kToastSeconds = 0.8;

AllianceManager& manager() {
    return AllianceManager::get();
}

}  // namespace

void AllianceShopWindow::init() {
    setWindowTitle(Language::get(texts::alliance::kShopTitle));
    const Size area = uiContainer()->getContentSize();
    const auto head = add<Scale9Sprite>("panelBack.png");
    head->setContentSize({area.width - 2 * kMargin, kShopHeadHeight});
    head->setPosition({area.width / 2, area.height - kMargin - kShopHeadHeight / 2});
    points_ = head->add<XMLLabel>("", CssStyles::yellow24, head->getContentSize(), H::Center, V::Middle);
    points_->setName("shopPoints");
    // The list takes what the head leaves: one margin under the list, one between list and head
    // and one above the head, hence three margins off the height.
    list_ = add<ListView>(Size{AllianceGoodsItem::kSize.width, area.height - 3 * kMargin - kShopHeadHeight});
    list_->setName("goodsList");
    list_->setItemsMargin(kRowGap);
    list_->setBounceEnabled(true);
    list_->setPosition({(area.width - AllianceGoodsItem::kSize.width) / 2, kMargin});
    listen(manager(), AllianceManager::EVT_TYPE_BY_KICK_OUT, &AllianceShopWindow::close);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AllianceShopWindow::reset);
}

void AllianceShopWindow::onEnter() {
    listen(manager(), AllianceManager::EVT_TYPE_CHANGE_CONTRIBUTION_POINT, &AllianceShopWindow::drawPoints);
    // Drawn once by hand, because a change made while the window was off the stage reached no
    // listener.
    drawPoints();
    const auto& goods = manager().allianceBox.shopGoodesList;
    std::vector<int> ids;
    if (goods) {
        for (const AllianceShopGoodsInfo& offer : *goods) ids.push_back(offer.id);
    }
    // Only the ids are collected in advance; the offer is looked up when its row is made. An offer
    // gone by then gives an empty handle in place of a row.
    fillStaggeredInSight(*list_, ids, [list = list_](int id) -> Handle<Node> {
        const AllianceShopGoodsInfo* offer = manager().allianceBox.findGoods(id);
        return offer ? Handle<Node>{list->add<AllianceGoodsItem>(*offer)} : Handle<Node>{};
    });
}

void AllianceShopWindow::onExit() {
    manager().removeEventListener(AllianceManager::EVT_TYPE_CHANGE_CONTRIBUTION_POINT, this);
}

void AllianceShopWindow::drawPoints() {
    points_->setString(Language::get(texts::alliance::kPointsToSpend, manager().getContributionPoint()));
}

void AllianceShopWindow::reset() {
    if (!alliance::isMember()) close();
}

// A row of goods

void AllianceGoodsItem::init() {
    setName("goods" + std::to_string(data_.id));
    const auto back = add<Scale9Sprite>("itemBack.png");
    back->setContentSize(getContentSize());
    back->setPosition(getContentSize().centre());
    icon_ = add<ImageView>();
    icon_->setContentSize({kGoodsIcon, kGoodsIcon});
    icon_->setPosition({kMargin + kGoodsIcon / 2, getHeight() / 2});
    exchange_ = add<Button>(Language::get(texts::alliance::kExchange), ButtonType::Blue);
    exchange_->setName("goodsExchange");
    exchange_->setPosition({getWidth() - kMargin - exchange_->getWidth() / 2, 10 + exchange_->getHeight() / 2});
    onClickHeld(*exchange_, {this, &AllianceGoodsItem::exchangeGoods});
    // The name and a description of two lines stay inside the row and keep a blank before the key.
    const double textLeft = 2 * kMargin + kGoodsIcon;
    const double textWidth = getWidth() - 2 * kMargin - exchange_->getWidth() - kTextGap - textLeft;
    title_ = alliance::addText(*this, "", {textWidth, 52}, {textLeft, 72}, H::Left, CssStyles::itemTitle24);
    title_->setName("goodsTitle");
    description_ = alliance::addText(*this, "", {textWidth, 66}, {textLeft, 6}, H::Left, CssStyles::default20);
    description_->setName("goodsDescription");
    // Above the button's key, which reaches 96 above the row's bottom.
    price_ = alliance::addText(*this, "", {160, 30}, {getWidth() - kMargin - 160, getHeight() - 32}, H::Center,
                               CssStyles::yellow20);
    price_->setName("goodsPrice");
    updateView();
}

void AllianceGoodsItem::onEnter() {
    listen(manager(), AllianceManager::EVT_TYPE_CHANGE_CONTRIBUTION_POINT,
           &AllianceGoodsItem::updateExchangeButtonState);
}

void AllianceGoodsItem::onExit() {
    manager().removeEventListener(AllianceManager::EVT_TYPE_CHANGE_CONTRIBUTION_POINT, this);
}

// Compares the id and the count bought today alone; when both match, the held data stays and
// nothing is redrawn.
void AllianceGoodsItem::setData(const AllianceShopGoodsInfo& data) {
    if (data.id == data_.id && data.todayBuiedCount == data_.todayBuiedCount) return;
    data_ = data;
    updateView();
}

// A limit of 0 means no daily limit. With a limit of 3, counts of 0 to 2 pass and 3 closes the
// offer.
bool AllianceGoodsItem::isDailyLimitReached() const {
    return data_.dailyBuyCountLimit > 0 && data_.todayBuiedCount >= data_.dailyBuyCountLimit;
}

// A needed level of 0 asks for nothing. With 5 needed, level 4 is below and level 5 is enough.
bool AllianceGoodsItem::isBelowLevel() const {
    return data_.allianceLvLimit > 0 && manager().getAllianceLv() < data_.allianceLvLimit;
}

void AllianceGoodsItem::updateView() {
    // The button comes first because its state needs no prop row: for a propSid that Prop_temp
    // lacks, the method stops below with the button already up to date.
    updateExchangeButtonState();
    const PropRow* item = Prop_temp.find(data_.propSid);
    if (!item) return;
    icon_->loadTexture(IconManager::pathOf(item->propIcon));
    icon_->setContentSize({kGoodsIcon, kGoodsIcon});
    const std::string name = Language::get(item->prop);
    title_->setString(data_.dailyBuyCountLimit > 0
                          ? Language::get(texts::alliance::kLimitedGoodsTitle, name, data_.propCount,
                                          data_.todayBuiedCount, data_.dailyBuyCountLimit)
                          : Language::get(texts::alliance::kGoodsTitle, name, data_.propCount));
    description_->setString(PlayerInstance::getPropDescripe2(data_.propSid));
    price_->setString(Language::get(texts::alliance::kPrice, data_.needContributionPoint));

    // The text doubles as the flag: empty means no cover. The daily limit is tested first, so an
    // offer closed by both shows that reason.
    std::string lock;
    if (isDailyLimitReached()) {
        lock = Language::get(texts::alliance::kDailyLimitReached);
    } else if (isBelowLevel()) {
        lock = Language::get(texts::alliance::kNeedsAllianceLevel, data_.allianceLvLimit);
    }
    // The cover is made on first need, then kept and shown or hidden, so a row that was never
    // closed has none.
    if (!lock.empty() && !lock_) {
        lock_ = add<alliance::LockCover>(getContentSize());
        lock_->setLocalZOrder(1);
    }
    if (lock_) {
        lock_->setVisible(!lock.empty());
        lock_->setText(lock);
    }
}

void AllianceGoodsItem::updateExchangeButtonState() {
    // Grey is a look: a tap while the points are short says so.
    exchange_->setIsGray(manager().getContributionPoint() < data_.needContributionPoint);
}

void AllianceGoodsItem::exchangeGoods() {
    // Tested again here, so that no command goes out for a closed offer even if a tap gets past
    // the cover.
    if (isDailyLimitReached() || isBelowLevel()) return;
    if (manager().getContributionPoint() < data_.needContributionPoint) {
        MUIAlter_singleLine::show({.info = Language::get(texts::alliance::kPointsShort), .showSecond = kToastSeconds});
        return;
    }
    exec(alliance::ExchangeGoodsCommand{data_},
         {this, [this](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
              // The fresh data has to be taken before updateView, which draws the count and the
              // cover from data_. If the offer is no longer listed, the old copy stays.
              if (const AllianceShopGoodsInfo* held = manager().allianceBox.findGoods(data_.id)) data_ = *held;
              alliance::showSuccess(Language::get(texts::alliance::kExchanged), kToastSeconds);
              updateView();
          }});
}

}  // namespace morvask
