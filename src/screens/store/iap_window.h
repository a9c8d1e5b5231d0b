#pragma once

#include "game/award/award_data_decoder.h"
#include "game/store/goods_manager.h"
#include "game/store/new_package_manager.h"
#include "screens/common/tabbed_window.h"
#include "screens/store/vip_progress.h"

namespace morvask {

class AwardItem;
class BitmapLabel;
class ListView;
class ScrollView;
class XMLLabel;

/// The diamond store: the diamond packs, and the starter packs that the player has yet to buy. It credits nothing: a
/// tap hands the pack to the build's purchase manager, and the window redraws from what the server confirms.
class IAPWindow : public TabbedWindow {
public:
    static constexpr const char* kClassName = "IAPWindow";

    IAPWindow() : TabbedWindow{kClassName, 1} {}

private:
    void init() override;
    void updateGiftMark();
    void toVip();
};

/// The VIP progress, the first purchase's bonus and the grid of diamond packs.
class GemsView : public Layout {
public:
    /// `toVip` puts the VIP window in the store's place.
    GemsView(Size size, Callback<> toVip) : Layout{size}, toVip_{std::move(toVip)} {}

private:
    void init() override;
    void initVip(Node& block);
    void initFirstRecharge(Node& panel);
    void refreshVipData();
    void refreshFirstRecharge();
    void placeGrid();

    Callback<> toVip_;
    std::optional<VipProgress> vip_;
    Handle<Node> firstRecharge_;
    Handle<Node> morePay_;
    Handle<ScrollView> grid_;
    double panelHeight_ = 0;
};

/// One diamond pack: a tap buys it. In the double-recharge card's pop-up, a tap gives a pack whose first-purchase
/// bonus has been used the bonus back; there it shows no price, and what it can do is read once.
class GemsItem : public Layout {
public:
    static constexpr Size kSize{298, 140};

    enum class Use { Buy, ResetBonus };

    explicit GemsItem(GoodsInfo goods, Use use = Use::Buy) : Layout{kSize}, goods_{std::move(goods)}, use_{use} {}

private:
    void init() override;
    void refreshTriple();
    void buy();
    void reset();

    GoodsInfo goods_;
    Use use_;
    Handle<Node> badge_;
};

/// The packs of the store's grid, for the double-recharge card to give one its first-purchase bonus back. Shown in a
/// pop-up; it closes when a reset succeeds.
class ResetDoubleRechargePopWindow : public Layout {
public:
    static constexpr Size kSize{620, 500};

    ResetDoubleRechargePopWindow() : Layout{kSize} {}

    /// Shows it in its pop-up.
    static void show();

private:
    void init() override;
};

/// The starter packs not yet bought, one card each.
class GiftView : public Layout {
public:
    explicit GiftView(Size size) : Layout{size} {}

private:
    void init() override;
    void refreshEmpty();

    Handle<ListView> list_;
    Handle<XMLLabel> empty_;
};

class GiftItem : public Layout {
public:
    static constexpr Size kSize{640, 700};
    /// The card lists no more; the pop-up lists them all.
    static constexpr std::size_t kMostRows = 4;

    GiftItem(int sid, Handle<ListView> list) : Layout{kSize}, sid_{sid}, list_{std::move(list)} {}

private:
    void init() override;
    void showTime(int seconds);
    void showAll();
    void buy();
    void bought();
    const NewPackageInfo* pack() const;

    int sid_;
    Handle<ListView> list_;
    Handle<Node> countdown_;
    Handle<BitmapLabel> time_;
};

/// One part of a starter pack.
class GiftAwardItem : public Layout {
public:
    static constexpr Size kSize{623, 80};

    explicit GiftAwardItem(AwardItemData award) : Layout{kSize}, award_{std::move(award)} {}

private:
    void init() override;

    AwardItemData award_;
};

/// A price as the store writes it: the currency, then two decimals.
std::string priceText(const char* key, const std::optional<IapData>& price);

}  // namespace morvask
