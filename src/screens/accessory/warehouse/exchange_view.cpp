/*
 * Trades fragments for blueprints. The tab shows how many of each kind of fragment the player
 * holds and switches between two lists, numbered 1 for normal and 2 for high; that number travels
 * from the switch through the list to its rows. A list is built on its first showing and then only
 * hidden or shown. A row looks up its price, checks it against the held fragments and sends the
 * exchange, while the counters follow the prop notices on their own.
 */
#include "screens/accessory/warehouse/exchange_view.h"

#include <algorithm>

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "rules/accessory/accessory_tables.h"
#include "rules/props/prop_table.h"
#include "screens/accessory/accessory_texts.h"
#include "screens/common/actions/workshop_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/staggered_fill.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

constexpr PropSid kNormalFragment = 206;
constexpr PropSid kHighFragment = 207;
// Prop ids in the order in which the rows are added; a row looks its id up in Prop_temp for the
// icon and the name.
constexpr std::array<int, 6> kNormalOffers{1021, 1022, 1023, 1024, 1025, 1026};
constexpr std::array<int, 6> kHighOffers{1031, 1032, 1033, 1034, 1035, 1036};

constexpr double kCounterBarHeight = 60;
constexpr double kSwitchWidth = 110;
constexpr Vec2 kExchangeInset{15, 8};
/// From the row's lower right: the price stands above the exchange button's key.
constexpr Vec2 kPriceInset{80, 100};

std::string fragmentIcon(PropSid sid) {
    return IconManager::pathOf(Prop_temp.at(sid).propIcon);
}

}  // namespace

// A row

void ExchangeItem::init() {
    const PropRow& prop = Prop_temp.at(sid_);
    setName(fmt::format("offer{}", sid_));
    icon->loadTexture(IconManager::pathOf(prop.propIcon));
    title->setString(Language::get(texts::accessory::kRowTitle, Language::get(prop.prop)));
    describe->setCssStyle(CssStyles::default20);
    describe->setString(PlayerInstance::getPropDescripe2(sid_));
    hasUse->setVisible(false);

    btnUse->setName("exchange");
    btnUse->setType(ButtonType::Blue);
    btnUse->setString(Language::get(texts::accessory::kExchange));
    REL::toParent(H::Right, V::Bottom, btnUse, kExchangeInset.x, kExchangeInset.y);
    onClickHeld(*btnUse, {this, &ExchangeItem::exchange});

    // A row without a price still has its button, but shows no amount, and exchange() returns at
    // once.
    if (const auto price = bluePrintExchangePrice(sid_)) {
        const auto fragment = add<Sprite>(fragmentIcon(static_cast<PropSid>(price->sid)));
        fragment->setScale(0.3);
        // The icon is inset 120 from the right and the amount 40, which puts the icon to the left
        // of its number.
        REL::toParent(H::Right, V::Bottom, fragment, kPriceInset.x + 40, kPriceInset.y);
        const auto amount = add<XMLLabel>(Language::get(texts::accessory::kPriceAmount, price->count),
                                          CssStyles::default20, Size{80, 30}, H::Left, V::Middle);
        amount->setName("price");
        REL::toParent(H::Right, V::Bottom, amount, kPriceInset.x - 40, kPriceInset.y);
    }
}

// Holding exactly the price is enough: at a price of 20, 19 fragments bring the toast and 20 send
// the command. The counters are not touched here; ExchangeView refreshes them when the props
// change.
void ExchangeItem::exchange() {
    const auto price = bluePrintExchangePrice(sid_);
    if (!price) return;
    if (PropsInfoMgr::get().getPlayerPropByID(static_cast<PropSid>(price->sid)) < price->count) {
        // The wording follows the list's number, not the price's sid, so an offer has to stand in
        // the list of the fragment it costs.
        MUIPop::toast(Language::get(btnTag_ == 1 ? texts::accessory::kNotEnoughFragments
                                                 : texts::accessory::kNotEnoughHighFragments));
        return;
    }
    // Captures nothing of the row, so the award can be shown even if the row is gone by then.
    Command::exchangeBluePrint(sid_, Command::AwardCallback::unowned([](const protocol::AwardData& award) {
                                   AwardDataDecoder::showSuccessWindow(award);
                               }));
}

// A list

void ExchangeListView::init() {
    setName(btnTag_ == 1 ? "normalOffers" : "highOffers");
    const auto list = add<ListView>(getContentSize());
    list->setItemsMargin(8);
    list->setBounceEnabled(true);
    const auto& offers = btnTag_ == 1 ? kNormalOffers : kHighOffers;
    // Copies for the row maker below, which then needs neither this view nor the locals of init.
    const int tag = btnTag_;
    const Handle<ListView> target = list;
    // The rows are made for the full width, and shown smaller beside the switches.
    const double scale = getWidth() / ExchangeItem::kWidth;
    fillStaggeredInSight(*list, offers, [target, tag, scale](int sid) {
        const auto row = target->add<ExchangeItem>(sid, tag);
        row->setScale(scale);
        return row;
    });
}

// The tab

void ExchangeView::init() {
    setName("exchange");
    const auto bar = add<ImageView>("exchangeBottom.png");
    bar->setContentSize({getWidth() - 24, kCounterBarHeight});
    const auto info = add<Button>("", "infoButton_normal.png", "iconButton_general_down.png");
    info->setName("exchangeRules");
    // The rules' key stands taller than the bar it ends: the bar keeps low enough for the key to clear the tabs.
    const double barY = getHeight() - std::max(kCounterBarHeight, info->getHeight()) / 2 - 4;
    bar->setPosition({getWidth() / 2, barY});
    // The labels start empty and are returned as handles, for refreshTopData to fill.
    const auto addCounter = [&](PropSid sid, double x) {
        const auto icon = add<Sprite>(fragmentIcon(sid));
        icon->setScale(IconManager::resScale);
        icon->setPosition({x, barY});
        const auto count = add<XMLLabel>("", CssStyles::default24, Size{140, 36}, H::Left, V::Middle);
        count->setPosition({x + 36, barY - 18});
        return count;
    };
    normalCount_ = addCounter(kNormalFragment, 60);
    normalCount_->setName("normalFragments");
    highCount_ = addCounter(kHighFragment, getWidth() / 2 - 20);
    highCount_->setName("highFragments");
    info->setPosition({getWidth() - 56, barY});
    info->onClick(this, [] {
        const auto layout = make<Layout>(Size{544, 226});
        popup::addText(*layout, Language::get(texts::accessory::kExchangeRules), {0, 0, 544, 226});
        MUIPop::sheet(layout);
    });

    // With a rules key 80 high, the bar's centre lies 44 below the top edge and the lists begin 82
    // below it.
    const double listTop = barY - kCounterBarHeight / 2 - 8;
    for (int index = 0; index < 2; ++index) {
        const auto button = add<Button>("", "notActived.png");
        button->setName(index == 0 ? "normalSwitch" : "highSwitch");
        button->setPosition({12 + kSwitchWidth / 2, listTop - 60 - index * 120});
        const auto icon = button->add<Sprite>(fragmentIcon(index == 0 ? kNormalFragment : kHighFragment));
        icon->setScale(IconManager::resScale);
        icon->setPosition(button->getContentSize().centre());
        // The switches count from 0, the lists' numbers from 1.
        button->onClick(this, [this, index] { choose(index + 1); });
        switches_[index] = button;
    }
    // Has to be set before refreshBottom, which takes the first list's size and place from it. The
    // width leaves 12 free at the right: the list starts at 130 and is 142 narrower than the view.
    listArea_ = {kSwitchWidth + 20, 4, getWidth() - kSwitchWidth - 32, listTop - 4};

    // Both calls need the labels and switches made above.
    refreshTopData();
    refreshBottom();
    for (const PropSid sid : {kNormalFragment, kHighFragment})
        listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(sid), &ExchangeView::refreshTopData);
    // A reset may change any count without a notice for the single prop, so it refreshes both
    // counters too.
    listen(PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET, &ExchangeView::refreshTopData);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &ExchangeView::refreshTopData);
}

void ExchangeView::refreshTopData() {
    normalCount_->setString(std::to_string(PropsInfoMgr::get().getPlayerPropByID(kNormalFragment)));
    highCount_->setString(std::to_string(PropsInfoMgr::get().getPlayerPropByID(kHighFragment)));
}

// Takes 1 or 2 only, as refreshBottom uses the number less one as an array index.
void ExchangeView::choose(int btnTag) {
    btnTag_ = btnTag;
    refreshBottom();
}

void ExchangeView::refreshBottom() {
    for (int index = 0; index < 2; ++index) {
        const bool isChosen = index + 1 == btnTag_;
        switches_[index]->loadTexture(isChosen ? "actived.png" : "notActived.png");
        // The chosen switch takes no touches, so a tap can only lead to the other list.
        switches_[index]->setTouchEnabled(!isChosen);
        // The handle is empty until that list has been opened once.
        if (lists_[index]) lists_[index]->setVisible(isChosen);
    }
    // A reference to the slot, so that the new list is stored in lists_ and found again next time.
    // A list that exists was already made visible by the loop.
    Handle<Node>& shown = lists_[btnTag_ - 1];
    if (shown) return;
    shown = add<ExchangeListView>(listArea_.size(), btnTag_);
    shown->setPosition(listArea_.origin());
}

}  // namespace morvask
