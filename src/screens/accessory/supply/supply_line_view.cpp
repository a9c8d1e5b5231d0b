/*
 * Shows the supply line as a list of stages between a bar with the stages left and a footer with
 * the resets left and the reset button. Rows and view keep no copy of the progress: they listen to
 * the managers for supply, daily states and user info, and read the numbers again when an event
 * comes. Attack passes the stage's sid to the army window's route. Reset passes a check of the
 * resets left, a question and a check of the diamonds before its command is performed, and
 * isResetting_ holds back a second one until the first has ended.
 */
#include "screens/accessory/supply/supply_line_view.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/states/daily_states.h"
#include "game/supply/supply_line_manager.h"
#include "game/supply/supply_requests.h"
#include "net/ending_watch.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/supply/supply_table.h"
#include "screens/accessory/accessory_texts.h"
#include "screens/common/actions/perform.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/lists/mui_list_tree.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

constexpr double kLineTopHeight = 64;
constexpr double kLineBottomHeight = 150;
constexpr double kStarGap = 40;
constexpr Vec2 kFirstStar{150, 26};
constexpr Size kRulesSize{544, 226};
constexpr int kLockOpacity = 140;
// The rows are built for sids 1 to 11, and each sid is also the key into SupplyLine_temp and
// Aircraft_temp.
constexpr int kLastStage = 11;

/// The info text of each stage, by the stage's place on the line.
const char* infoTextOf(int sid) {
    // The limits rise from test to test, so each needs just its upper end: 1 and 2 are easy, 3 to
    // 6 medium, 7 to 9 hard, and 10 and 11 fall through to fortified.
    if (sid <= 2) return texts::accessory::kStageInfoEasy;
    if (sid <= 6) return texts::accessory::kStageInfoMedium;
    if (sid <= 9) return texts::accessory::kStageInfoHard;
    return texts::accessory::kStageInfoFortified;
}

void showSupplyText(const std::string& text) {
    const auto layout = make<Layout>(kRulesSize);
    popup::addText(*layout, text, {0, 0, kRulesSize.width, kRulesSize.height});
    MUIPop::sheet(layout);
}

// A sid without a row gets level 0, which makes the stage count as open instead of failing.
int openLevelOf(int sid) {
    const SupplyLineRow* row = SupplyLine_temp.find(sid);
    return row ? row->openLevel : 0;
}

}  // namespace

// A stage

void SupplyLineItem::init() {
    setName(fmt::format("stage{}", sid_));
    setListItemAttribute(Arrangement::Horizontal, {},
                         {{"infoButton_normal.png", "iconButton_general_down.png"},
                          {"buttonAim_normal.png", "iconButton_general_down.png"}});
    for (std::size_t star = 0; star < stars_.size(); ++star) {
        stars_[star] = add<Sprite>("star_empty.png");
        // The stars stand at x 150, 190 and 230 on the same height.
        stars_[star]->setPosition(kFirstStar + Vec2{static_cast<double>(star) * kStarGap, 0});
    }

    // The lock is as large as the row, and its order of 10 draws it over siblings of a lower
    // order. It must exist before the first refresh, because refreshStar and refreshIsAttack both
    // end by setting its visibility.
    const auto lock = add<Layout>(getContentSize());
    lock->setBackGroundColor(Color{0, 0, 0, kLockOpacity});
    lock->setName("lock");
    lock->setTouchEnabled(true);
    lock->setLocalZOrder(10);
    lock->add<Sprite>("lockedBack.png")->setPosition(getContentSize().centre());
    // The level in this text comes from the rules table, so it is written once; later refreshes
    // just show or hide the lock.
    const auto lockText = lock->add<XMLLabel>(Language::get(texts::accessory::kStageLocked, openLevelOf(sid_)),
                                              CssStyles::default24, Size{getWidth(), 40}, H::Center, V::Middle);
    lockText->setPosition({0, getHeight() / 2 - 20});
    lock_ = lock;

    // Without an aircraft row the picture stays as the list item made it.
    if (const AircraftRow* aircraft = Aircraft_temp.find(sid_))
        leftHead->loadTexture(IconManager::pathOf(aircraft->icon));
    const SupplyLineRow* row = SupplyLine_temp.find(sid_);
    title->setString(Language::get(texts::accessory::kRowTitle, row ? Language::get(row->name) : std::string{}));

    button1->setName("stageInfo");
    button1->onClick(this, [this] { showSupplyText(Language::get(infoTextOf(sid_))); });
    button2->setName("attack");
    button2->onClick(this, &SupplyLineItem::attack);

    SupplyLineManager& supply = SupplyLineManager::get();
    // The first two events are narrowed to this stage by its sid. The resets concern the whole
    // line, so they are heard unnarrowed and refresh stars and button together.
    listen(supply, SupplyLineManager::EVT_STARNUN_CHANGE.of(sid_), &SupplyLineItem::refreshStar);
    listen(supply, SupplyLineManager::EVT_SUPPLY_LINE_FINISH.of(sid_), &SupplyLineItem::refreshIsAttack);
    listen(supply, SupplyLineManager::EVT_RESET_ALL_POINT, &SupplyLineItem::resetPoint);
    listen(supply, SupplyLineManager::EVT_TYPE_RESET, &SupplyLineItem::resetPoint);
    listen(DailyStates::get(), DailyStates::EVT_TYPE_UPDATE_DAILY_STATES, &SupplyLineItem::resetPoint);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &SupplyLineItem::resetPoint);
    refreshStar();
    refreshIsAttack();
    refreshLockIcon();
}

bool SupplyLineItem::isOpen() const {
    // The opening level itself is enough: a stage with openLevel 20 is open at level 20 and closed
    // at 19.
    return PlayerInstance::get().getPlayerLevel() >= openLevelOf(sid_);
}

void SupplyLineItem::refreshStar() {
    const int stars = SupplyLineManager::get().getSupplyInfoBySid(sid_).starNum;
    // With starNum 2, places 0 and 1 are filled and place 2 stays empty. A number above 3 fills
    // all three, as the loop runs over the sprites and not over the stars earned.
    for (int star = 0; star < std::ssize(stars_); ++star)
        stars_[star]->setSpriteFrame(star < stars ? "star_enabled.png" : "star_empty.png");
    refreshLockIcon();
}

void SupplyLineItem::refreshIsAttack() {
    const bool isFinished = isOpen() && SupplyLineManager::get().judgeSupplyIsFinishBySid(sid_);
    // Gray and enabled differ on purpose: a closed stage is gray but its button stays enabled, so
    // that attack can name the level needed, while a finished one is gray and disabled. isFinished
    // is false for a closed stage without asking the manager.
    button2->setIsGray(!isOpen() || isFinished);
    button2->setEnabled(!isFinished);
    refreshLockIcon();
}

void SupplyLineItem::refreshLockIcon() {
    // The player's level is read anew here, so a stage that has come within reach loses its lock
    // at the next refresh.
    lock_->setVisible(!isOpen());
}

void SupplyLineItem::resetPoint() {
    refreshStar();
    refreshIsAttack();
}

void SupplyLineItem::attack() {
    if (!isOpen()) {
        MUIPop::toast(Language::get(texts::accessory::kStageUnlocksAt, openLevelOf(sid_)));
        return;
    }
    open(routes::ArmyForSupplyLine{sid_});
}

// The line

void SupplyLineView::init() {
    setName("supplyLine");
    initTop();
    initCenter();
    initBottom();
    resetPoint();
    SupplyLineManager& supply = SupplyLineManager::get();
    listen(supply, SupplyLineManager::EVT_RESET_ALL_POINT, &SupplyLineView::resetPoint);
    // Without a sid this hears the finish of any stage. A finished stage changes the stages left
    // but not the resets, so just that number is written again.
    listen(supply, SupplyLineManager::EVT_SUPPLY_LINE_FINISH, &SupplyLineView::resetPointNum);
    listen(supply, SupplyLineManager::EVT_TYPE_RESET, &SupplyLineView::resetPoint);
    listen(DailyStates::get(), DailyStates::EVT_TYPE_UPDATE_DAILY_STATES, &SupplyLineView::resetPoint);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &SupplyLineView::resetPoint);
}

void SupplyLineView::cleanUp() {
    // The squad is remembered from one fight to the next while the window stays open.
    SupplyLineManager::get().setSelCampaign(std::nullopt);
}

void SupplyLineView::initTop() {
    const auto bar = add<ImageView>("exchangeBottom.png");
    bar->setContentSize({getWidth() - 24, kLineTopHeight});
    bar->setPosition({getWidth() / 2, getHeight() - kLineTopHeight / 2 - 4});
    pointNum_ = add<XMLLabel>("", CssStyles::default24, Size{400, 40}, H::Left, V::Middle);
    pointNum_->setName("pointNum");
    pointNum_->setPosition({32, getHeight() - kLineTopHeight / 2 - 24});
    const auto info = add<Button>("", "infoButton_normal.png", "iconButton_general_down.png");
    info->setName("rules");
    info->setPosition({getWidth() - 56, getHeight() - kLineTopHeight / 2 - 4});
    info->onClick(this, [] { showSupplyText(Language::get(texts::accessory::kSupplyLineRules)); });
}

void SupplyLineView::initCenter() {
    // The list takes the height that the top, the bottom and a gap of 12 leave: in a view 800 high
    // that is 800 - 64 - 150 - 12 = 574, standing from 150 to 724.
    const auto list = add<MUIListTree>(Size{getWidth() - 24, getHeight() - kLineTopHeight - kLineBottomHeight - 12});
    list->setName("stages");
    list->setBounceEnabled(true);
    list->setItemsMargin(8);
    list->setPosition({12, kLineBottomHeight});
    for (int sid = 1; sid <= kLastStage; ++sid) list->add<SupplyLineItem>(sid);
}

void SupplyLineView::initBottom() {
    remainNum_ = add<XMLLabel>("", CssStyles::default24, Size{getWidth(), 40}, H::Center, V::Middle);
    remainNum_->setName("remainNum");
    remainNum_->setPosition({0, kLineBottomHeight - 50});
    const auto button = add<Button>(Language::get(texts::accessory::kReset), "bigButton_yellow_normal.png",
                                    "bigButton_general_down.png");
    button->setName("reset");
    button->setPosition({getWidth() / 2, 50});
    button->onClick(this, &SupplyLineView::reset);
}

void SupplyLineView::resetPointNum() {
    pointNum_->setString(Language::get(texts::accessory::kStagesLeft, SupplyLineManager::get().getAllPointCount()));
}

void SupplyLineView::resetRemainNum() {
    // A count below zero is shown as 0; reset treats both alike.
    remainNum_->setString(
        Language::get(texts::accessory::kResetsLeft, std::max(0, SupplyLineManager::getRemainCount())));
}

void SupplyLineView::resetPoint() {
    resetPointNum();
    resetRemainNum();
}

void SupplyLineView::reset() {
    if (isResetting_) return;
    if (SupplyLineManager::getRemainCount() <= 0) {
        MUIPop::toast(Language::get(texts::accessory::kNoResetsLeft));
        return;
    }
    // Nothing is spent yet. The price in the question is read now, and confirmReset reads it again
    // for its own check.
    MUIPop::MUIImmediate(Language::get(texts::accessory::kSpendToReset, SupplyLineManager::getResetAllPointGems()),
                         {this, &SupplyLineView::confirmReset});
}

void SupplyLineView::confirmReset() {
    // The flag is tested again because a question may still be open when another one has already
    // been confirmed.
    if (isResetting_) return;
    // The diamonds count as they are when the player says yes.
    if (PlayerInstance::get().getDiamond() < SupplyLineManager::getResetAllPointGems()) {
        MUIPop::MUIToReCharge();
        return;
    }
    // The flag is set before the command starts. Were it set afterwards, a command that ended at
    // once would clear it first and leave it stuck at true.
    isResetting_ = true;
    // The kind of ending is ignored, so a failed reset frees the button as well. The labels are
    // not touched here; they follow the events that init listens to.
    whenEnded({this, [this](Ending) { isResetting_ = false; }}, [] { perform(ResetSupplyLineCommand{}); });
}

}  // namespace morvask
