#pragma once

#include "protocol/arena/arena_records.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class Button;
class ListView;
class XMLLabel;

/// One offer of the points shop: the item, its count and price, and the exchange button. An offer kept for better
/// ranks is covered by a lock.
class IntegralShopItem : public Layout {
public:
    explicit IntegralShopItem(protocol::IntegralExchangeInfo data) : data_{std::move(data)} {}

    const protocol::IntegralExchangeInfo& getData() const { return data_; }

    /// Whether the player's rank keeps them from it. A player off the ladder is within every limit.
    static bool isRankLocked(const protocol::IntegralExchangeInfo& goods);

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void exchangeGoods();
    void createLockIcon();
    void updateExchangeButtonState();
    void updateView();

    protocol::IntegralExchangeInfo data_;
    Handle<Button> uiExchange_;
};

/// Exchanges arena points for items. The goods are those of the shop request made just before it opened.
class IntegralShopWindow : public AbstractWindow {
public:
    IntegralShopWindow() : AbstractWindow{"IntegralShopWindow", 1} {}

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void updateBaseInfo();
    void updateGoodsList();

    Handle<XMLLabel> uiPoints_;
    Handle<ListView> uiList_;
};

}  // namespace morvask
