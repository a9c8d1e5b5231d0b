/*
 * Builds the honour shop: the window sorts the goods it was given into four lists by kind, and
 * each tab gets its page of rows when it is first chosen. A row draws its prices once, then keeps
 * only its lock and its grey button up to date. Medal changes reach both the caption and the rows
 * through listeners, while revenge changes reach the caption alone. Both classes take up their
 * listeners in onEnter and drop them in onExit. An exchange checks the amounts held at the moment
 * of the tap before it sends the command.
 */
#include "screens/profile/honor/honor_shop_window.h"

#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "game/honour/honor_manager.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "rules/props/prop_table.h"
#include "screens/common/actions/profile_command.h"
#include "screens/common/held_button.h"
#include "screens/common/staggered_fill.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kCaptionTop = 20;
constexpr Size kCaptionSize{600, 40};
constexpr double kTabsTop = 110;
constexpr double kTabWidth = 204;
constexpr double kTabsLeft = 20;
constexpr double kGoodsTop = 160;
constexpr double kListInset = 4;
constexpr double kItemsMargin = 8;

constexpr Vec2 kIconAt{80, 94};
constexpr double kGoodsIconSide = 90;
constexpr Rect kTitleBox{150, 140, 300, 40};
constexpr Rect kDescriptionBox{150, 70, 300, 64};
constexpr Rect kMedalBox{150, 30, 220, 34};
constexpr Rect kRevengeBox{370, 30, 220, 34};
constexpr Vec2 kExchangeAt{530, 110};
constexpr std::uint8_t kLockOpacity = 140;

/// The tabs left to right: their text, and the list each shows.
struct TabOf {
    const char* text;
    // An index into lists_, not a tab position: the first tab shows list 1 and the second shows
    // list 0.
    std::size_t list;
    // False still builds the button, only invisible, so tabs_ has no empty handles for selectTab
    // to trip on.
    bool isShown;
};
constexpr std::array<TabOf, HonorShopWindow::kTabs> kTabOrder{{
    {texts::profile::kShopItems, 1, true},
    {texts::profile::kShopAccessories, 0, true},
    {texts::profile::kShopTroops, 2, false},
    {texts::profile::kShopHeroes, 3, false},
}};

// Read anew on each call, so the caption, the grey button and the check before an exchange agree.
int medalsHeld() {
    return PropsInfoMgr::get().getPlayerPropByID(propSid::kMedal);
}

// Labels are placed by their lower left corner, so the box's origin serves as it is; pictures and
// buttons here are placed by their centre.
Handle<XMLLabel> addText(Node& parent, const std::string& text, const Rect& box, const CssStyle& style) {
    const auto label = parent.add<XMLLabel>(text, style, box.size(), H::Left, V::Middle);
    label->setPosition(box.origin());
    return label;
}

}  // namespace

void HonorShopItem::init() {
    const auto back = add<ImageView>("famBack_big.png");
    setContentSize(back->getContentSize());
    back->setPosition(getContentSize().centre());

    const PropRow* prop = Prop_temp.find(goods_.sid);
    if (prop) {
        const auto icon = add<ImageView>(IconManager::pathOf(prop->propIcon));
        // Scales by width to 90: an icon size of 120, for example, would give 90 / 120 = 0.75.
        icon->setScale(kGoodsIconSide / IconManager::iconSize.width);
        icon->setPosition(kIconAt);
    }
    // Goods that the item table does not know show their prices and no more.
    addText(*this, prop ? Language::get(texts::profile::kGoodsTitle, Language::get(prop->prop), goods_.num) : "",
            kTitleBox, CssStyles::itemTitle24);
    addText(*this, prop ? PlayerInstance::getPropDescripe2(goods_.sid) : "", kDescriptionBox, CssStyles::default20);
    addText(*this, Language::get(texts::profile::kMedalPrice, goods_.medalNum), kMedalBox, CssStyles::default22);
    // A revenge price of zero leaves its box empty, while the medal price is written even when it
    // is zero.
    if (goods_.revengeNum > 0) {
        addText(*this, Language::get(texts::profile::kRevengePrice, goods_.revengeNum), kRevengeBox,
                CssStyles::default22);
    }
    button_ = add<Button>(Language::get(texts::profile::kExchange), ButtonType::Blue);
    button_->setName("exchange" + std::to_string(goods_.id));
    button_->setPosition(kExchangeAt);
    onClickHeld(*button_, {this, &HonorShopItem::exchange});
    // Comes last because it uses button_ and, for a locked row, lays the mask over what was built
    // above.
    refreshBtnState();
}

void HonorShopItem::onEnter() {
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(propSid::kMedal), &HonorShopItem::refreshBtnState);
}

void HonorShopItem::onExit() {
    PropsInfoMgr::get().removeEventListenersOf(this);
}

// The lock is decided first, then the medals. The level test is strict: a limit of 5 locks the row
// at senior level 4 and opens it at 5. It may run any number of times.
void HonorShopItem::refreshBtnState() {
    if (goods_.limitLevel > HonorManager::get().getSeniorDLevel()) {
        // Refreshes repeat while the row is locked; without this test each would lay another mask
        // on top and darken the row further.
        if (!lock_) {
            // It takes every touch on the row, so nothing under it reacts.
            const auto mask = add<Layout>(getContentSize());
            mask->setBackGroundColor(Color::rgb(0x000000, kLockOpacity));
            mask->setName("goodsLock");
            mask->setLocalZOrder(1);
            mask->setTouchEnabled(true);
            // Its plate lies across the row's own texts, which the mask darkens.
            mask->setMeantToOverlap(true);
            const auto plate = mask->add<ImageView>("lockedBack.png");
            plate->setPosition(getContentSize().centre());
            plate->add<XMLLabel>(Language::get(texts::profile::kGoodsLocked, goods_.limitLevel), CssStyles::default24,
                                 plate->getContentSize(), H::Center, V::Middle);
            lock_ = mask;
        }
        button_->setIsGray(true);
        // Without this return the medal test below would take the grey off a locked row whose
        // price the player can pay.
        return;
    }
    // The level has been reached since the mask was laid. The handle is emptied too, so that a
    // later lock builds a new mask.
    if (lock_) {
        lock_->removeFromParent();
        lock_ = {};
    }
    // Grey, yet it still says why on a tap.
    button_->setIsGray(medalsHeld() < goods_.medalNum);
}

// Holding exactly the price is enough. A player short of both sees only the message about medals,
// since that test returns first.
void HonorShopItem::exchange() {
    if (medalsHeld() < goods_.medalNum) return MUIPop::toast(Language::get(texts::profile::kShortOfMedals));
    if (HonorManager::get().getRevenge() < goods_.revengeNum) {
        return MUIPop::toast(Language::get(texts::profile::kShortOfRevenge));
    }
    Command::exchangeHonorGoods(goods_, {this, [this] {
                                             MUIPop::toast(Language::get(texts::profile::kExchanged));
                                             refreshBtnState();
                                         }});
}

void HonorShopWindow::init() {
    setWindowTitle(Language::get(texts::profile::kHonourShop));
    const auto back = add<ImageView>("viewBack.png", Stretch::Nine);
    REL::relParent(back);
    for (const protocol::HonorGoods& goods : goods_) {
        // Kinds 0 to 2 keep their own list; a negative kind, or one from 3 up, lands in list 3. So
        // kind 1 goes to list 1 and kind 7 to list 3, and no value can index past the array.
        const std::size_t list = goods.showType >= 0 && goods.showType < kTabs - 1 ? goods.showType : kTabs - 1;
        lists_[list].push_back(goods);
    }
    const Size area = uiContainer()->getContentSize();
    caption_ = add<XMLLabel>("", CssStyles::default24, kCaptionSize, H::Center, V::Middle);
    caption_->setName("honourHeld");
    caption_->setPosition({(area.width - kCaptionSize.width) / 2, area.height - kCaptionTop - kCaptionSize.height});

    for (int tab = 1; tab <= kTabs; ++tab) {
        const TabOf& of = kTabOrder[tab - 1];
        const auto button =
            add<Button>(Language::get(of.text), "panelSwitchButton_down.png", "panelSwitchButton_down.png");
        button->setName("honourTab" + std::to_string(tab));
        // The position is the button's centre, hence the half: tab 1 stands at 20 + 0.5 * 204 =
        // 122 and tab 2 at 326.
        button->setPosition({kTabsLeft + (tab - 0.5) * kTabWidth, area.height - kTabsTop});
        button->setVisible(of.isShown);
        // The number is captured by value, so each button keeps its own after the loop has moved
        // on.
        button->onClick(this, [this, tab] { selectTab(tab); });
        tabs_[tab - 1] = button;
    }
    updateBaseInfo();
    // Needs the whole of tabs_ filled, since it restyles the four buttons on each call.
    selectTab(1);
}

void HonorShopWindow::onEnter() {
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(propSid::kMedal),
           &HonorShopWindow::updateBaseInfo);
    listen(HonorManager::get(), HonorManager::EVT_TYPE_REVENGE_REFRESH, &HonorShopWindow::updateBaseInfo);
}

void HonorShopWindow::onExit() {
    PropsInfoMgr::get().removeEventListenersOf(this);
    HonorManager::get().removeEventListenersOf(this);
}

void HonorShopWindow::updateBaseInfo() {
    caption_->setString(Language::get(texts::profile::kShopHeld, medalsHeld(), HonorManager::get().getRevenge()));
}

// Counts from 1, while the arrays count from 0. The chosen button stops taking touches, and a page
// once built is kept and only hidden, so coming back to a tab does not build its rows again.
void HonorShopWindow::selectTab(int tab) {
    for (int i = 1; i <= kTabs; ++i) {
        const bool isChosen = i == tab;
        const auto& button = tabs_[i - 1];
        button->setTextures(isChosen ? "panelSwitchButton_normal.png" : "panelSwitchButton_down.png");
        button->setTouchEnabled(!isChosen);
        Handle<ListView>& page = pages_[i - 1];
        if (isChosen && !page) {
            const Size area = uiContainer()->getContentSize();
            // The page starts 4 above the bottom and ends 160 below the top: an area 800 high
            // gives a height of 636, from 4 to 640.
            page = add<ListView>(Size{area.width - kListInset, area.height - kGoodsTop - kListInset});
            page->setName("honourGoods" + std::to_string(i));
            page->setPosition({kListInset, kListInset});
            page->setBounceEnabled(true);
            page->setItemsMargin(kItemsMargin);
            page->setGravity(ListGravity::Center);
            // The row maker holds its own handle, so it depends neither on the reference to the
            // array slot nor on the window.
            const Handle<ListView> list = page;
            fillStaggeredInSight(*page, lists_[kTabOrder[i - 1].list],
                                 [list](const protocol::HonorGoods& goods) { return list->add<HonorShopItem>(goods); });
        }
        // Tabs that were not chosen yet have no page to hide.
        if (page) page->setVisible(isChosen);
    }
}

}  // namespace morvask
