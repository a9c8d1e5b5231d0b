/*
 * Runs a window whose pages are built when first shown and then hidden or shown rather than
 * remade. Choosing a tab or a kind updates one of two tags, and those tags pick the single list to
 * show, or the sale page, whose goods come from the opener or from a request. A list reads its
 * sids from the models into a queue, and a timer turns the queue into rows. Bag rows listen for
 * their own item's count and leave the list at zero. Their buttons start the use or purchase, and
 * work that can outlast the window holds no pointer to it.
 */
#include "screens/store/prop_window.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/activities/activity_manager.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/props/props_info_mgr.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/world_requests.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/actions/prop_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/popups/high_fly_pop.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/popups/world_pops.h"
#include "screens/common/price_tag.h"
#include "screens/common/texts/world_texts.h"
#include "screens/store/store_looks.h"
#include "screens/store/store_texts.h"
#include "screens/store/time_limit_buy_view.h"
#include "services/language.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"
#include "ui/windows/common_cfg.h"

namespace morvask {
namespace {

constexpr double kRowInterval = 0.1;
// Five times the row interval, so while rows come one per tick, about five of them are fading at
// once.
constexpr double kRowFadeSeconds = 0.5;
/// What the strip of kinds takes from the top of a page.
constexpr double kKindsHeight = SwitchButtonContainer::kPageTop;
constexpr double kListGap = 4;
constexpr Vec2 kPropButtonInset{15, 8};

/// What a page shows of the models' lists.
const std::vector<PropSid>& pick(const PropLists& lists, int twoMenuTag, std::vector<PropSid>& all) {
    // The result refers either into `lists` or to `all`, so both must outlive it. `all` is the
    // caller's storage for the joined list, which is not one of the members returned directly.
    switch (twoMenuTag) {
        case PropWindow::kBoostKinds: return lists.boosts;
        case PropWindow::kChestKinds: return lists.chests;
        case PropWindow::kOtherKinds: return lists.others;
        default: return all = lists.all();
    }
}

/// The time-limited shop that is open: the first one's, else the second's; 0 for none.
int openSaleSid() {
    ActivityManager& activities = ActivityManager::get();
    if (activities.timeLimitBuyInfo.getOpenValue()) return activities.timeLimitBuyInfo.getSid();
    if (activities.timeLimitBuyInfo2.getOpenValue()) return activities.timeLimitBuyInfo2.getSid();
    return 0;
}

}  // namespace

// The window

void PropWindow::init() {
    setWindowTitle(Language::get(texts::store::kItems));
    // The order must follow kBagTab, kShopTab and kSaleTab, as topTabChosen compares the number it
    // gets with them. The sale tab comes last, so leaving it out does not shift the others; the
    // constructor has already turned a start on a missing sale tab into the bag.
    std::vector<SwitchButtonContainer::Tab> top{
        {Language::get(texts::store::kBagTab), {this, &PropWindow::topTabChosen}},
        {Language::get(texts::store::kShopTab), {this, &PropWindow::topTabChosen}}};
    if (openActivity_) top.push_back({Language::get(texts::store::kSaleTab), {this, &PropWindow::topTabChosen}});
    tabs_ = add<SwitchButtonContainer>();
    REL::relParent(tabs_);
    tabs_->initButtons(std::move(top), oneMenuTag_);

    const Handle<Node> area = tabs_->viewLayer();
    const Size size = pageSize();
    pageArea_ = area->add<Layout>(size);
    pageArea_->setName("propPages");
    pageArea_->setPosition({0, CommonCfg::BOTTOM_CONTAINER_HEIGTH});

    // Without a back or a frame of its own: it lies on the page.
    kinds_ = pageArea_->add<SwitchButtonContainer>(WindowBack{0});
    kinds_->setName("kinds");
    kinds_->setContentSize({size.width, kKindsHeight});
    REL::toParent(H::Left, V::Top, kinds_);
    // The same holds here: the order must match kAllKinds to kOtherKinds, because the chosen
    // number becomes twoMenuTag_ and, less one, an index into pages_.
    kinds_->initButtons({{Language::get(texts::store::kAllKinds), {this, &PropWindow::kindChosen}},
                         {Language::get(texts::store::kBoostKinds), {this, &PropWindow::kindChosen}},
                         {Language::get(texts::store::kChestKinds), {this, &PropWindow::kindChosen}},
                         {Language::get(texts::store::kOtherKinds), {this, &PropWindow::kindChosen}}},
                        kAllKinds);
    for (int index = 1; index <= 4; ++index) kinds_->getButton(index)->setName("kind" + std::to_string(index));

    oneMenuTag_ == kSaleTab ? showSalePage() : showListPage();
}

// Takes off the top and bottom strips together. init() then lifts the page area by the bottom
// strip's height, which leaves the top strip's share free above it.
Size PropWindow::pageSize() const {
    const Handle<Node> area = tabs_->viewLayer();
    const double margins = CommonCfg::TOP_CONTAINER_HEIGHT + CommonCfg::BOTTOM_CONTAINER_HEIGTH;
    return {area->getWidth(), area->getHeight() - margins};
}

// Tags count from 1 and the array from 0: the shop's chests, tags 2 and 3, are pages_[1][2]. The
// sale tab and kNoKindYet lie outside the array and give an empty handle.
Handle<PropView> PropWindow::listPage(int top, int kind) const {
    const bool isThere = top >= kBagTab && top <= kShopTab && kind >= kAllKinds && kind <= kOtherKinds;
    return isThere ? pages_[top - 1][kind - 1] : Handle<PropView>{};
}

void PropWindow::topTabChosen(int tab) {
    if (tab == kSaleTab) return showSalePage();
    oneMenuTag_ = tab;
    showListPage();
}

void PropWindow::kindChosen(int kind) {
    // On the time-limited shop the strip's first selection only makes "all" the kind that a switch will show.
    twoMenuTag_ = kind;
    if (oneMenuTag_ != kSaleTab) showListPage();
}

void PropWindow::showListPage() {
    // kNoKindYet is 5, which the loop below never reaches, so without this a window opened on the
    // sale would switch to the bag with no list showing.
    if (twoMenuTag_ == kNoKindYet) twoMenuTag_ = kAllKinds;
    if (timeBuyPage_) timeBuyPage_->setVisible(false);
    kinds_->setVisible(true);
    for (int top = kBagTab; top <= kShopTab; ++top) {
        for (int kind = kAllKinds; kind <= kOtherKinds; ++kind) {
            Handle<PropView>& page = pages_[top - 1][kind - 1];
            const bool isShown = top == oneMenuTag_ && kind == twoMenuTag_;
            // Only the chosen list is made here. The other seven places are left empty, or hidden
            // if they were filled earlier.
            if (isShown && !page) {
                const Size size = pageSize();
                page = pageArea_->add<PropView>(Size{size.width, size.height - kKindsHeight - kListGap}, top, kind);
                page->setName(fmt::format("props{}_{}", top, kind));
            }
            if (page) page->setVisible(isShown);
        }
    }
}

void PropWindow::showSalePage() {
    // Set before anything is made, because makeSalePage reads the tag to decide whether the new
    // page is visible.
    oneMenuTag_ = kSaleTab;
    kinds_->setVisible(false);
    for (auto& top : pages_) {
        for (const Handle<PropView>& page : top) {
            if (page) page->setVisible(false);
        }
    }
    if (timeBuyPage_) return timeBuyPage_->setVisible(true);
    // The opener's goods are moved out, which is fine as they are needed once: from then on the
    // page exists and the line above returns first. With no goods, or no record for their sid, the
    // open shop is fetched instead.
    if (!saleGoods_.empty() && saleRecordOf(saleSid_)) return makeSalePage(saleSid_, std::move(saleGoods_));
    fetchSale();
}

void PropWindow::fetchSale() {
    TimeLimitBuyInfo* record = saleRecordOf(openSaleSid());
    // With no record nothing is sent, and the flag stops a second request when the tab is chosen
    // again during the first. As no page exists yet, a later choice of the tab comes back here.
    if (!record || isFetchingSale_) return;
    isFetchingSale_ = true;
    const int sid = record->getSid();
    // The page keeps the shop it fetched, so its goods are bought from that shop alone.
    const auto fetched = [this, sid](const TimeLimitBuyInfo::Detail& detail) { makeSalePage(sid, detail.goods); };
    // The flag is cleared whatever the ending, so a fetch that failed can be tried again by
    // choosing the tab.
    whenEnded({this, [this](Ending) { isFetchingSale_ = false; }}, [&] {
        Command::getDynamicActData(*record, {this, fetched});
    });
}

void PropWindow::makeSalePage(int sid, std::vector<protocol::TimeLimitGoods> goods) {
    if (timeBuyPage_) return;
    timeBuyPage_ = pageArea_->add<TimeLimitBuyView>(pageSize(), sid, std::move(goods));
    // The reply may come after the player has moved to the bag or the shop. The page is then made
    // hidden, and showSalePage reveals it later.
    timeBuyPage_->setVisible(oneMenuTag_ == kSaleTab);
}

// A list

std::vector<PropSid> PropView::sidsOf(int oneMenuTag, int twoMenuTag) {
    std::vector<PropSid> all;
    if (oneMenuTag == PropWindow::kShopTab) return pick(shopLists(), twoMenuTag, all);
    // A named copy keeps the lists alive while pick's reference into them is copied into the
    // returned vector.
    const PropLists bag = PropsInfoMgr::get().getPropSid();
    return pick(bag, twoMenuTag, all);
}

void PropView::init() {
    list_ = add<ListView>(getContentSize());
    list_->setName("propList");
    // Only a bag list follows what the player holds; a shop list is filled once, below.
    if (isBag()) {
        listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::propGained, &PropView::gained);
        listen(PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET, &PropView::fill);
    }
    fill();
    // The timer is not stopped when the queue runs dry, so a refill after a reset is built by the
    // same ticks.
    interval({this, &PropView::addRes}, kRowInterval);
}

void PropView::fill() {
    list_->removeAllItems();
    const std::vector<PropSid> sids = sidsOf(oneMenuTag_, twoMenuTag_);
    // Replaces the queue instead of adding to it, so rows still waiting from the earlier fill are
    // not built twice.
    queue_.assign(sids.begin(), sids.end());
}

void PropView::addRes() {
    // The loop is there for skipped items: with a used-up item ahead of a held one, the same tick
    // passes the first and builds the second. Otherwise a tick ends after one row.
    while (!queue_.empty()) {
        const PropSid sid = queue_.front();
        queue_.pop_front();
        // An item used up while it waited has no row to get.
        if (isBag() && PropsInfoMgr::get().getPlayerPropByID(sid) <= 0) continue;
        const auto row = list_->add<PropItem>(sid, oneMenuTag_, list_);
        row->setOpacity(0);
        row->runAction(act::fadeIn(kRowFadeSeconds));
        // Once the rows reach past the bottom, those still to come are out of sight: they come at once, so that a long
        // shelf opens quickly.
        if (reachesPastTheView()) {
            while (!queue_.empty()) {
                const PropSid next = queue_.front();
                queue_.pop_front();
                if (!isBag() || PropsInfoMgr::get().getPlayerPropByID(next) > 0)
                    list_->add<PropItem>(next, oneMenuTag_, list_);
            }
        }
        return;
    }
}

bool PropView::reachesPastTheView() const {
    // Counts a margin after each row, the last included. With rows of 120, a margin of 5 and a
    // view of 400, three rows make 375 and the fourth, at 500, reaches past.
    double height = 0;
    for (const Handle<Node>& item : list_->getItems())
        height += item->getBoundingBox().height + list_->getItemsMargin();
    return height > list_->getHeight();
}

std::vector<PropSid> PropView::shownSids() const {
    std::vector<PropSid> shown;
    for (const Handle<Node>& item : list_->getItems()) {
        const auto* row = dynamic_cast<const PropItem*>(item.get());
        // A row without a parent is not counted: refreshCount detaches a row before it refreshes
        // the list.
        if (row && row->getParent()) shown.push_back(row->sid());
    }
    return shown;
}

void PropView::gained(const protocol::PropInfo& prop) {
    const std::vector<PropSid> fresh = sidsOf(oneMenuTag_, twoMenuTag_);
    const auto found = std::ranges::find(fresh, prop.sid);
    // An item of another kind is not in this page's list and is left to the pages that have it.
    if (found == fresh.end()) return;
    const std::vector<PropSid> shown = shownSids();
    if (std::ranges::find(shown, prop.sid) != shown.end() || std::ranges::find(queue_, prop.sid) != queue_.end())
        return;
    // Looks only at the part of the fresh list ahead of the gained item. With 10, 20, 30 and 20
    // gained, it is true for 10 and false for 20, 30 and a sid no longer listed.
    const auto comesBefore = [&](PropSid other) { return std::ranges::find(fresh.begin(), found, other) != found; };
    // Rows are built in the list's order, so a place past the rows built is a place in the queue.
    if (!queue_.empty() && comesBefore(queue_.front())) {
        // With C and E waiting and D gained, C comes before D, so D goes in ahead of E, the first
        // that does not.
        queue_.insert(std::ranges::find_if(queue_, [&](PropSid queued) { return !comesBefore(queued); }), prop.sid);
        return;
    }
    // The number of shown rows that come before the item is its index: with A and C shown and B
    // gained, that is 1, between them.
    const int position = static_cast<int>(std::ranges::count_if(shown, comesBefore));
    list_->insertCustomItem(make<PropItem>(prop.sid, oneMenuTag_, list_), position);
    list_->refreshView();
}

// A row

void PropItem::init() {
    setName(fmt::format("prop{}", sid_));
    // A sid that the table lacks still gets a row, with the stock icon and name. In the bag its
    // use button is hidden; in the shop it shows a price of 0 and buy() does nothing.
    const PropRow* row = Prop_temp.find(sid_);
    icon->loadTexture(row ? IconManager::pathOf(row->propIcon) : storeLooks::kStockPropIcon);
    title->setString(Language::get(texts::store::kItemName, row ? Language::get(row->prop) : storeLooks::kNoLookName));
    describe->setString(row ? PlayerInstance::getPropDescripe2(sid_) : std::string{});
    fitDescription(*this);
    btnUse->setName(oneMenuTag_ == PropWindow::kBagTab ? "use" : "buy");

    if (oneMenuTag_ == PropWindow::kBagTab) {
        btnUse->setType(ButtonType::Blue);
        btnUse->setString(Language::get(texts::store::kUse));
        btnUse->setVisible(row && row->isDirectUse);
        REL::toParent(H::Right, V::Bottom, btnUse, kPropButtonInset.x, kPropButtonInset.y);
        onClickHeld(*btnUse, {this, &PropItem::use});
        listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(sid_), &PropItem::refreshCount);
        // Gives the row its first count; later ones come through the message above.
        refreshCount();
    } else {
        btnUse->setType(ButtonType::Yellow);
        btnUse->setString(Language::get(texts::store::kBuyItem));
        REL::toParent(H::Right, V::Bottom, btnUse, kPropButtonInset.x, kPropButtonInset.y);
        PriceTag::attachTo(*btnUse, V::Top)->setPrice(row ? row->price : 0);
        onClickHeld(*btnUse, {this, &PropItem::buy});
    }
}

void PropItem::refreshCount() {
    const int count = PropsInfoMgr::get().getPlayerPropByID(sid_);
    if (count > 0) return hasUse->setString(Language::get(texts::store::kOwned, count));
    // Copied first, because removing the row may destroy it, and list_ with it, before the list is
    // refreshed.
    const Handle<ListView> list = list_;
    removeFromParent();
    if (list) list->refreshView();
}

void PropItem::use() {
    switch (sid_) {
        case propSid::kRelocation: return relocate();
        case propSid::kRandomRelocation: return relocateAnywhere();
        case propSid::kDoubleRechargeCard: return VipManager::enterResetDoubleRechagerPopWindow();
        default: return BuildingCommand::UseProp(sid_);
    }
}

void PropItem::buy() {
    const PropRow* row = Prop_temp.find(sid_);
    if (!row) return;
    askPrice(SetPayState::CLOSE_BUY_GOODS, Language::get(texts::store::kBuyItemFor, row->price),
             // Unowned: the purchase stands once it is confirmed; it holds only the sid.
             Callback<>::unowned([sid = sid_] { BuildingCommand::BuyProp(sid); }));
}

void PropItem::relocate() {
    if (ArmyTaskQueueManager::get().selfIsQueue()) return MUIPop::selfIsArmyTast();
    const auto coordinates = make<HighFlyPop>();
    const auto confirm = [coordinates] {
        // Tests whether a coordinate was entered, not its value, so 0 is accepted. Both must be
        // present before they are dereferenced below.
        if (!coordinates->posX || !coordinates->posY)
            return MUIPop::toast(Language::get(texts::world::kEnterCoordinates));
        // Counted when the player confirms, as the number held may have changed while the pop-up
        // was open.
        const int count = PropsInfoMgr::get().getPlayerPropByID(propSid::kRelocation);
        if (count <= 0) return MUIPop::PropNumNotEnough();
        // The request says where the city went, and shows a refusal itself.
        exec(WorldMapFlyCommand{{*coordinates->posX, *coordinates->posY}, false},
             WorldMapFlyCommand::Done::unowned([](ReturnCode state) {
                 if (state != ReturnCode::SUCCESS) return;
                 // The count is lowered only on success and read again at that moment. If 3 were
                 // held at the request and 2 more came before the reply, this leaves 4, where a
                 // count kept from the request would leave 2.
                 PropsInfoMgr& props = PropsInfoMgr::get();
                 props.setPlayerPropByID(propSid::kRelocation, props.getPlayerPropByID(propSid::kRelocation) - 1);
             }));
    };
    // Unowned: it runs after the pop-up has gone and holds only the pop-up's layout.
    MUIPop::HighFly(coordinates, Callback<>::unowned(confirm));
}

void PropItem::relocateAnywhere() {
    if (ArmyTaskQueueManager::get().selfIsQueue()) return MUIPop::selfIsArmyTast();
    if (PropsInfoMgr::get().getPlayerPropByID(propSid::kRandomRelocation) <= 0) return MUIPop::PropNumNotEnough();
    // Unowned: the city moves whether or not the bag is still open.
    exec(WorldMapFlyRandomCommand{}, WorldMapFlyRandomCommand::Done::unowned([](ReturnCode state) {
             // Unlike the move to chosen coordinates, a refusal is shown from here.
             if (state != ReturnCode::SUCCESS) return MUIPop::UsePropFail(state);
             PropsInfoMgr& props = PropsInfoMgr::get();
             props.setPlayerPropByID(propSid::kRandomRelocation,
                                     props.getPlayerPropByID(propSid::kRandomRelocation) - 1);
         }));
}

}  // namespace morvask
