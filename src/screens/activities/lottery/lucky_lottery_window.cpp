/*
 * Runs a draw in which the player picks one chest of a grid and the server's reply decides the
 * prize. The board owns the draw: it locks itself, sends the request, plays the reveal and unlocks
 * when the player confirms. The window around it decides what the player may do next, a free draw,
 * a draw for a bottle cap or buying a cap, and masks or unmasks the board to suit. The board
 * reports back through two callbacks, one when the prize is shown and one after the confirmation,
 * which makes the window choose again.
 */
#include "screens/activities/lottery/lucky_lottery_window.h"

#include <algorithm>
#include <chrono>

#include "engine/actions/action.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "net/ending_watch.h"
#include "rules/props/prop_table.h"
#include "screens/activities/activities_texts.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/held_button.h"
#include "screens/common/secretary_generator.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/buttons/base_button.h"
#include "ui/buttons/button.h"
#include "ui/effect_sprites.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/sound_res.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr const char* kChest = "chest.png";

// The board
constexpr Size kCell{138, 159};
constexpr double kColumnGap = 40;
constexpr double kRowGap = 10;
/// The block of chests stands this far above the board's middle.
constexpr double kBlockRaise = 10;
constexpr Color kMaskColour{0, 0, 0, 150};
constexpr double kMaskSide = 10;
constexpr double kMaskEnd = 15;
constexpr Size kResultSize{560, 110};
constexpr double kResultBelow = 70;
constexpr double kResultPadding = 16;
constexpr double kConfirmBottom = 60;
constexpr double kLightScale = 1.3;
constexpr double kShownScale = 1.4;

// The order from back to front. The mask covers slots and icons, so the drawn icon must move up to
// kShownLayer to be seen over it, between its light and its stars. The result lies above them all.
enum Layer { kSlotLayer, kIconLayer, kMaskLayer, kLightLayer, kShownLayer, kStarLayer, kResultLayer };

// The window
constexpr double kBoardBottom = 4;
constexpr double kAdviserScale = 0.52;
constexpr double kAdviserLeft = 0;
/// Her feet stand behind the board, this far above its bottom.
constexpr double kAdviserRise = NineGoodsView::kSize.height - 40;
constexpr Size kSpeechSize{330, 120};
constexpr double kSpeechRight = 8;
constexpr double kSpeechAboveBoard = 6;
constexpr double kCapsGap = 8;
constexpr Size kBuyPanelSize{310, 300};
constexpr Size kBuyTextSize{270, 150};
constexpr Size kFreePanelSize{310, 200};
constexpr Size kFreeTextSize{270, 60};

LuckyLotteryState& freeDraw() {
    return SetStates::get().luckyLotteryState;
}

// Reads the count anew on every call, so the window sees the effect of a draw or a purchase
// without keeping a number of its own.
int caps() {
    return PropsInfoMgr::get().getPlayerPropByID(propSid::kBottleCap);
}

}  // namespace

// The board

void NineGoodsView::init() {
    setName("lotteryBoard");
    // The seed affects only which pictures fill the chests that were not picked. The prize itself
    // comes from the server.
    random_.setSeed(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count()));
    // The frame is a child of its own, so that reachDown can stretch it without changing the
    // board's size, from which the chests' places are worked out.
    back_ = add<ImageView>("wheelBack.png", Stretch::Nine);
    back_->setName("lotteryFrame");
    back_->setContentSize(getContentSize());
    REL::toParent(H::Center, V::Middle, back_);

    for (int number = 1; number <= kSlots; ++number) {
        const auto slot = addChild(make<ImageView>("luckeyBottom.png"), kSlotLayer);
        slot->setName("chest" + std::to_string(number));
        slot->setPosition(slotCentre(number));
        BaseButton::extend(slot.get());
        slot->onClick(this, [this, number] { drawChest(number); });
        slots_.at(static_cast<std::size_t>(number - 1)) = slot;
        // The icon is a child of the board and not of its slot, so it can leave its cell and rise
        // above the mask while the slot stays where it is.
        const auto icon = addChild(make<Sprite>(kChest), kIconLayer);
        icon->setPosition(slotCentre(number));
        icons_.at(static_cast<std::size_t>(number - 1)) = icon;
    }

    mask_ = addChild(make<Layout>(Size{getWidth() - 2 * kMaskSide, getHeight() - 2 * kMaskEnd}), kMaskLayer);
    mask_->setName("lotteryMask");
    mask_->setBackGroundColor(kMaskColour);
    mask_->setTouchEnabled(true);
    mask_->setPosition({kMaskSide, kMaskEnd});
    mask_->setVisible(false);
}

// Slots count from 1, left to right and then downwards. The block is 3 * 138 + 2 * 40 = 494 wide
// and 3 * 159 + 2 * 10 = 497 high. Number 5 has column 1 and row 1, so it lies 178 + 69 = 247 from
// the block's left edge, which is the board's middle, and kBlockRaise above half its height.
Vec2 NineGoodsView::slotCentre(int number) const {
    const int column = (number - 1) % 3;
    const int row = (number - 1) / 3;
    const double blockWidth = 3 * kCell.width + 2 * kColumnGap;
    const double blockHeight = 3 * kCell.height + 2 * kRowGap;
    const double left = (getWidth() - blockWidth) / 2;
    const double top = getHeight() / 2 + kBlockRaise + blockHeight / 2;
    return {left + column * (kCell.width + kColumnGap) + kCell.width / 2,
            top - row * (kCell.height + kRowGap) - kCell.height / 2};
}

// Lengthens frame and mask downwards while their top edges stay put. With a board 600 high and 40
// extra, the frame is 640 high around 280 and so spans -40 to 600; the mask spans -25 to 585. The
// sizes are worked out from the board and not from the last call, so a second call replaces the
// first one's stretch.
void NineGoodsView::reachDown(double extra) {
    back_->setContentSize({getWidth(), getHeight() + extra});
    back_->setPosition({getWidth() / 2, (getHeight() - extra) / 2});
    mask_->setContentSize({getWidth() - 2 * kMaskSide, getHeight() - 2 * kMaskEnd + extra});
    mask_->setPosition({kMaskSide, kMaskEnd - extra});
}

void NineGoodsView::openMask() {
    mask_->setVisible(true);
}

void NineGoodsView::closeMask() {
    mask_->setVisible(false);
}

bool NineGoodsView::masked() const {
    return mask_->isVisible();
}

void NineGoodsView::setSlotsEnabled(bool enabled) {
    for (const auto& slot : slots_) slot->setTouchEnabled(enabled);
}

// Starts a draw. revealing_ is set before the request goes out, so a second tap cannot send
// another. The lock ends in drawFailed, or in confirm once a prize has been shown.
void NineGoodsView::drawChest(int number) {
    if (revealing_) return;
    revealing_ = true;
    openMask();
    setSlotsEnabled(false);
    whenEnded({this, &NineGoodsView::drawEnded}, [&] {
        Command::luckyLottery(
            {this, [this, number](
                       const LotteryCommand::Reply& reply) { drawn(number, LotteryDataDecoder::decode(reply.prize)); }},
            {this, &NineGoodsView::drawFailed});
    });
}

// Takes back the three steps of drawChest. The window is not asked to refresh, so its offer stays
// as it was before the tap.
void NineGoodsView::drawFailed() {
    revealing_ = false;
    closeMask();
    setSlotsEnabled(true);
}

void NineGoodsView::drawEnded(Ending ending) {
    // Without a reply the board would stay shut; after the silent login the window shows what the server did.
    if (ending != Ending::Closed || !revealing_ || prize_) return;
    // Clearing revealing_ here also lets relogged refresh the window, which it does not do during
    // a reveal.
    drawFailed();
    MUIPop::message(Language::get(texts::activities::kDrawConnectionLost));
}

// Sets the whole lock again instead of relying on drawChest. The prize is stored before the
// animation starts, because showResult reads it only when the animation ends.
void NineGoodsView::drawn(int number, const LotteryInfo& prize) {
    AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON);
    revealing_ = true;
    prize_ = prize;
    openMask();
    setSlotsEnabled(false);
    setShowAward(number, prize);
    play(number);
}

// Puts the prize's picture in the picked chest and pictures of other, distinct prizes in the rest.
// order_ holds the prize's id first and the others after it.
void NineGoodsView::setShowAward(int number, const LotteryInfo& prize) {
    const auto all = LotteryDataDecoder::getAllLotteryData();
    std::vector<int> ids;
    for (const auto& [id, info] : all) ids.push_back(id);
    order_ = {prize.id};
    const auto others =
        static_cast<std::size_t>(std::count_if(ids.begin(), ids.end(), [&](int id) { return id != prize.id; }));
    // The limit keeps the loop below from searching for ids that do not exist. A table of 5 ids
    // that includes the prize has 4 others, so 5 are wanted and the remaining chests keep their
    // closed picture. With an empty table only the prize is wanted and the loop does not run.
    const std::size_t wanted = 1 + std::min<std::size_t>(kSlots - 1, others);
    while (order_.size() < wanted) {
        const int id = ids.at(static_cast<std::size_t>(random_.randomBetweenInt(0, static_cast<int>(ids.size()))));
        if (std::find(order_.begin(), order_.end(), id) == order_.end()) order_.push_back(id);
    }

    // An id that the table lacks shows the reply's own picture.
    const auto drawnRow = all.find(prize.id);
    icon(number)->setSpriteFrame(drawnRow != all.end() ? drawnRow->second.iconUrl : prize.iconUrl);
    // Entry 0 is the prize and is already placed. If chest 3 was picked, chests 1, 2, 4 and 5 take
    // entries 1, 2, 3 and 4. These ids were picked from the table, so the lookup finds each of
    // them.
    std::size_t next = 1;
    for (int slotNumber = 1; slotNumber <= kSlots && next < order_.size(); ++slotNumber) {
        if (slotNumber == number) continue;
        icon(slotNumber)->setSpriteFrame(all.at(order_[next++]).iconUrl);
    }
}

// Lifts the drawn icon over the mask and moves it to kShowPoint. The result follows after 0.7 +
// 0.3 + 0.15 + 0.15 = 1.3 seconds. Light and stars are optional: when an effect is not available,
// the reveal runs without it.
void NineGoodsView::play(int number) {
    AudioManager::get().playEffect(SoundRes::SOUND_LOTTERY_STOP);
    const auto shown = icon(number);
    shown->setLocalZOrder(kShownLayer);
    if (const auto light = Effects::getEffWithDelete("iconLight", 1)) {
        light->setScale(kLightScale);
        light->setPosition(shown->getPosition());
        addChild(light, kLightLayer);
    }
    if (const auto star = Effects::getEffWithDelete("iconStar", 1)) {
        star->setPosition(shown->getPosition());
        addChild(star, kStarLayer);
    }
    shown->runAction(act::sequence({act::delay(0.7), act::moveTo(0.3, kShowPoint), act::scaleTo(0.15, kShownScale),
                                    act::scaleTo(0.15, 1), act::call({this, &NineGoodsView::showResult})}));
}

void NineGoodsView::showResult() {
    // The window is told first, so that its speech changes together with the result. prize_ must
    // be set here; drawn sets it and only confirm clears it.
    lotteryEnd_();
    // On a plate of its own over the masked board, as the free draw's and the cap offer's texts are, so that it lies
    // across no chest.
    resultPlate_ = addChild(make<ImageView>("alter_noTitle_back.png", Stretch::Nine), kResultLayer);
    resultPlate_->setName("lotteryResultPlate");
    resultPlate_->setMeantToOverlap(true);
    result_ = resultPlate_->add<XMLLabel>(
        Language::get(texts::activities::kLotteryWon, prize_->name, prize_->count, prize_->des), CssStyles::default22,
        kResultSize, H::Center, V::Top);
    result_->setName("lotteryResult");
    // The text has to be laid out before its width and height are read for the plate.
    result_->updateView();
    const Size plate{std::min(result_->getTextWidth() + 2 * kResultPadding, getWidth() - 2 * kMaskSide),
                     result_->getTextHeight() + 2 * kResultPadding};
    resultPlate_->setContentSize(plate);
    // The label's box keeps its fixed size and may be larger than the plate; only the text must
    // fit. For a text 300 wide and 52 high the plate is 332 by 84 and the box starts at (-114,
    // -42). Its top is then at 68, which leaves the padding of 16 above the text.
    result_->setPosition({(plate.width - kResultSize.width) / 2, plate.height - kResultPadding - kResultSize.height});
    // The text's first line stands where it would without the plate, under the prize.
    const double textTop = kShowPoint.y - kResultBelow;
    resultPlate_->setPosition({getWidth() / 2, textTop + kResultPadding - plate.height / 2});
    // The button is made once and hidden between draws, while the plate is built anew for each
    // prize.
    if (!confirm_) {
        confirm_ =
            addChild(make<Button>(Language::get(texts::activities::kLotteryConfirm), ButtonType::Green), kResultLayer);
        confirm_->setName("lotteryConfirm");
        confirm_->setPosition({getWidth() / 2, kConfirmBottom + confirm_->getHeight() / 2});
        confirm_->onClick(this, &NineGoodsView::confirm);
    }
    confirm_->setVisible(true);
}

// Ends the reveal and closes every chest again, undoing what setShowAward and play changed:
// picture, scale, place and layer.
void NineGoodsView::confirm() {
    if (resultPlate_) resultPlate_->removeFromParent();
    resultPlate_ = {};
    result_ = {};
    confirm_->setVisible(false);
    closeMask();
    for (int number = 1; number <= kSlots; ++number) {
        const auto chest = icon(number);
        // Running actions stop first, or they could move or scale the icon again after it has been
        // put back.
        chest->stopAllActions();
        chest->setSpriteFrame(kChest);
        chest->setScale(1);
        chest->setPosition(slotCentre(number));
        chest->setLocalZOrder(kIconLayer);
    }
    setSlotsEnabled(true);
    prize_.reset();
    revealing_ = false;
    // This comes last, because the window may mask the board again for its next offer, and
    // closeMask above would undo that if it ran later.
    refresh_();
}

// The window

void LuckyLotteryWindow::init() {
    setWindowTitle(Language::get(texts::activities::kLotteryTitle));
    const auto frame = add<ImageView>("viewBack.png", Stretch::Nine);
    REL::relParent(frame);

    // The adviser, her speech and the board stand together in the middle of the window's height, so that a tall
    // screen leaves its room above and below them alike; below, the board's frame reaches down to the window's, so
    // that no second frame line runs under the chests.
    const double height = uiContainer()->getHeight();
    const double boardTop = kBoardBottom + NineGoodsView::kSize.height;
    // The speech takes 140 or what the window leaves over the board. With a board top of 700, a
    // window 1000 high gives 140, and one 840 high gives 840 - 700 - 12 = 128.
    const double speechHeight = std::min(height - boardTop - 2 * kSpeechAboveBoard, kSpeechSize.height + 20);
    const auto adviser = SecretaryGenerator::getFelt("susy_clothing_1");
    // Without an adviser picture her top counts as 0, so the speech alone decides the height of
    // the group.
    const double adviserTop = adviser ? kAdviserRise + adviser->getHeight() * kAdviserScale : 0;
    const double composed = std::max(boardTop + kSpeechAboveBoard + speechHeight, kBoardBottom + adviserTop);
    // Half of the spare height goes below the group. For a window of 1000 and a group of 846 that
    // is (1000 - 846 - 4) / 2 = 75. When there is no spare height, the lift is 0 and not negative.
    const double lift = std::max(0.0, (height - composed - kBoardBottom) / 2);
    if (adviser) {
        adviser->setScale(kAdviserScale);
        adviser->setAnchorPoint({0, 0});
        adviser->setPosition({kAdviserLeft, lift + kAdviserRise});
        // She is added before the board, so that the board is drawn over her feet.
        addChild(adviser);
    }
    board_ = add<NineGoodsView>(Callback<>{this, &LuckyLotteryWindow::lotteryEnd},
                                Callback<>{this, &LuckyLotteryWindow::refresh});
    REL::toParent(H::Center, V::Bottom, board_, 0, kBoardBottom + lift);
    // The board has moved up by the lift, and its frame grows down by the same amount to fill the
    // gap.
    board_->reachDown(lift);

    const auto bubble = add<ImageView>("chatBack2.png", Stretch::Nine);
    // The bubble hangs on the board's box, so the board must have been placed before this line.
    const double above = board_->getBoundingBox().top() + kSpeechAboveBoard;
    bubble->setContentSize({kSpeechSize.width + 40, speechHeight});
    bubble->setPosition({getWidth() - kSpeechRight - bubble->getWidth() / 2, above + bubble->getHeight() / 2});
    speech_ = bubble->add<XMLLabel>("", CssStyles::default22, Size{kSpeechSize.width, bubble->getHeight() - 20},
                                    H::Left, V::Middle);
    speech_->setName("lotterySpeech");
    speech_->setPosition({30, 10});

    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &LuckyLotteryWindow::relogged);
    refresh();
}

void LuckyLotteryWindow::onEnter() {
    AudioManager::get().playEffect(SoundRes::OPEN_LUCKY_LOTTERY);
}

// A refresh during a reveal could mask or unmask the board in the middle of it. Nothing is lost by
// waiting, as confirm asks for a refresh itself.
void LuckyLotteryWindow::relogged() {
    if (!board_->revealing()) refresh();
}

void LuckyLotteryWindow::setSpeech(const char* key) {
    speech_->setString(Language::get(key));
    // showCaps hides the speech, so each new text has to make it visible again.
    speech_->setVisible(true);
}

// Clears the last offer and then takes the first that applies: a free draw, then caps, then
// buying. A player with a free draw and 2 caps sees the free draw first. The mask is not touched
// here, so each of the three methods must set it.
void LuckyLotteryWindow::refresh() {
    if (free_) free_->removeFromParent();
    free_ = {};
    if (caps_) caps_->setVisible(false);
    if (buyPanel_) buyPanel_->setVisible(false);
    if (freeDraw().judgeIsLottrey()) return showFree();
    if (caps() > 0) return showCaps();
    showBuy();
}

void LuckyLotteryWindow::showFree() {
    state_ = State::Free;
    setSpeech(texts::activities::kLotteryFreeSpeech);
    board_->openMask();
    // On a panel of its own over the masked board, as the cap offer is, so that neither lies across a chest.
    const auto panel = add<ImageView>("alter_noTitle_back.png", Stretch::Nine);
    panel->setContentSize(kFreePanelSize);
    panel->setName("freeDrawPanel");
    panel->setMeantToOverlap(true);
    panel->setPosition(board_->getBoundingBox().centre());
    const auto text = panel->add<XMLLabel>(Language::get(texts::activities::kLotteryCapsHeld, caps()),
                                           CssStyles::default24, kFreeTextSize, H::Center, V::Middle);
    REL::toParent(H::Center, V::Top, text, 0, 30);
    const auto start = panel->add<Button>(Language::get(texts::activities::kLotteryFreeButton), ButtonType::Green);
    start->setName("freeDraw");
    REL::toParent(H::Center, V::Bottom, start, 0, 30);
    start->onClick(this, &LuckyLotteryWindow::freeTaken);
    free_ = panel;
}

// Sends nothing to the server. It only opens the board for a pick, and the request goes out when a
// chest is tapped.
void LuckyLotteryWindow::freeTaken() {
    if (free_) free_->removeFromParent();
    free_ = {};
    setSpeech(texts::activities::kLotteryPick);
    board_->closeMask();
}

// The cap display is built on the first call and reused. Unlike the other two offers it leaves the
// board open at once, because the player already has what a draw needs.
void LuckyLotteryWindow::showCaps() {
    state_ = State::Caps;
    if (!caps_) {
        const auto group = add<Layout>(Size{300, 40});
        const auto label = group->add<XMLLabel>(Language::get(texts::activities::kLotteryCaps), CssStyles::default22,
                                                Size{140, 40}, H::Right, V::Middle);
        label->setPosition({0, 0});
        const auto plate = group->add<ImageView>("goldenBottom.png");
        plate->setPosition({140 + kCapsGap + plate->getWidth() / 2, 20});
        capCount_ = plate->addChild(XMLLabel::fitted(""));
        capCount_->setName("capCount");
        const Rect board = board_->getBoundingBox();
        group->setPosition({board.right() - group->getWidth() - 20, board.top() - group->getHeight() - 20});
        caps_ = group;
    }
    capCount_->setString(Language::get(texts::activities::kLotteryCapCount, caps()));
    // The new number can change the width of the text, so it is laid out and centred on its plate
    // again.
    capCount_->updateView();
    REL::toParent(H::Center, V::Middle, capCount_);
    caps_->setVisible(true);
    speech_->setVisible(false);
    board_->closeMask();
}

void LuckyLotteryWindow::showBuy() {
    state_ = State::Buy;
    if (!buyPanel_) {
        const auto panel = add<ImageView>("alter_noTitle_back.png", Stretch::Nine);
        panel->setContentSize(kBuyPanelSize);
        panel->setName("buyCapPanel");
        // Over the masked board, as the free draw's panel is.
        panel->setMeantToOverlap(true);
        const Rect board = board_->getBoundingBox();
        panel->setPosition(board.centre());
        const auto text =
            panel->add<XMLLabel>(Language::get(texts::activities::kLotteryBuyCap, LuckyLotteryState::getBuyGems()),
                                 CssStyles::default22, kBuyTextSize, H::Center, V::Middle);
        REL::toParent(H::Center, V::Top, text, 0, 30);
        const auto buy =
            panel->add<Button>(std::to_string(LuckyLotteryState::getBuyGems()), ButtonType::Purple, "diamond.png");
        buy->setName("buyCap");
        REL::toParent(H::Center, V::Bottom, buy, 0, 30);
        // After the purchase refresh chooses again: with a cap in hand it hides this panel and
        // opens the board through showCaps.
        onClickHeld(*buy, {this, [this] { Command::buyBottleCap({this, &LuckyLotteryWindow::refresh}); }});
        buyPanel_ = panel;
    }
    buyPanel_->setVisible(true);
    setSpeech(texts::activities::kLotteryBuySpeech);
    // The board stays shut while there is no cap, so no chest can be picked behind the panel.
    board_->openMask();
}

// Runs while the prize is still on show, so it changes only the cap display and the speech. The
// next offer waits for the player's confirmation.
void LuckyLotteryWindow::lotteryEnd() {
    if (caps_) caps_->setVisible(false);
    setSpeech(texts::activities::kLotteryWonSpeech);
}

}  // namespace morvask
