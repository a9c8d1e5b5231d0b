/*
 * Offers blueprint draws as a list of three card kinds plus a ten-draw row, and as a small pop-up
 * with a single and a ten draw. The buttons all go through accessory::drawCards, which sends a
 * free draw at once and asks before spending diamonds. A shared busy flag holds back further draws
 * until the running one has ended. The card rows hold no timing of their own: they redraw from
 * AccessoryDrawCardState whenever it, or a new login, reports a change.
 */
#include "screens/accessory/draw/accessory_draw_card_window.h"

#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "game/player/user_info_mgr.h"
#include "game/states/set_states.h"
#include "net/ending_watch.h"
#include "rules/accessory/accessory_tables.h"
#include "screens/accessory/accessory_texts.h"
#include "screens/common/actions/workshop_command.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/price_tag.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

// Kinds run from 1 to this number, and kKindTexts needs one entry for each.
constexpr int kKinds = 3;
constexpr Rect kQualityLine{120, 52, 340, 30};
constexpr Rect kCountdownLine{120, 16, 340, 30};
constexpr Vec2 kButtonInset{20, 10};
// Small enough in the row's corner to leave the price above the button whole.
constexpr double kBadgeScale = 0.6;
constexpr char kTenDrawIcon[] = "accessoryDrawCard/4.png";

struct KindTexts {
    const char* title;
    const char* countdown;
};
// Indexed by kind - 1. The at() calls throw for a kind outside 1 to 3.
constexpr std::array<KindTexts, kKinds> kKindTexts{{{texts::accessory::kDrawTitle1, texts::accessory::kDrawWait1},
                                                    {texts::accessory::kDrawTitle2, texts::accessory::kDrawWait2},
                                                    {texts::accessory::kDrawTitle3, texts::accessory::kDrawWait3}}};

AccessoryDrawCardState& drawState() {
    return SetStates::get().accessoryDrawCardState;
}

/// The award is what the server drew; it has been granted by the time it is shown.
Command::AwardCallback showAward() {
    // Unowned: the award shows also when the window has closed.
    return Command::AwardCallback::unowned(
        [](const protocol::AwardData& award) { AwardDataDecoder::showSuccessWindow(award); });
}

std::string cardIcon(int kind) {
    // A kind without a row in the table gets the ten-draw picture.
    const LabelRow* row = AccessoryDrawCard_temp.find(kind);
    return IconManager::pathOf(row ? row->icon : kTenDrawIcon);
}

}  // namespace

namespace accessory {

// Starts a single or a ten draw of one kind. The flag is a shared pointer because the question and
// the running draw can outlive the row or pop-up that began them; each callback's copy keeps it
// alive.
void drawCards(int kind, bool isTen, const std::shared_ptr<bool>& busy) {
    if (*busy) return;
    // Unowned: it holds only values; the draw may end after its row has gone.
    const auto send = [busy](int kind, bool useDiamonds, bool isTen, int price) {
        // Tested again because this may run much later than the first test, once the player has
        // answered the question, and another draw with the same flag may have begun meanwhile.
        if (*busy) return;
        *busy = true;
        // Clears the flag whatever the Ending is. If a failed draw left it set, the row would
        // accept no further draw.
        whenEnded(Callback<Ending>::unowned([busy](Ending) { *busy = false; }),
                  [&] { Command::accessoryDrawCard(kind, useDiamonds, isTen, price, showAward()); });
    };
    // A free draw spends nothing and so skips the question. Ten draws never take this path.
    if (!isTen && drawState().judgeIsFree(kind)) return send(kind, false, false, 0);
    // Read once and captured by value, so the price in the question is also the one sent, even if
    // the answer comes late.
    const int price =
        isTen ? AccessoryDrawCardState::getTenDrawDiamond() : AccessoryDrawCardState::getCostDiamond(kind);
    // Unowned: the answer pays, and holds only values.
    MUIPop::MUIImmediate(Language::get(texts::accessory::kSpendToDraw, price),
                         Callback<>::unowned([send, kind, isTen, price] { send(kind, true, isTen, price); }));
}

}  // namespace accessory

// A card kind

void AccessoryDrawCardItem::init() {
    setName(fmt::format("card{}", kind_));
    setListItemAttribute(Arrangement::Vertical, {}, {});
    leftHead->loadTexture(cardIcon(kind_));
    // The card pictures are drawn larger than the row's head.
    leftHead->setContentSize(IconManager::iconSize);
    const LabelRow* row = AccessoryDrawCard_temp.find(kind_);
    // Without a table row the title is still shown, with an empty name in it.
    title->setString(Language::get(kKindTexts.at(kind_ - 1).title, row ? Language::get(row->name) : std::string{}));
    popup::addText(*this, AccessoryDrawCardState::getQualityDes(kind_), kQualityLine);
    countdown_ = popup::addText(*this, "", kCountdownLine);
    countdown_->setName("countdown");

    free_ = add<Button>(Language::get(texts::accessory::kFreeDraw), ButtonType::Green);
    free_->setName("freeDraw");
    REL::toParent(H::Right, V::Bottom, free_, kButtonInset.x, kButtonInset.y);
    paid_ = add<Button>(Language::get(texts::accessory::kDiamondDraw), ButtonType::Yellow);
    paid_->setName("paidDraw");
    // Both buttons take the same corner; refresh shows exactly one of them at a time.
    REL::toParent(H::Right, V::Bottom, paid_, kButtonInset.x, kButtonInset.y);
    price_ = PriceTag::attachTo(*paid_, V::Top);
    price_->setPrice(AccessoryDrawCardState::getCostDiamond(kind_));
    // The two buttons share a handler because drawCards decides between free and paid by the state
    // at the tap, not by which button was showing.
    for (const Handle<Button>& button : {free_, paid_}) button->onClick(this, &AccessoryDrawCardItem::drawCard);

    AccessoryDrawCardState& state = drawState();
    for (const auto* event :
         {&AccessoryDrawCardState::EVT_FREETIME_ENDTIME_REFRESH, &AccessoryDrawCardState::EVT_TIME_CHANGE_REFRESH,
          &AccessoryDrawCardState::EVT_FREETIME_OVER})
        listen(state, *event, &AccessoryDrawCardItem::refresh);
    // A silent login replaces the end times without the state's own events.
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AccessoryDrawCardItem::refresh);
    // Sets the first state: until this call both buttons are visible and the countdown is empty.
    refresh();
}

// The free button on one side and the paid button with the countdown on the other take turns. The
// countdown text is left alone while hidden, so no remaining time is asked for a kind that is
// free.
void AccessoryDrawCardItem::refresh() {
    const bool isFree = drawState().judgeIsFree(kind_);
    free_->setVisible(isFree);
    paid_->setVisible(!isFree);
    countdown_->setVisible(!isFree);
    if (!isFree)
        countdown_->setString(Language::get(kKindTexts.at(kind_ - 1).countdown,
                                            UnitConversion::timeCount2(drawState().getRemainTime(kind_))));
}

void AccessoryDrawCardItem::drawCard() {
    accessory::drawCards(kind_, false, busy_);
}

// Ten at once

void AccessoryTenDrawItem::init() {
    setName("tenDraw");
    setListItemAttribute(Arrangement::Vertical, {}, {});
    leftHead->loadTexture(IconManager::pathOf(kTenDrawIcon));
    leftHead->setContentSize(IconManager::iconSize);
    // Looks up the given key and puts the result into the third kind's title text, so the row's
    // three lines share that frame.
    const auto titled = [](const char* key) {
        return Language::get(texts::accessory::kDrawTitle3, Language::get(key));
    };
    title->setString(titled(texts::accessory::kTenDrawTitle));
    popup::addText(*this, titled(texts::accessory::kTenDrawPromise), kQualityLine);
    popup::addText(*this, titled(texts::accessory::kTenDrawNote), kCountdownLine);
    const auto button = add<Button>(Language::get(texts::accessory::kDiamondDraw), ButtonType::Yellow);
    button->setName("tenDrawButton");
    REL::toParent(H::Right, V::Bottom, button, kButtonInset.x, kButtonInset.y);
    PriceTag::attachTo(*button, V::Top)->setPrice(AccessoryDrawCardState::getTenDrawDiamond());
    const auto badge = add<Sprite>("discountBadge.png");
    badge->setName("discount");
    badge->setScale(kBadgeScale);
    REL::toParent(H::Right, V::Top, badge, 2, 2);
    // The true makes drawCards use the ten-draw price and pass over the free draw, even if this
    // kind has one waiting.
    button->onClick(this, [this] { accessory::drawCards(kTenDrawCard, true, busy_); });
}

// The list and the window

void AccessoryDrawCardView::init() {
    // 24 narrower and 12 lower than the view; the position {12, 6} splits that evenly into margins
    // on both sides.
    const auto list = add<ListView>(Size{getWidth() - 24, getHeight() - 12});
    list->setName("drawCards");
    list->setItemsMargin(8);
    list->setBounceEnabled(true);
    list->setPosition({12, 6});
    // The ten-draw row is added after the loop and so comes last, as the fourth row.
    for (int kind = 1; kind <= kKinds; ++kind) list->add<AccessoryDrawCardItem>(kind);
    list->add<AccessoryTenDrawItem>();
}

void AccessoryDrawCardWindow::init() {
    setWindowTitle(Language::get(texts::accessory::kBlueprintDraw));
    const auto view = add<AccessoryDrawCardView>(uiContainer()->getContentSize());
    REL::relParent(view);
}

void AccessoryDrawCardPopWindow::init() {
    setName("drawOffer");
    const std::array<std::pair<const char*, bool>, 2> offers{
        {{texts::accessory::kOfferSingle, false}, {texts::accessory::kOfferTen, true}}};
    for (std::size_t index = 0; index < offers.size(); ++index) {
        const auto [key, isTen] = offers[index];
        // The two offers are centred at x 125 and 375.
        const double x = 125 + static_cast<double>(index) * 250;
        popup::addIcon(*this, cardIcon(isTen ? 4 : kTenDrawCard), {x, 200}, 110);
        // Long enough for "Draw 10 Times" on one line.
        const auto button = add<Button>(Language::get(key), ButtonType::LongYellow);
        button->setName(isTen ? "offerTen" : "offerSingle");
        button->setPosition({x, 70});
        PriceTag::attachTo(*button, V::Top)
            ->setPrice(isTen ? AccessoryDrawCardState::getTenDrawDiamond() : AccessoryDrawCardState::getCostDiamond(3));
        // Both offers use the pop-up's one busy flag, so a running single draw also holds back the
        // ten draw. The init capture copies isTen, since a structured binding cannot be captured
        // by name before C++20.
        button->onClick(this, [this, isTen = isTen] { accessory::drawCards(kTenDrawCard, isTen, busy_); });
    }
}

}  // namespace morvask
