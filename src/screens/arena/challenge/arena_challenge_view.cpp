/*
 * Shows the arena's opponents with the challenges left, the points, yesterday's rank and its
 * award. The view builds empty labels and an empty list in init; onEnter fills them from
 * ArenaInfoMgr, DailyStates and SetStates and then listens to all three. Taps change no label
 * themselves: they call the model, send commands or open windows, and events bring the redraw.
 * Each opponent's row listens for itself, to keep its fight button's grey in step with the daily
 * count and the cooldown. The limits are checked again at the tap, since that grey button still
 * takes taps.
 */
#include "screens/arena/challenge/arena_challenge_view.h"

#include "base/markup_escape.h"
#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "game/arena/arena_requests.h"
#include "game/award/award_data_decoder.h"
#include "game/error_code.h"
#include "game/player/user_info.h"
#include "game/player/vip_manager.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "rules/game_cfg.h"
#include "screens/arena/arena_columns.h"
#include "screens/arena/arena_texts.h"
#include "screens/arena/fight_record/fight_record_list_window.h"
#include "screens/arena/integral_shop/integral_shop_window.h"
#include "screens/common/held_button.h"
#include "screens/common/routes/battle_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/common/staggered_fill.h"
#include "services/game_utils.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/res_loader.h"
#include "ui/res/sound_res.h"
#include "ui/text/css_styles.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

using GameCfg::ARENA_CHALLENGE_POINT_LIMIT;

// Insets from the row's two edges. The wider one on the right ends the line before the centres of
// the two buttons, which stand 50 and 136 from that edge.
constexpr double kSeparatorLeft = 40;
constexpr double kSeparatorRight = 180;

constexpr double kColumnLeft = 10;
// From a start at 10 the columns begin at 10, 106 and 286 and end at 406. Captions and rows share
// these numbers, so they stay in line.
constexpr arena::ColumnWidths kColumnWidths{96, 180, 120};
constexpr double kColumnHeight = 40;

constexpr double kMargin = 6;
constexpr double kPointsTop = 20;
constexpr double kPointsWidth = 420;
constexpr double kCaptionTop = 80;
constexpr double kListTop = 124;
// Keeps the list above the two labels, which reach from 132 to 132 + 36 = 168 over the bottom
// edge.
constexpr double kListBottom = 196;
constexpr double kButtonBottom = 40;
constexpr double kLabelBottom = 132;
constexpr double kListGap = 4;
constexpr double kRowButtonInset = 50;
constexpr double kRowButtonGap = 86;

constexpr double kAwardToastSeconds = 1.5;

int challengesUsed() {
    return DailyStates::get().getArenaFightNum();
}

bool isCoolingDown() {
    return ArenaInfoMgr::get().getFailCooldownSec() > 0;
}

void toastError(ReturnCode state) {
    MUIPop::toast(ErrorCode::getErrInfo(state));
}

/// Rank, name and level, as the captions above the list.
void addColumns(Node& row, const arena::ColumnTexts& texts, const CssStyle& style) {
    arena::addColumns(row, texts, kColumnWidths, style, kColumnLeft, kColumnHeight);
}

}  // namespace

void ItemSep::init() {
    const auto line = add<ImageView>("seqLine1.png", Stretch::Nine);
    REL::relParent(line, kSeparatorLeft, kSeparatorRight, 0, 0);
}

void ArenaChallengeItem::init() {
    setName("opponent" + std::to_string(data_.rank));
    const bool isOwn = data_.playerId == UserInfo::get().id;
    if (isOwn) REL::relParent(add<ImageView>("itemBack.png", Stretch::Nine));
    // The name is escaped because the label reads its text as markup: an angle bracket in a name
    // would otherwise be taken as the start of a tag.
    addColumns(*this,
               {std::to_string(data_.rank), XMLDecoder::escape(data_.playerName), std::to_string(data_.playerLv)},
               CssStyles::default24);
    // The player's own row gets no buttons, so uiChallenge_ stays empty; onEnter takes that as the
    // sign to leave.
    if (!isOwn) createButtons();
}

void ArenaChallengeItem::createButtons() {
    uiChallenge_ = add<Button>("", "buttonAim_normal.png");
    uiChallenge_->setName("challenge");
    // Taking off half the width puts the button's centre, not its edge, at the inset: a button 60
    // wide gets an edge inset of 20 and so a centre 50 from the right.
    REL::toParent(H::Right, V::Middle, uiChallenge_, kRowButtonInset - uiChallenge_->getWidth() / 2);
    uiChallenge_->onClick(this, &ArenaChallengeItem::challenge);

    const auto card = add<Button>("", "infoButton_normal.png");
    card->setName("card");
    REL::toParent(H::Right, V::Middle, card, kRowButtonInset + kRowButtonGap - card->getWidth() / 2);
    card->onClick(this, [this] { open(routes::PlayerCard{data_.playerId, data_.playerName}); });
}

void ArenaChallengeItem::onEnter() {
    if (!uiChallenge_) return;
    updateButtonStates();
    listen(DailyStates::get(), DailyStates::EVT_TYPE_UPDATE_DAILY_STATES, &ArenaChallengeItem::updateButtonStates);
    listen(ArenaInfoMgr::get(), ArenaInfoMgr::EVT_TYPE_CHANGE_FAIL_COOLDOWN, &ArenaChallengeItem::updateButtonStates);
}

void ArenaChallengeItem::onExit() {
    DailyStates::get().removeEventListener(DailyStates::EVT_TYPE_UPDATE_DAILY_STATES, this);
    ArenaInfoMgr::get().removeEventListener(ArenaInfoMgr::EVT_TYPE_CHANGE_FAIL_COOLDOWN, this);
}

void ArenaChallengeItem::updateButtonStates() {
    // Grey is a look only: a tap says why it cannot fight.
    uiChallenge_->setIsGray(challengesUsed() >= ARENA_CHALLENGE_POINT_LIMIT || isCoolingDown());
}

// The daily limit comes before the cooldown, and each of them ends the tap here, so the fight
// opens only when neither stands in the way.
void ArenaChallengeItem::challenge() {
    if (challengesUsed() >= ARENA_CHALLENGE_POINT_LIMIT) return ArenaInfoMgr::get().buyChallengePoint();
    if (isCoolingDown()) return ArenaInfoMgr::get().clearFailCooldown();
    open(routes::ArenaChallengeFight{data_.playerId});
}

void ArenaChallengeView::init() {
    setName("arenaChallenge");
    setTouchEnabled(true);
    uiChallengePoint_ = add<XMLLabel>("", CssStyles::default24, Size{kPointsWidth, kColumnHeight}, H::Left, V::Middle);
    uiChallengePoint_->setName("challengePoints");
    REL::toParent(H::Left, V::Top, uiChallengePoint_, kMargin + kColumnLeft, kPointsTop);

    uiAdd_ = add<Button>("", "addPlayerEnergy.png");
    uiAdd_->setName("addChallenge");
    REL::toOther(H::Right, V::Middle, uiAdd_, uiChallengePoint_, -uiAdd_->getWidth());
    uiAdd_->onClick(this, [] { ArenaInfoMgr::get().buyChallengePoint(); });

    const auto rules = add<Button>("", "infoButton_normal.png");
    rules->setName("rules");
    REL::toParent(H::Right, V::Top, rules, kMargin + kColumnLeft, kPointsTop - 10);
    rules->onClick(this,
                   [] { MUIAlter_noTitle::show({.info = Language::get(texts::arena::kRules), .hAlign = H::Left}); });

    initBottom();
    initList();
}

void ArenaChallengeView::initBottom() {
    uiClaim_ = add<Button>(Language::get(texts::arena::kClaim), ButtonType::Yellow);
    uiClaim_->setName("claim");
    // The button is silent at the touch; getAward plays the award sound once the server has
    // granted it.
    uiClaim_->behaviour().touchBeganSound = SoundRes::NONE;
    REL::toParent(H::Right, V::Bottom, uiClaim_, kMargin + 20, kButtonBottom);
    onClickHeld(*uiClaim_, {this, &ArenaChallengeView::getAward});
    // A child of the button, so it moves with it; updateGetAwardInfo shows it only while an award
    // is due.
    uiClaimMark_ = uiClaim_->addChild(ResLoader::get().createAnimationSprite("promptEffect"));
    uiClaimMark_->setPosition({uiClaim_->getWidth() - 12, uiClaim_->getHeight() - 12});

    const auto records = add<Button>(Language::get(texts::arena::kRecords), ButtonType::Green);
    records->setName("records");
    REL::toParent(H::Center, V::Bottom, records, 0, kButtonBottom);
    records->onClick(this, [] { WindowManager::open<FightRecordListWindow>(); });

    const auto exchange = add<Button>(Language::get(texts::arena::kExchange), ButtonType::Yellow);
    exchange->setName("exchange");
    REL::toParent(H::Left, V::Bottom, exchange, kMargin + 20, kButtonBottom);
    // The shop opens only once its information has arrived; a failure gives a toast and no window.
    onClickHeld(*exchange, {this, [this] {
                                exec(GetIntegralShopInfoCommand{}, {this, [](ReturnCode state) {
                                                                        if (state != ReturnCode::SUCCESS)
                                                                            return toastError(state);
                                                                        WindowManager::open<IntegralShopWindow>();
                                                                    }});
                            }});

    uiYesterday_ = add<XMLLabel>("", CssStyles::default22, Size{260, 36}, H::Right, V::Middle);
    uiYesterday_->setName("yesterday");
    REL::toParent(H::Right, V::Bottom, uiYesterday_, kMargin + 10, kLabelBottom);
    uiPoints_ = add<XMLLabel>("", CssStyles::default22, Size{260, 36}, H::Left, V::Middle);
    uiPoints_->setName("points");
    REL::toParent(H::Left, V::Bottom, uiPoints_, kMargin + 10, kLabelBottom);
}

void ArenaChallengeView::initList() {
    const auto captions = add<Layout>(Size{ArenaChallengeItem::kSize.width, kColumnHeight});
    REL::toParent(H::Center, V::Top, captions, 0, kCaptionTop);
    addColumns(*captions,
               {Language::get(texts::arena::kRankColumn), Language::get(texts::arena::kNameColumn),
                Language::get(texts::arena::kLevelColumn)},
               CssStyles::itemTitle24);

    const Size area{getWidth() - 2 * kMargin, getHeight() - kListTop - kListBottom};
    uiList_ = add<ListView>(area);
    uiList_->setName("opponents");
    uiList_->setItemsMargin(kListGap);
    uiList_->setBounceEnabled(true);
    uiList_->setGravity(ListGravity::Center);
    REL::toParent(H::Center, V::Top, uiList_, 0, kListTop);

    const auto top = add<ImageView>("border_1_top.png", Stretch::Nine);
    top->setContentSize({area.width, top->getHeight()});
    REL::toOther(H::Center, V::Top, top, uiList_, 0, 0);
    const auto bottom = add<ImageView>("border_1_top.png", Stretch::Nine);
    bottom->setContentSize({area.width, bottom->getHeight()});
    bottom->setRotation(180);
    REL::toOther(H::Center, V::Bottom, bottom, uiList_, 0, 0);
}

// Draws before it listens, since init leaves the labels and the list empty and earlier changes
// went unheard. EVT_TYPE_RESET redraws the figures, EVT_TYPE_RESET_BASE_INFO the opponents.
void ArenaChallengeView::onEnter() {
    updateBaseInfo();
    updateChallengeList();
    ArenaInfoMgr& arena = ArenaInfoMgr::get();
    listen(DailyStates::get(), DailyStates::EVT_TYPE_UPDATE_DAILY_STATES, &ArenaChallengeView::updateBaseInfo);
    listen(arena, ArenaInfoMgr::EVT_TYPE_RESET, &ArenaChallengeView::updateBaseInfo);
    listen(arena, ArenaInfoMgr::EVT_TYPE_CHANGE_INTEGRAL, &ArenaChallengeView::updateBaseInfo);
    listen(SetStates::get(), SetStates::EVT_TYPE_UPDATE_ARENA_AWARD_GET_Y_DAY, &ArenaChallengeView::updateGetAwardInfo);
    listen(arena, ArenaInfoMgr::EVT_TYPE_RESET_BASE_INFO, &ArenaChallengeView::updateChallengeList);
    listen(arena, ArenaInfoMgr::EVT_TYPE_CHANGE_FAIL_COOLDOWN, &ArenaChallengeView::updateChallengePoint);
}

// Drops the view's listeners source by source, whatever the event type. A new source in onEnter
// has to be added to this list too, or its listener would stay on after the view has left.
void ArenaChallengeView::onExit() {
    for (EventDispatcher* source :
         std::initializer_list<EventDispatcher*>{&DailyStates::get(), &ArenaInfoMgr::get(), &SetStates::get()}) {
        source->removeEventListenersOf(this);
    }
}

bool ArenaChallengeView::isAbleBuyChallengePoint() {
    return DailyStates::get().getArenaBuyNum() < VipManager::getArenaChallengePointBuyLimit();
}

// Needs a rank above 0 for yesterday and a last claim on another day than today: when the stored
// day equals today's, the award has been taken.
bool ArenaChallengeView::isAwardDue() {
    return ArenaInfoMgr::get().getYesterdayRank() > 0 &&
           SetStates::get().getArenaAwardGetYDay() != UnitConversion::getYday();
}

// With a limit of 5 and 2 used, the label gets 3 and 5. The cooldown text is built first and is
// empty at 0 seconds, which leaves the label's third value blank.
void ArenaChallengeView::updateChallengePoint() {
    const double cooldown = ArenaInfoMgr::get().getFailCooldownSec();
    const std::string cooling =
        cooldown > 0 ? Language::get(texts::arena::kCooldown, UnitConversion::handleTime(cooldown)) : "";
    uiChallengePoint_->setString(Language::get(texts::arena::kChallengesLeft,
                                               ARENA_CHALLENGE_POINT_LIMIT - challengesUsed(),
                                               ARENA_CHALLENGE_POINT_LIMIT, cooling));
    uiChallengePoint_->updateView();
}

// Refreshes all but the opponents. The add button turns grey in two cases: the day's purchases are
// used up, or no challenge has been used today.
void ArenaChallengeView::updateBaseInfo() {
    updateChallengePoint();
    // Grey is a look only: the purchase says why it cannot go.
    uiAdd_->setIsGray(!isAbleBuyChallengePoint() || challengesUsed() < 1);
    uiPoints_->setString(Language::get(texts::arena::kPoints, ArenaInfoMgr::get().getIntegral()));
    uiPoints_->updateView();
    updateGetAwardInfo();
}

void ArenaChallengeView::updateGetAwardInfo() {
    const int yesterday = ArenaInfoMgr::get().getYesterdayRank();
    uiYesterday_->setString(yesterday > 0 ? Language::get(texts::arena::kYesterdayRank, yesterday)
                                          : Language::get(texts::arena::kYesterdayUnranked));
    uiYesterday_->updateView();
    // Asked once, so that grey, touch and mark agree. Unlike the fight and add buttons, a grey
    // claim button takes no touch.
    const bool isDue = isAwardDue();
    uiClaim_->setIsGray(!isDue);
    uiClaim_->setTouchEnabled(isDue);
    uiClaimMark_->setVisible(isDue);
}

void ArenaChallengeView::updateChallengeList() {
    // Emptied before the test, so that without base information no old opponents stay in sight.
    clearList(*uiList_);
    auto& baseInfo = ArenaInfoMgr::get().getBaseInfo();
    if (!baseInfo) return;
    // A copy is sorted, which leaves the model's order alone; opponents of equal rank keep the
    // order they came in.
    std::vector<protocol::ArenaRankEntry> rows = baseInfo->rankList;
    std::ranges::stable_sort(rows, {}, &protocol::ArenaRankEntry::rank);
    for (const auto& row : rows) {
        // A separator goes before each row but the first: 3 opponents make 5 items.
        if (uiList_->getItemCount() > 0) uiList_->add<ItemSep>();
        uiList_->add<ArenaChallengeItem>(row);
    }
}

void ArenaChallengeView::getAward() {
    if (!isAwardDue()) return;
    // The callback uses nothing of the view, so it does not need the view to be there still. The
    // button is not changed here: updateGetAwardInfo does that when SetStates reports the claim
    // day.
    exec(GetArenaRankAwardCommand{},
         GetArenaRankAwardCommand::Done::unowned([](ReturnCode state, const AwardData& award) {
             if (state != ReturnCode::SUCCESS) return toastError(state);
             AudioManager::get().playEffect(SoundRes::SND_SND_GET_AWARD);
             MUIAlter_singleLine::show({.info = AwardDataDecoder::award2HTML(award), .showSecond = kAwardToastSeconds});
         }));
}

}  // namespace morvask
