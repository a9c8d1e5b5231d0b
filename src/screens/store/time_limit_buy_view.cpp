/*
 * Shows the goods of one time-limited shop as rows and carries out their purchases. The view picks
 * a row type by the kind of goods; the aircraft row differs from the prop row only in where its
 * look comes from. A press runs buy, which asks, then join, which checks the diamonds and sends,
 * then bought, which moves the row's counter on. The shop's record is looked up by sid at each use
 * and never kept, because it can be gone by the time a question is answered or a frame has passed.
 */
#include "screens/store/time_limit_buy_view.h"

#include "base/scheduler.h"
#include "engine/scene/rel.h"
#include "game/activities/activity_manager.h"
#include "game/player/player_instance.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/props/prop_table.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/common_method.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/price_tag.h"
#include "screens/common/staggered_fill.h"
#include "screens/store/store_looks.h"
#include "screens/store/store_texts.h"
#include "services/language.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr Vec2 kSaleButtonInset{15, 8};
/// The old price stands over the new one's tag.
constexpr double kOldPriceAbove = 34;
constexpr double kStrokeHeight = 18;
/// From the row's left and top.
constexpr Vec2 kDescriptionAt{130, 62};
constexpr Size kDescriptionSize{330, 80};

}  // namespace

TimeLimitBuyInfo* saleRecordOf(int sid) {
    return ActivityManager::get().getActInfoBySid<TimeLimitBuyInfo>(sid);
}

// With these constants the text takes 130 to 460 across and 62 to 142 down from the row's top
// left. The size is set before the place, since placing works with the node's size.
void fitDescription(ListItem3& row) {
    row.describe->setContentSize(kDescriptionSize);
    REL::toParent(H::Left, V::Top, row.describe, kDescriptionAt.x, kDescriptionAt.y);
}

void TimeLimitBuyView::init() {
    setName("saleView");
    list_ = add<ListView>(getContentSize());
    list_->setName("saleList");
    // Without a record there is nothing to listen to; the goods that were passed in are listed all
    // the same.
    if (TimeLimitBuyInfo* record = saleRecordOf(activitySid_))
        listen(*record, AbstractActivityInfo::EVT_ACTIVTIY_OPENVALUE_REFRESH, &TimeLimitBuyView::openChanged);
    fillStaggeredInSight(*list_, goods_, [this](const protocol::TimeLimitGoods& goods) -> Handle<Node> {
        if (goods.propOrAircraftType == protocol::TimeLimitGoods::Type::Prop)
            return list_->add<TimeLimitBuyItem>(activitySid_, goods);
        return list_->add<TimeLimitBuyAircraftItem>(activitySid_, goods);
    });
}

void TimeLimitBuyView::openChanged() {
    const TimeLimitBuyInfo* record = saleRecordOf(activitySid_);
    // The event tells of a change either way, so an opening ends here.
    if (!record || record->getOpenValue()) return;
    // A new list of open activities closes every record before it opens those it holds: the goods go only when the
    // shop is still closed once the list has been taken in.
    nextFrame({this, [this] {
                   // Looked up again, because the record found a frame ago may have gone since. If
                   // it has, the list is left as it is.
                   const TimeLimitBuyInfo* now = saleRecordOf(activitySid_);
                   if (now && !now->getOpenValue()) clearList(*list_);
               }});
}

TimeLimitBuyItem::Look TimeLimitBuyItem::look() const {
    const PropRow* row = Prop_temp.find(PropSid{goods_.sid});
    if (!row) return {storeLooks::kStockPropIcon, storeLooks::kNoLookName, {}};
    return {IconManager::pathOf(row->propIcon), Language::get(row->prop),
            PlayerInstance::getPropDescripe2(PropSid{goods_.sid})};
}

TimeLimitBuyItem::Look TimeLimitBuyAircraftItem::look() const {
    const AircraftRow* row = Aircraft_temp.find(goods().sid);
    if (!row) return {storeLooks::kStockPropIcon, storeLooks::kNoLookName, {}};
    // Two lookups: the inner one puts the capacity into the aircraft's own description, the outer
    // one puts that text into the general sentence.
    return {IconManager::pathOf(row->icon), Language::get(row->name),
            Language::get(texts::store::kAircraftAbout, Language::get(row->describe, row->capacity))};
}

void TimeLimitBuyItem::init() {
    setName(fmt::format("sale{}", goods_.sid));
    // Asked for here and not in the constructor, where a virtual call would not reach the aircraft
    // row's override.
    const Look shown = look();
    icon->loadTexture(shown.icon);
    // Goods sold five at a time show the name with 5; goods sold singly show the name alone.
    title->setString(goods_.buyNumOfEvery > 1
                         ? Language::get(texts::store::kItemNameTimes, shown.name, goods_.buyNumOfEvery)
                         : Language::get(texts::store::kItemName, shown.name));
    describe->setString(shown.description);
    fitDescription(*this);

    btnUse->setName("buySale");
    btnUse->setType(ButtonType::Yellow);
    btnUse->setString(Language::get(texts::store::kBuySale));
    REL::toParent(H::Right, V::Bottom, btnUse, kSaleButtonInset.x, kSaleButtonInset.y);
    PriceTag::attachTo(*btnUse, V::Top)->setPrice(goods_.price);

    const auto old = btnUse->addChild(XMLLabel::fitted(std::to_string(goods_.lastPrice), CssStyles::default20));
    old->setName("lastPrice");
    // A negative offset from the top goes above the button. A label 24 high starts 34 + 24 = 58
    // above it, which puts its lower edge 34 above whatever its height.
    REL::toParent(H::Center, V::Top, old, 0, -kOldPriceAbove - old->getContentSize().height);
    // Drawn from the label's measured width, so a longer price gets a longer stroke.
    const auto stroke = old->addChild(CommonMethod::drawLine(old->getContentSize().width, kStrokeHeight));
    stroke->setPosition(old->getContentSize().centre());

    onClickHeld(*btnUse, {this, &TimeLimitBuyItem::buy});
    refreshCounter();
}

void TimeLimitBuyItem::refreshCounter() {
    hasUse->setString(Language::get(texts::store::kSaleBought, bought_, goods_.allNum));
}

void TimeLimitBuyItem::buy() {
    // Tested before the question, so that a player at the limit is not asked to confirm a purchase
    // that cannot be made.
    if (bought_ >= goods_.allNum) return MUIPop::toast(Language::get(texts::store::kSaleLimitReached));
    MUIPop::MUIImmediate(Language::get(texts::store::kSpendOnSale, goods_.price), {this, &TimeLimitBuyItem::join});
}

void TimeLimitBuyItem::join() {
    // Checked once the question is answered, against the diamonds held at that moment. A price of
    // 100 passes with exactly 100 and leads to the recharge popup with 99.
    if (goods_.price > PlayerInstance::get().getDiamond()) return MUIPop::MUIToReCharge();
    TimeLimitBuyInfo* record = saleRecordOf(activitySid_);
    if (!record) return;
    // The callback belongs to the row, since its work is to move this row's counter.
    Command::joinDynamicAct(*record, record->choose(goods_),
                            {this, [this](const TimeLimitBuyInfo::Result&) { bought(); }});
}

void TimeLimitBuyItem::bought() {
    // Counts purchases, not pieces: goods sold five at a time still add one. At 4 of 5 the counter
    // goes to 5 and stays there.
    bought_ = std::min(bought_ + 1, goods_.allNum);
    refreshCounter();
    MUIPop::toast(Language::get(texts::store::kSaleBoughtToast));
}

}  // namespace morvask
