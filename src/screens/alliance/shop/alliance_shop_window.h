#pragma once

#include "engine/widgets/list_view.h"
#include "game/alliance/alliance_box.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/common/abstract_window.h"
#include "ui/buttons/button.h"

namespace morvask {

/// The goods that members buy with the contribution they can spend. The opener has fetched the goods.
class AllianceShopWindow : public AbstractWindow {
public:
    static constexpr double kRowGap = 8;

    AllianceShopWindow() : AbstractWindow{"AllianceShopWindow", 1} {}

    Handle<ListView> list() const { return list_; }

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void drawPoints();
    void reset();

    Handle<XMLLabel> points_;
    Handle<ListView> list_;
};

/// One of the goods: the item, its price and limits, and the exchange; a cover while a limit stands in the way.
class AllianceGoodsItem : public Layout {
public:
    static constexpr Size kSize{600, 130};

    explicit AllianceGoodsItem(AllianceShopGoodsInfo data) : Layout{kSize}, data_{std::move(data)} {}

    void setData(const AllianceShopGoodsInfo& data);
    const AllianceShopGoodsInfo& getData() const { return data_; }
    void updateView();
    void updateExchangeButtonState();
    void exchangeGoods();

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    bool isDailyLimitReached() const;
    bool isBelowLevel() const;

    AllianceShopGoodsInfo data_;
    Handle<ImageView> icon_;
    Handle<XMLLabel> title_;
    Handle<XMLLabel> description_;
    Handle<XMLLabel> price_;
    Handle<Button> exchange_;
    Handle<alliance::LockCover> lock_;
};

}  // namespace morvask
