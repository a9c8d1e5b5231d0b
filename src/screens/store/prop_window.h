#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/widgets/list_view.h"
#include "protocol/activities/dynamic_details.h"
#include "rules/props/prop_table.h"
#include "screens/common/abstract_window.h"
#include "screens/common/list_items.h"
#include "ui/tabs/switch_button_container.h"

namespace morvask {

class PropView;
class TimeLimitBuyView;

/// The items window: the bag, the item shop and, while a time-limited shop is open, that shop. The bag and the shop
/// each have four lists by kind; every list and the shop's page are made when first shown and then kept.
class PropWindow : public AbstractWindow {
public:
    static constexpr const char* kClassName = "PropWindow";

    static constexpr int kBagTab = 1;
    static constexpr int kShopTab = 2;
    static constexpr int kSaleTab = 3;

    static constexpr int kAllKinds = 1;
    static constexpr int kBoostKinds = 2;
    static constexpr int kChestKinds = 3;
    static constexpr int kOtherKinds = 4;
    /// Opened on the time-limited shop, before a kind has been chosen.
    static constexpr int kNoKindYet = 5;

    /// `saleSid` and `saleGoods` are what an opener has fetched of a time-limited shop; without them the window
    /// fetches the open one's goods when its tab is first chosen.
    PropWindow(int oneMenuTag, bool openActivity = false, int saleSid = 0,
               std::vector<protocol::TimeLimitGoods> saleGoods = {})
        : AbstractWindow{kClassName, 1},
          oneMenuTag_{oneMenuTag == kSaleTab && !openActivity ? kBagTab : oneMenuTag},
          twoMenuTag_{oneMenuTag_ == kSaleTab ? kNoKindYet : kAllKinds},
          openActivity_{openActivity},
          saleSid_{saleSid},
          saleGoods_{std::move(saleGoods)} {}

    int oneMenuTag() const { return oneMenuTag_; }
    int twoMenuTag() const { return twoMenuTag_; }
    /// Empty until the list has been shown.
    Handle<PropView> listPage(int top, int kind) const;

private:
    void init() override;
    void topTabChosen(int tab);
    void kindChosen(int kind);
    void showListPage();
    void showSalePage();
    void fetchSale();
    void makeSalePage(int sid, std::vector<protocol::TimeLimitGoods> goods);
    Size pageSize() const;

    int oneMenuTag_;
    int twoMenuTag_;
    bool openActivity_;
    int saleSid_;
    std::vector<protocol::TimeLimitGoods> saleGoods_;
    bool isFetchingSale_ = false;

    Handle<SwitchButtonContainer> tabs_;
    Handle<SwitchButtonContainer> kinds_;
    Handle<Node> pageArea_;
    /// By top tab (bag, shop) and kind.
    std::array<std::array<Handle<PropView>, 4>, 2> pages_;
    Handle<TimeLimitBuyView> timeBuyPage_;
};

/// One list of the bag or the shop. Its rows come one every tenth of a second. A bag list adds a row for an item
/// that the player comes to hold, at its sorted place, and takes the rows of items used up off by themselves.
class PropView : public Layout {
public:
    PropView(Size size, int oneMenuTag, int twoMenuTag)
        : Layout{size}, oneMenuTag_{oneMenuTag}, twoMenuTag_{twoMenuTag} {}

    Handle<ListView> list() const { return list_; }
    /// The list as it stands in the models now.
    static std::vector<PropSid> sidsOf(int oneMenuTag, int twoMenuTag);

private:
    void init() override;
    void fill();
    void addRes();
    bool reachesPastTheView() const;
    void gained(const protocol::PropInfo& prop);
    bool isBag() const { return oneMenuTag_ == PropWindow::kBagTab; }
    std::vector<PropSid> shownSids() const;

    int oneMenuTag_;
    int twoMenuTag_;
    Handle<ListView> list_;
    std::deque<PropSid> queue_;
};

/// An item in the bag, with its count and a use button, or in the shop, with its price and a buy button.
class PropItem : public ListItem3 {
public:
    PropItem(PropSid sid, int oneMenuTag, Handle<ListView> list) : sid_{sid}, oneMenuTag_{oneMenuTag}, list_{list} {}

    PropSid sid() const { return sid_; }

private:
    void init() override;
    void refreshCount();
    void use();
    void buy();
    void relocate();
    void relocateAnywhere();

    PropSid sid_;
    int oneMenuTag_;
    Handle<ListView> list_;
};

}  // namespace morvask
