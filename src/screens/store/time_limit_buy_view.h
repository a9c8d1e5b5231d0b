#pragma once

#include <algorithm>
#include <vector>

#include "engine/widgets/list_view.h"
#include "protocol/activities/dynamic_details.h"
#include "screens/common/list_items.h"

namespace morvask {

class TimeLimitBuyInfo;

/// The goods of one time-limited shop, as fetched when the page was made; they go when the shop closes. Everything is
/// bought from the shop whose sid the page holds.
class TimeLimitBuyView : public Layout {
public:
    TimeLimitBuyView(Size size, int activitySid, std::vector<protocol::TimeLimitGoods> goods)
        : Layout{size}, activitySid_{activitySid}, goods_{std::move(goods)} {}

    int activitySid() const { return activitySid_; }
    Handle<ListView> list() const { return list_; }

private:
    void init() override;
    void openChanged();

    int activitySid_;
    std::vector<protocol::TimeLimitGoods> goods_;
    Handle<ListView> list_;
};

/// One item on sale, with its two prices and the purchases left. The counter lives in the row: the server keeps the
/// real one, and the next window fetches it again. A count past the limit reads as the limit.
class TimeLimitBuyItem : public ListItem3 {
public:
    TimeLimitBuyItem(int activitySid, protocol::TimeLimitGoods goods)
        : activitySid_{activitySid}, goods_{std::move(goods)}, bought_{std::min(goods_.hasBuyNum, goods_.allNum)} {}

protected:
    struct Look {
        std::string icon;
        std::string name;
        std::string description;
    };
    virtual Look look() const;
    void init() override;

    const protocol::TimeLimitGoods& goods() const { return goods_; }

private:
    void refreshCounter();
    void buy();
    void join();
    void bought();

    int activitySid_;
    protocol::TimeLimitGoods goods_;
    int bought_;
};

/// Gives an item row's description room for three lines between the icon and the button.
void fitDescription(ListItem3& row);

/// The time-limited shop of that sid, first or second; null for another sid.
TimeLimitBuyInfo* saleRecordOf(int sid);

/// The same for an aircraft.
class TimeLimitBuyAircraftItem : public TimeLimitBuyItem {
public:
    using TimeLimitBuyItem::TimeLimitBuyItem;

private:
    Look look() const override;
};

}  // namespace morvask
