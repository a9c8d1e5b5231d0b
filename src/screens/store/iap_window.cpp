/*
 * Builds the store window with its two tabs, diamond packs and starter packs, and the pop-up that
 * resets a pack's bonus. The views take their goods from GoodsManager and NewPackageManager, their
 * looks from the rules tables, and hand purchases to IAPMgr. Buying changes nothing on screen
 * directly: tiles, marks and cards listen to the managers' events and read the state again. Those
 * events report changes only, so views also call their refresh methods once while being built.
 * GemsItem serves both the store and the reset pop-up, and its Use value decides what a press
 * does.
 */
#include "screens/store/iap_window.h"

#include <fmt/format.h>

#include "base/markup_escape.h"
#include "base/unit_conversion.h"
#include "engine/nodes/bitmap_label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/activities/activity_manager.h"
#include "game/player/player_instance.h"
#include "game/states/set_states.h"
#include "game/store/iap_mgr_tavrix.h"
#include "game/store/store_texts.h"
#include "rules/store/store_tables.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/popups/award_item.h"
#include "screens/common/popups/award_views.h"
#include "screens/store/store_looks.h"
#include "screens/store/store_texts.h"
#include "screens/store/vip_progress.h"
#include "screens/store/vip_window.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/res/res_loader.h"
#include "ui/res/sound_res.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr int kGiftTab = 2;

constexpr Size kVipBlockSize{632, 130};
constexpr VipProgress::Places kVipPlaces{
    .emblem = {20, 8}, .bar = {210, 18}, .hint = {20, 70}, .hintSpacing = 30, .hintWidth = 400};
constexpr double kStoreButtonMargin = 8;

constexpr double kPanelGap = 6;
constexpr double kPanelWidth = 632;
constexpr double kFirstRechargeHeight = 150;
constexpr double kFirstTilesTop = 50;
constexpr double kFirstTilesLeft = 24;
constexpr double kFirstTileStep = 96;
constexpr double kFirstTileScale = 0.8;
// Height of the band kept for the extra payment button; placeGrid() reserves it only if that
// button exists.
constexpr double kMorePayHeight = 70;
constexpr double kGridBottom = 8;

/// Two packs a row.
constexpr int kColumns = 2;
constexpr double kColumnGap = 15;
constexpr double kRowStep = 145;
/// Under the pop-up's title.
constexpr double kResetGridTop = 50;

constexpr double kPackIconScale = 0.8;
constexpr double kPackIconLeft = 8;
constexpr double kPackTextLeft = 122;
constexpr Size kBadgeSize{170, 28};
constexpr Color kBadgeColor = Color::rgb(0xff9628);

constexpr double kCardTopPicture = 220;
constexpr double kDiamondBandTop = 222;
constexpr double kDescriptionBandTop = 266;
constexpr double kRowsTop = 310;
constexpr double kAwardRowStep = 80;
constexpr double kCardButtonsBottom = 6;
constexpr double kCardSideMargin = 30;

constexpr const char* kGemsFont = "res/images/activity/gems.fnt";
constexpr const char* kPercentFont = "res/images/activity/percent.fnt";
constexpr const char* kTimeFont = "res/images/activity/time.fnt";
constexpr const char* kSparkle = "diamondFlashEff";
constexpr double kSparkleScale = 0.8;

// Adds a label sized to its text. Without a style, the default of XMLLabel::fitted() applies.
Handle<XMLLabel> addFitted(Node& parent, const std::string& text, const std::optional<CssStyle>& style = {}) {
    return parent.addChild(XMLLabel::fitted(text, style));
}

/// Two packs a row, from the top; packs past the sixth go on in rows below.
void placePacks(Node& inner, double width) {
    // Each child takes one slot, so the container may hold nothing but packs. With a width of 632
    // and tiles 300 wide, left is 8.5; slot 3 falls in column 1 of row 1, at x 323.5 and 145 below
    // the top.
    const double left = (width - kColumns * GemsItem::kSize.width - kColumnGap) / 2;
    for (int slot = 0; const NodePtr& tile : inner.getChildren()) {
        const double x = left + (slot % kColumns) * (GemsItem::kSize.width + kColumnGap);
        REL::toParent(H::Left, V::Top, tile, x, (slot / kColumns) * kRowStep);
        ++slot;
    }
}

}  // namespace

std::string priceText(const char* key, const std::optional<IapData>& price) {
    // A pack whose price is not known gets an empty text, so its label stays blank. Otherwise the
    // amount has two decimals, 4.9 becoming 4.90, and the symbol is escaped because the label
    // reads markup.
    if (!price) return {};
    return Language::get(key, XMLDecoder::escape(price->currencySymbol), fmt::format("{:.2f}", price->price));
}

// The window

void IAPWindow::init() {
    setWindowTitle(Language::get(texts::store::kStore));
    // The store does not open itself again.
    uiTopBorder()->getDiamondButton()->setTouchEnabled(false);
    // The diamonds page gets a callback to toVip(), as replacing the window is the window's
    // business and not the page's.
    const auto gems = [this](Size size) { return make<GemsView>(size, Callback<>{this, &IAPWindow::toVip}); };
    initTabs({{Language::get(texts::store::kDiamondsTab), gems},
              {Language::get(texts::store::kGiftPacks), pageOf<GiftView>()}});
    listen(NewPackageManager::get(), NewPackageManager::EVT_BUY_NEW_RECHARGE_REFRESH, &IAPWindow::updateGiftMark);
    updateGiftMark();
}

void IAPWindow::toVip() {
    replaceWith(make<VIPWindow>());
}

// Marks the gift tab while at least one starter pack is unbought. An empty list gives no mark.
void IAPWindow::updateGiftMark() {
    const auto& packs = NewPackageManager::get().getGoodsList();
    const bool hasLeft = std::ranges::any_of(packs, [](const auto& entry) { return !entry.second.isBuy; });
    switchButtonContainer()->updateButtonTag(kGiftTab, hasLeft);
}

// The diamond packs

void GemsView::init() {
    setName("gemsView");
    const auto block = add<ImageView>("vipBottomFrame.png", Stretch::Nine);
    block->setContentSize(kVipBlockSize);
    REL::toParent(H::Center, V::Top, block);
    initVip(*block);

    // What remains under the VIP block and a gap. placeGrid() divides this height later, so it
    // must be set before the first refresh.
    panelHeight_ = getContentSize().height - kVipBlockSize.height - kPanelGap;
    const auto panel = add<ImageView>("panelBack.png", Stretch::Nine);
    panel->setContentSize({kPanelWidth, panelHeight_});
    REL::toParent(H::Center, V::Bottom, panel);
    initFirstRecharge(*panel);

    // The extra button appears only if the payment manager is of this class. find() may give null,
    // and the cast then gives null as well. The press relies on the same manager still being in
    // place.
    if (dynamic_cast<IAPMgr_android_tavrix*>(IAPMgr::find())) {
        const auto button = panel->add<Button>(Language::get(texts::store::kMorePayment), ButtonType::LongBlue);
        button->setName("morePay");
        button->onClick(this, [] { static_cast<IAPMgr_android_tavrix&>(IAPMgr::get()).payOther(); });
        morePay_ = button;
    }

    grid_ = panel->add<ScrollView>();
    grid_->setName("packs");
    // The list is a copy of its own, so moving the packs into their tiles below takes nothing from
    // GoodsManager.
    std::vector<GoodsInfo> packs = GoodsManager::get().getSortGoodsList();
    // Whole-number division rounds the rows up: seven packs give (7 + 1) / 2 = 4 rows and an inner
    // height of 580. The cast to double has to come after it.
    const double rows = static_cast<double>((packs.size() + kColumns - 1) / kColumns);
    grid_->setContentSize({kPanelWidth, panelHeight_});
    grid_->setInnerContainerSize({kPanelWidth, rows * kRowStep});
    for (GoodsInfo& pack : packs) grid_->getInnerContainer()->add<GemsItem>(std::move(pack));

    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::vipPoint, &GemsView::refreshVipData);
    listen(ActivityManager::get().firstRechargeInfo, FirstRechargeInfo::EVT_FIRST_RECHARGE_REFRESH,
           &GemsView::refreshFirstRecharge);
    // Both refreshes need what was built above: the first uses vip_, the second the first-recharge
    // block, the optional button and the grid.
    refreshVipData();
    refreshFirstRecharge();
}

void GemsView::initVip(Node& block) {
    vip_.emplace(block, kVipPlaces);
    const auto toVip = block.add<Button>(Language::get(texts::store::kVipPrivileges), ButtonType::BigPurple);
    toVip->setName("toVip");
    REL::toParent(H::Right, V::Bottom, toVip, kStoreButtonMargin, kStoreButtonMargin);
    toVip->onClick(this, [this] { toVip_(); });
}

void GemsView::refreshVipData() {
    vip_->refresh();
}

void GemsView::initFirstRecharge(Node& panel) {
    const auto block = panel.add<Layout>(Size{kPanelWidth, kFirstRechargeHeight});
    block->setName("firstRecharge");
    REL::toParent(H::Center, V::Top, block);
    const auto band = block->add<ImageView>("taskTagBack.png");
    REL::toParent(H::Center, V::Top, band, 0, 4);
    REL::toParent(H::Left, V::Middle,
                  addFitted(*band, Language::get(texts::store::kFirstPurchaseBonus), CssStyles::itemTitle24), 20);

    // The tiles come from row 1 of the first-recharge table and stand 96 apart, the first at 24
    // and the third at 216. Only the first is marked special.
    for (int place = 0; const AwardItemData& entry : AwardDataDecoder::awardResolve2(FirstRecharge_temp.at(1))) {
        const auto tile = block->add<AwardItem>(AwardItem::Options{.awardData = entry, .sizeScale = kFirstTileScale});
        if (place == 0) tile->setSpecial();
        REL::toParent(H::Left, V::Top, tile, kFirstTilesLeft + place * kFirstTileStep, kFirstTilesTop);
        ++place;
    }
    firstRecharge_ = block;
}

// Visibility is set before placeGrid(), which reads it to decide whether the block still needs
// room.
void GemsView::refreshFirstRecharge() {
    const bool isReceived = ActivityManager::get().firstRechargeInfo.getValue();
    firstRecharge_->setVisible(!isReceived);
    placeGrid();
}

// Shares out the panel from the top: the first-recharge block if visible, then the payment button
// if there is one, and the grid in the rest. In a panel 600 high with both, top reaches 220 and
// the grid gets 372; with neither it gets 592.
void GemsView::placeGrid() {
    double top = firstRecharge_->isVisible() ? kFirstRechargeHeight : 0;
    if (morePay_) {
        REL::toParent(H::Center, V::Top, morePay_, 0, top + (kMorePayHeight - morePay_->getContentSize().height) / 2);
        top += kMorePayHeight;
    }
    const double height = panelHeight_ - top - kGridBottom;
    grid_->setContentSize({kPanelWidth, height});
    REL::toParent(H::Center, V::Bottom, grid_, 0, kGridBottom);
    const Handle<Node> inner = grid_->getInnerContainer();
    // The inner area is at least as high as the visible one, so that a few packs hang from the
    // top: two rows need 290 but get 372 here. The packs are placed after this, as their places
    // are measured from the top edge.
    const double innerHeight = std::max(height, inner->getContentSize().height);
    grid_->setInnerContainerSize({kPanelWidth, innerHeight});

    placePacks(*inner, kPanelWidth);
}

void GemsItem::init() {
    // A pack without a row in the table still gets a tile, with the stock icon at full scale and a
    // stock name over it. The sale line is then left out.
    const IapGoodsRow* looks = IapGoods_temp.find(goods_.configSid);
    const auto back = add<ImageView>("showBottom.png", Stretch::Nine);
    back->setContentSize(kSize);
    REL::relParent(back);
    back->setName("pack" + std::to_string(goods_.sid));

    const auto icon = back->add<Sprite>(looks ? IconManager::pathOf(looks->icon) : storeLooks::kStockPackIcon);
    icon->setName("packIcon");
    icon->setScale(looks ? kPackIconScale : 1);
    REL::toParent(H::Left, V::Middle, icon, kPackIconLeft);
    if (!looks)
        REL::toOther(H::Center, V::Middle, addFitted(*back, storeLooks::kNoLookName, CssStyles::itemTitle24), icon);

    REL::toParent(H::Left, V::Top,
                  addFitted(*back, Language::get(texts::store::kDiamonds, goods_.gems), CssStyles::itemTitle24),
                  kPackTextLeft, 16);
    if (looks && looks->saleCheap) {
        REL::toParent(H::Left, V::Top, addFitted(*back, Language::get(texts::store::kSaleCheap, *looks->saleCheap)),
                      kPackTextLeft, 50);
    }
    const std::string priceLine = use_ == Use::Buy ? priceText(texts::store::kPackPrice, goods_.iapData)
                                                   : Language::get(texts::store::kResetDoubleRecharge);
    const auto price = addFitted(*back, priceLine, CssStyles::itemTitle24);
    price->setName("price");
    REL::toParent(H::Right, V::Top, price, 14, 84);

    badge_ = back->add<ImageView>("timeBack.png", Stretch::H3);
    badge_->setContentSize(kBadgeSize);
    badge_->setColor(kBadgeColor);
    badge_->setName("tripleBadge");
    REL::toParent(H::Center, V::Middle, addFitted(*badge_, Language::get(texts::store::kTripleBadge)));
    REL::toParent(H::Left, V::Bottom, badge_, kPackTextLeft - 4, -6);

    BaseButton::extend(back);
    // Only a pack whose bonus has been used can have it back.
    const bool isActive =
        use_ == Use::Buy ? goods_.isOnSale() : SetStates::get().threePurchaseState.getTypeValue(goods_.threeMarkValue);
    back->setEnabled(isActive);
    back->setIsGray(!isActive);
    icon->setIsGray(!isActive);
    back->onClick(this, use_ == Use::Buy ? &GemsItem::buy : &GemsItem::reset);

    // Tiles of the reset pop-up do not listen, because the pop-up is hidden as soon as a reset
    // succeeds.
    if (use_ == Use::Buy)
        listen(SetStates::get().threePurchaseState, ThreePurchaseState::EVT_THREE_PURCHASE_COMPLETE,
               &GemsItem::refreshTriple);
    refreshTriple();
}

void GemsItem::refreshTriple() {
    // A set mark means that the bonus is used up, which hides the badge.
    badge_->setVisible(!SetStates::get().threePurchaseState.getTypeValue(goods_.threeMarkValue));
}

void GemsItem::buy() {
    IAPMgr::get().pay(goods_);
}

// Runs in three steps: the question, the command once confirmed, and the closing of the pop-up
// with a toast once the command succeeds. Nothing after hideAround() touches this tile, since
// hiding the pop-up may take the tile with it.
void GemsItem::reset() {
    const auto resetDone = [this] {
        AbstractAlter::hideAround(*this);
        MUIPop::toast(Language::get(texts::store::kResetDone));
    };
    const auto confirmed = [this, resetDone] { Command::useDoubleRechargeProp(goods_, {this, resetDone}); };
    MUIPop::MUIImmediate(Language::get(texts::store::kResetThisPack), {this, confirmed});
}

// The double-recharge card's pop-up

void ResetDoubleRechargePopWindow::show() {
    MUIPop::panel(Language::get(texts::store::kResetDoubleRecharge), make<ResetDoubleRechargePopWindow>());
}

void ResetDoubleRechargePopWindow::init() {
    setName("resetDoubleRecharge");
    // A tap inside is no tap outside.
    setTouchEnabled(true);
    const auto grid = add<ScrollView>(Size{kSize.width, kSize.height - kResetGridTop});
    grid->setName("resetPacks");
    std::vector<GoodsInfo> packs = GoodsManager::get().getSortGoodsList();
    const double rows = static_cast<double>((packs.size() + kColumns - 1) / kColumns);
    // Five packs make three rows and 435 of height; if the grid is taller than that, its own
    // height is used so that the packs start at the top.
    grid->setInnerContainerSize({kSize.width, std::max(grid->getHeight(), rows * kRowStep)});
    for (GoodsInfo& pack : packs) grid->getInnerContainer()->add<GemsItem>(std::move(pack), GemsItem::Use::ResetBonus);
    placePacks(*grid->getInnerContainer(), kSize.width);
}

// The starter packs

void GiftView::init() {
    setName("giftView");
    list_ = add<ListView>(getContentSize());
    // The ids are collected first, so that no card is built while the manager's list is being
    // walked.
    std::vector<int> left;
    for (const auto& [sid, pack] : NewPackageManager::get().getGoodsList()) {
        if (!pack.isBuy) left.push_back(sid);
    }
    for (const int sid : left) list_->add<GiftItem>(sid, list_);

    empty_ = add<XMLLabel>(Language::get(texts::store::kNoGiftLeft), CssStyles::default22,
                           Size{getContentSize().width - 80, 0}, H::Center);
    // The label is created with height 0 and grows to fit its text. updateView() runs before the
    // placing, so that the real height is what gets centred.
    empty_->setAutoSizeLabel(AutoSize::Height);
    empty_->updateView();
    empty_->setName("noGiftLeft");
    REL::toParent(H::Center, V::Middle, empty_);
    listen(NewPackageManager::get(), NewPackageManager::EVT_BUY_NEW_RECHARGE_REFRESH, &GiftView::refreshEmpty);
    refreshEmpty();
}

// Judges by the manager's data and not by the cards in the list, so it does not matter whether a
// bought card has been removed yet. An empty list shows the text too.
void GiftView::refreshEmpty() {
    const auto& packs = NewPackageManager::get().getGoodsList();
    empty_->setVisible(std::ranges::none_of(packs, [](const auto& entry) { return !entry.second.isBuy; }));
}

// Looks the pack up afresh on each call and gives null once it has left the list. The pointer
// leads into the manager's own list, so use it at once and do not store it.
const NewPackageInfo* GiftItem::pack() const {
    const auto& packs = NewPackageManager::get().getGoodsList();
    const auto found = packs.find(sid_);
    return found == packs.end() ? nullptr : &found->second;
}

void GiftItem::init() {
    setName("gift" + std::to_string(sid_));
    // Requires the pack to be listed, which holds because GiftView builds cards only from ids it
    // has just read there.
    const NewPackageInfo& info = *pack();
    const NewPackageRow* looks = NewPackage_temp.find(sid_);

    const auto top = add<Sprite>(looks ? IconManager::pathOf(looks->topIcon) : storeLooks::kStockPackIcon);
    REL::toParent(H::Center, V::Top, top, 0, (kCardTopPicture - top->getContentSize().height) / 2);
    const std::string name = looks ? Language::get(looks->name) : storeLooks::kNoLookName;
    REL::toParent(H::Left, V::Top, addFitted(*this, name, CssStyles::itemTitle24), kCardSideMargin, 16);
    const auto value = add<BitmapLabel>(kPercentFont, Language::get(texts::store::kGreatValue, info.greatValue));
    REL::toParent(H::Right, V::Top, value, kCardSideMargin, kCardTopPicture - 70);

    const auto band = add<ImageView>("taskTagBack.png");
    REL::toParent(H::Center, V::Top, band, 0, kDiamondBandTop);
    const auto diamondsWord = addFitted(*band, Language::get(texts::store::kGiftDiamonds), CssStyles::itemTitle24);
    REL::toParent(H::Left, V::Middle, diamondsWord, 20);
    const auto sparkle = band->addChild(ResLoader::get().createAnimationSprite(kSparkle));
    sparkle->setName("diamondSparkle");
    sparkle->setScale(kSparkleScale);
    // The content size does not include the scale, so the shown width is worked out here. With a
    // word 100 wide and a sparkle of 50, the sparkle starts at 124, is 40 wide with its centre at
    // 144, and the number follows at 168.
    const double sparkleWidth = sparkle->getContentSize().width * kSparkleScale;
    const double sparkleLeft = 24 + diamondsWord->getContentSize().width;
    sparkle->setPosition({sparkleLeft + sparkleWidth / 2, band->getHeight() / 2});
    const auto gems = band->add<BitmapLabel>(kGemsFont, std::to_string(info.gems));
    REL::toParent(H::Left, V::Middle, gems, sparkleLeft + sparkleWidth + 4);

    const auto countdown = band->add<Layout>(Size{260, 40});
    REL::toParent(H::Right, V::Middle, countdown, 12);
    REL::toParent(H::Left, V::Middle, addFitted(*countdown, Language::get(texts::store::kEndsIn)));
    time_ = countdown->add<BitmapLabel>(kTimeFont, "");
    time_->setName("giftTime");
    countdown->setName("giftCountdown");
    countdown_ = countdown;
    // Needs both time_ and countdown_ to be set. Later calls come from the remaining-time event of
    // this pack.
    showTime(info.time);

    if (looks) {
        const auto bottom = add<Sprite>(IconManager::pathOf(looks->bottomIcon));
        REL::toParent(H::Center, V::Top, bottom, 0, kRowsTop - 4);
    }
    const auto about = add<ImageView>("taskTagBack.png");
    REL::toParent(H::Center, V::Top, about, 0, kDescriptionBandTop);
    REL::toParent(H::Left, V::Middle,
                  addFitted(*about, Language::get(texts::store::kPackHolds), CssStyles::itemTitle24), 20);

    const auto entries = AwardDataDecoder::awardResolve3(info.award);
    // The card shows at most kMostRows awards, 80 apart, so the third starts at 470. The complete
    // award is what showAll() displays.
    for (std::size_t row = 0; row < entries.size() && row < kMostRows; ++row) {
        const auto line = add<GiftAwardItem>(entries[row]);
        REL::toParent(H::Center, V::Top, line, 0, kRowsTop + static_cast<double>(row) * kAwardRowStep);
    }

    const auto all = add<Button>(Language::get(texts::store::kViewAll), ButtonType::Blue);
    all->setName("giftContents");
    all->onClick(this, &GiftItem::showAll);
    REL::toParent(H::Left, V::Bottom, all, kCardSideMargin, kCardButtonsBottom);

    const auto buy = add<Button>("", ButtonType::BigYellow);
    buy->setName("buyGift");
    // Light on the yellow key, as every key's caption is.
    const auto word = addFitted(*buy, Language::get(texts::store::kBuy), CssStyles::default24);
    REL::toParent(H::Center, V::Top, word, 0, 4);
    const auto price = addFitted(*buy, priceText(texts::store::kGiftPrice, info.iapData));
    price->setName("giftPrice");
    REL::toParent(H::Center, V::Bottom, price, 0, 10);
    REL::toParent(H::Right, V::Bottom, buy, kCardSideMargin, kCardButtonsBottom);
    buy->setEnabled(info.isOnSale());
    buy->setIsGray(!info.isOnSale());
    buy->onClick(this, &GiftItem::buy);

    // Both events are narrowed to this card's id, so a change to another pack neither resets this
    // countdown nor removes this card.
    listen(NewPackageManager::get(), NewPackageManager::EVT_NEW_RECHARGE_REMAINING_TIME_REFRESH.of(sid_),
           &GiftItem::showTime);
    listen(NewPackageManager::get(), NewPackageManager::EVT_BUY_NEW_RECHARGE_REFRESH.of(sid_), &GiftItem::bought);
}

// At zero or below the whole countdown disappears, caption included, and a later positive value
// brings it back. The time is placed again after each change because its width follows its digits.
void GiftItem::showTime(int seconds) {
    countdown_->setVisible(seconds > 0);
    if (seconds <= 0) return;
    time_->setString(UnitConversion::timeCount(seconds));
    REL::toParent(H::Right, V::Middle, time_);
}

void GiftItem::showAll() {
    if (const NewPackageInfo* info = pack()) {
        AwardDataDecoder::showSuccessWindow(info->award, Language::get(texts::store::kPackContents),
                                            SoundRes::SND_TIP_POP);
    }
}

void GiftItem::buy() {
    // Looks again at the moment of the press, since the button's state dates from when the card
    // was built and the pack may have left the list or the sale since.
    if (const NewPackageInfo* info = pack(); info && info->isOnSale()) IAPMgr::get().pay(*info);
}

void GiftItem::bought() {
    // Removing the card can destroy it along with its members, so the list's handle is copied to a
    // local first. The refresh comes last, when the card no longer takes up room.
    const Handle<ListView> list = list_;
    removeFromParent();
    if (list) list->refreshView();
}

void GiftAwardItem::init() {
    const auto back = add<ImageView>("generalItemBack.png", Stretch::Nine);
    back->setContentSize({kSize.width, kSize.height - 4});
    REL::relParent(back, 0, 0, 2, 2);
    const auto tile = add<AwardItem>(AwardItem::Options{.awardData = award_, .sizeScale = IconManager::baseScale});
    // The tile's own count is hidden because the row writes the count at its right end.
    tile->count->setVisible(false);
    REL::toParent(H::Left, V::Middle, tile, 14);
    REL::toParent(H::Left, V::Middle, addFitted(*this, award_.name, CssStyles::itemTitle24), 110);
    REL::toParent(H::Right, V::Middle,
                  addFitted(*this, Language::get(texts::store::kTimesCount, award_.count), CssStyles::itemTitle24), 24);
}

}  // namespace morvask
