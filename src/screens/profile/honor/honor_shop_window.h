#pragma once

#include <array>
#include <vector>

#include "protocol/honour/honour_messages.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class ListView;
class XMLLabel;

/// One of the honour goods: its prices, its lock by senior command level and its exchange.
class HonorShopItem : public Layout {
public:
    explicit HonorShopItem(protocol::HonorGoods goods) : goods_{goods} {}

    void refreshBtnState();

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void exchange();

    protocol::HonorGoods goods_;
    Handle<Button> button_;
    Handle<Node> lock_;
};

/// Goods for honour medals and revenge points, by kind, from the list that the opener fetched.
class HonorShopWindow : public AbstractWindow {
public:
    static constexpr int kTabs = 4;

    explicit HonorShopWindow(std::vector<protocol::HonorGoods> goods)
        : AbstractWindow{"HonorShopWindow", 1}, goods_{std::move(goods)} {}

    /// From 1, left to right; only the first two are shown.
    void selectTab(int tab);

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void updateBaseInfo();

    std::vector<protocol::HonorGoods> goods_;
    /// By kind, in the order of the tabs' lists: accessories, items, troops, the rest.
    std::array<std::vector<protocol::HonorGoods>, kTabs> lists_;
    std::array<Handle<Button>, kTabs> tabs_;
    std::array<Handle<ListView>, kTabs> pages_;
    Handle<XMLLabel> caption_;
};

}  // namespace morvask
