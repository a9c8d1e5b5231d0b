/*
 * Builds the activity windows whose rewards are claimed row by row, and the rows themselves. A
 * window calls addFrame first, because that creates the list which the rows go into, and then
 * fills its top panel. Each row builds its button and check mark, adds its rewards and calls
 * refreshData, which asks the subclass's judgeState and sets the controls to match. A claim sends
 * a command; its reply shows the award and refreshes the row, and most row types also refresh on
 * events of the shared activity info.
 */
#include "screens/activities/fixed/fixed_activity_windows.h"

#include "base/scheduler.h"
#include "engine/nodes/bitmap_label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "game/player/user_info.h"
#include "game/states/set_states.h"
#include "net/ending_watch.h"
#include "rules/activities/activity_rules.h"
#include "rules/activities/activity_tables.h"
#include "rules/player/player_tables.h"
#include "screens/activities/activities_texts.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_item.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/secretary_generator.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/effect_sprites.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

// Used twice in the height of the window: above the top panel and between the two panels.
constexpr double kFixedTopGap = 6;
/// Under the middle, so that the key keeps clear of the heading plate at the row's top.
constexpr double kFixedButtonDrop = 12;
constexpr double kFixedBustScale = 0.5;
// The speech bubble grows from this size only when its text needs more. A text 370 wide asks for
// 370 + 30 = 400, so the bubble stays at 404.
constexpr Size kFixedBubbleLeast{404, 99};
constexpr double kFixedBubbleGap = 10;
constexpr double kFixedTextInset = 20;
constexpr double kFixedTextMostWidth = 370;

// The header and the columns of a row.
constexpr double kFixedHeaderHeight = 44;
// Columns are given by their centre, not by their left edge.
constexpr double kFixedLevelColumn = 70;
constexpr double kFixedRewardsColumn = 300;
constexpr double kFixedRowIconSide = 56;
constexpr double kFixedOperationColumn = 540;
constexpr double kFixedHeaderTitleMost = 100;
constexpr Size kFixedLevelLabelSize{130, 40};

constexpr double kFixedButtonRight = 24;
constexpr double kFixedTileGap = 30;
/// Beside the level, four tiles leave room for the button only closer together.
constexpr double kFixedLevelTileGap = 14;
constexpr double kFixedTilesLeft = 124;
// Also the switch between the two row layouts: addTiles compares its left argument with this
// value. It must therefore differ from kFixedTilesLeft, and a badge row must pass exactly this
// constant.
constexpr double kFixedBadgeTilesLeft = 30;
constexpr double kFixedBadgeTileTop = 48;
constexpr Size kFixedBadgeLabelSize{300, 38};
constexpr double kFixedBadgePadding = 20;

constexpr const char* kFixedGemsFont = "res/images/activity/gems.fnt";

// The growth plan's top.
constexpr double kFixedPlanIconSide = 80;
constexpr double kFixedPlanMargin = 16;
constexpr Size kFixedPlanTitleSize{480, 34};
constexpr Size kFixedPlanLineSize{480, 56};
constexpr Size kFixedPlanNoteSize{380, 34};
constexpr double kFixedPlanRuleY = 100;
constexpr double kFixedPriceGap = 20;

// Centres the label on the level column: a box 130 wide around 70 starts at 5. The row needs its
// final height by then, as the vertical place is worked out once.
Handle<XMLLabel> addLevelLabel(Node& row, int level) {
    const auto label = row.add<XMLLabel>(Language::get(texts::activities::kPackageLevel, level), CssStyles::default22,
                                         kFixedLevelLabelSize, H::Center, V::Middle);
    label->setName("level");
    label->setPosition(
        {kFixedLevelColumn - kFixedLevelLabelSize.width / 2, (row.getHeight() - kFixedLevelLabelSize.height) / 2});
    return label;
}

/// A text on the plate "daysBottom.png" at the row's top left; the plate is as wide as the text and some.
void addBadge(Node& row, const std::string& text) {
    const auto label = row.add<XMLLabel>(text, CssStyles::default22, kFixedBadgeLabelSize, H::Left, V::Middle);
    label->setName("badge");
    label->setAutoSizeLabel(AutoSize::Width);
    // The text is laid out before it is measured, as the plate takes its width from it. A text 90
    // wide gets a plate of 110 and stands 10 in from either end.
    label->updateView();
    const auto plate = row.addChild(make<ImageView>("daysBottom.png", Stretch::Nine), -1);
    plate->setContentSize({label->getContentSize().width + kFixedBadgePadding, kFixedBadgeLabelSize.height});
    REL::toParent(H::Left, V::Top, plate);
    label->setPosition({kFixedBadgePadding / 2, row.getHeight() - kFixedBadgeLabelSize.height});
}

}  // namespace

// A row

void FixedRewardItem::build() {
    // Makes the parts that the row types share. It has to run before refreshData, which uses
    // button_ and check_ without testing them. The background goes to -2 so that it also lies
    // behind the badge's plate at -1.
    const auto back = add<Sprite>("showBottom.png");
    back->setLocalZOrder(-2);
    REL::toParent(H::Center, V::Middle, back);
    button_ =
        add<Button>(Language::get(texts::activities::kClaim), "button_yellow_normal.png", "button_yellow_normal.png");
    button_->setTextShadow();
    button_->setName("claim");
    button_->setPosition(
        {getWidth() - kFixedButtonRight - button_->getWidth() / 2, getHeight() / 2 - kFixedButtonDrop});
    onClickHeld(*button_, {this, [this] { claim(); }});
    // The check mark takes the button's place exactly; refreshData shows one of the two and hides
    // the other.
    check_ = add<Sprite>("needEnoughIcon.png");
    check_->setPosition(button_->getPosition());
}

// Lays the award's entries out from left to right. Glows are matched to tiles by index, and a tile
// past the end of effTypes keeps the default. With tiles 80 wide, a badge row starts them at 30,
// 140 and 250, and a level row at 124, 218 and 312.
void FixedRewardItem::addTiles(const protocol::AwardData& award, double left, const std::vector<int>& effTypes) {
    const auto entries = AwardDataDecoder::awardResolve2(award);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        AwardItem::Options options{.awardData = entries[index], .sizeScale = IconManager::baseScale};
        if (index < effTypes.size()) options.effType = effTypes[index];
        const auto tile = add<AwardItem>(options);
        tile->setName("tile" + std::to_string(index + 1));
        const Size size = tile->getContentSize();
        // In a badge row this is the distance from the row's top, which the position below turns
        // into a height from the bottom. In a level row the tile is centred, so the same margin
        // holds from either side and is used as it is.
        const double top = left == kFixedBadgeTilesLeft ? kFixedBadgeTileTop : (getHeight() - size.height) / 2;
        const double gap = left == kFixedBadgeTilesLeft ? kFixedTileGap : kFixedLevelTileGap;
        tile->setPosition({left + static_cast<double>(index) * (size.width + gap),
                           left == kFixedBadgeTilesLeft ? getHeight() - top - size.height : top});
    }
}

// Turns the state into what the player sees: a locked row keeps its button, grey and dead; a
// claimable one has a live, shining button; a claimed one shows the check mark instead. It can be
// called any number of times, as the shine is added only once.
void FixedRewardItem::refreshData() {
    state_ = judgeState();
    button_->setVisible(state_ != State::Claimed);
    button_->setEnabled(state_ == State::Claimable);
    button_->setIsGray(state_ != State::Claimable);
    check_->setVisible(state_ == State::Claimed);
    if (state_ == State::Claimable) {
        addEff();
    } else {
        removeEff();
    }
}

Command::AwardCallback FixedRewardItem::whenClaimed() {
    // Unowned: the last claim closes the window before its reply's callback runs, and the award still shows.
    const Handle<FixedRewardItem> self{this};
    return Command::AwardCallback::unowned([self](const protocol::AwardData& award) {
        AwardDataDecoder::showSuccessWindow(award);
        // First top-up rows listen to no refresh event, so this call is what turns them to claimed
        // after a claim. The handle is tested because the row may be gone by now.
        if (self) self->refreshData();
    });
}

void FixedRewardItem::addEff() {
    if (!shine_) shine_ = Effects::addEffect(button_, Effects::Kind::ButtonPolishing);
}

void FixedRewardItem::removeEff() {
    if (shine_) shine_->removeFromParent();
    // The handle is emptied so that the next addEff sees no shine and makes a new one.
    shine_ = {};
}

// Level packages

void GradePackageItem::init() {
    // sid_ counts from 1, while the claim marks and the command count from 0: package 3 tests
    // claimBit(2) and sends 2. The opening gifts and the growth plan do the same.
    setName("package" + std::to_string(sid_));
    build();
    const GradePackageRow& row = GradePackage_temp.at(sid_);
    addLevelLabel(*this, row.level);
    // The table's glow goes to the second tile, the first item after the diamonds.
    addTiles(row.award, kFixedTilesLeft, {0, row.effType2});
    listen(info_, GradePackageInfo::EVT_GET_GRADE_PACKAGE_REFRESH, &GradePackageItem::refreshData);
    refreshData();
}

FixedRewardItem::State GradePackageItem::judgeState() const {
    // The mark is tested first, so a package already taken shows as claimed whatever
    // judgeIsGetAward says.
    if (info_.getGradePackValue(claimBit(sid_ - 1))) return State::Claimed;
    return info_.judgeIsGetAward(sid_) ? State::Claimable : State::Locked;
}

void GradePackageItem::claim() {
    Command::getGradePackageAward(sid_ - 1, whenClaimed());
}

// Opening gifts

void OpenServerItem::init() {
    // Here sid_ is both the key into the gift table and the day number on the badge, so the table
    // has to be keyed by day from 1.
    setName("day" + std::to_string(sid_));
    build();
    addBadge(*this, Language::get(texts::activities::kSignDay, sid_));
    addTiles(OpenServer_temp.at(sid_), kFixedBadgeTilesLeft);
    listen(info_, OpenServerGiftInfo::EVT_GET_OPEN_SERVER_REFRESH, &OpenServerItem::refreshData);
    refreshData();
}

FixedRewardItem::State OpenServerItem::judgeState() const {
    // A day not yet reached is locked, whatever its mark says.
    if (!info_.judgeIsGetAward(sid_)) return State::Locked;
    // The day has been reached at this point, so the mark alone decides between claimed and
    // claimable.
    return info_.getOpenServerValue(claimBit(sid_ - 1)) ? State::Claimed : State::Claimable;
}

void OpenServerItem::claim() {
    Command::getOpenServerAward(sid_ - 1, whenClaimed());
}

// Growth plan

void GrowthPlanItem::init() {
    setName("step" + std::to_string(sid_));
    build();
    const GrowthPlanRow& row = GrowthPlan_temp.at(sid_);
    addLevelLabel(*this, row.playerLevel);
    const auto gems = add<BitmapLabel>(kFixedGemsFont, std::to_string(row.award.gems));
    gems->setName("gems");
    gems->setAnchorPoint({0, 0.5});
    // Anchored at its left edge, the number starts at 260 however many digits it has. The icon
    // beside it is 56 wide around 220 and ends at 248, which leaves 12 between them.
    gems->setPosition({kFixedRewardsColumn - 40, getHeight() / 2});
    // The sparkles play over a diamond, so that the number reads as diamonds.
    if (const PlayerAttributeRow* diamonds = PlayerAddAttributeIcon_temp.find(PlayerAttribute::Diamond)) {
        const auto icon = add<ImageView>(IconManager::pathOf(diamonds->icon));
        icon->setName("gemsIcon");
        icon->setContentSize({kFixedRowIconSide, kFixedRowIconSide});
        icon->setPosition({kFixedRewardsColumn - 80, getHeight() / 2});
    }
    // Added after the icon and at the same place, so it is drawn on top of it. Without the effect
    // the row simply goes without sparkles.
    if (const auto flash = Effects::getEff("diamondFlashEff")) {
        flash->setPosition({kFixedRewardsColumn - 80, getHeight() / 2});
        addChild(flash);
    }
    // Two events matter here: buying the plan can unlock rows that were locked until then, and
    // taking diamonds changes a row's mark.
    listen(info_, GrowthPlanInfo::EVT_BUY_GROWTH_PLAN_REFRESH, &GrowthPlanItem::refreshData);
    listen(info_, GrowthPlanInfo::EVT_GEMS_GET_GROWTH_PLAN_REFRESH, &GrowthPlanItem::refreshData);
    refreshData();
}

FixedRewardItem::State GrowthPlanItem::judgeState() const {
    // Without the plan each row is locked, even if the player's level is high enough; only after
    // that do mark and level count.
    if (!info_.getBuyValue()) return State::Locked;
    if (info_.getAwardValue(claimBit(sid_ - 1))) return State::Claimed;
    return info_.judgeIsGetAward(sid_) ? State::Claimable : State::Locked;
}

void GrowthPlanItem::claim() {
    Command::getGrowthPlanGems(sid_ - 1, whenClaimed());
}

// First top-up

void FirstRechargeActivityItem::init() {
    // tag_ counts from 0, unlike sid_ in the other rows, so only the name adds 1 and the claim
    // sends tag_ unchanged.
    setName("recharge" + std::to_string(tag_ + 1));
    build();
    addBadge(*this, Language::get(texts::activities::kFirstRechargeTier, ReChargeState::getCurSdkStringValue(tag_)));
    addTiles(award_, kFixedBadgeTilesLeft);
    refreshData();
}

FixedRewardItem::State FirstRechargeActivityItem::judgeState() const {
    // Two sources decide: rechargeMark_ tells whether the tier can be taken at all, and the shared
    // recharge state tells whether it has been taken.
    if (!ReChargeState::judgeIsGet(rechargeMark_, tag_)) return State::Locked;
    return SetStates::get().reChargeState.judgeGetValue(tag_) ? State::Claimed : State::Claimable;
}

void FirstRechargeActivityItem::claim() {
    Command::getFirstRecharge(tag_, whenClaimed());
}

// The windows

Handle<Node> FixedActivityWindow::addFrame(const char* title, bool withHeader) {
    // Builds the two panels and the list, and returns the top panel for the caller to fill. It
    // must come before any use of list().
    setWindowTitle(Language::get(title));
    const Size area = uiContainer()->getContentSize();
    const auto top = add<ImageView>("viewBack.png", Stretch::Nine);
    top->setName("topPanel");
    top->setContentSize(kTopPanel);
    REL::toParent(H::Center, V::Top, top, 0, kFixedTopGap);

    const auto bottom = add<ImageView>("viewBack.png", Stretch::Nine);
    const double bottomHeight = area.height - kTopPanel.height - 2 * kFixedTopGap;
    bottom->setContentSize({kTopPanel.width, bottomHeight});
    REL::toParent(H::Center, V::Bottom, bottom);
    // The list keeps 6 free below and above. In a panel 500 high it gets 488; a header takes
    // another 44 + 6, which leaves 438 and keeps the same gap of 6 under the header.
    double listHeight = bottomHeight - 12;
    if (withHeader) {
        namespace t = texts::activities;
        const auto header = bottom->add<ImageView>("taskTitleBack.png", Stretch::Nine);
        header->setName("header");
        header->setContentSize({FixedRewardItem::kSize.width, kFixedHeaderHeight});
        REL::toParent(H::Center, V::Top, header, 0, 6);
        const double offset = (kTopPanel.width - FixedRewardItem::kSize.width) / 2;
        for (const auto& [key, column] : {std::pair{t::kColumnLevel, kFixedLevelColumn},
                                          {t::kColumnRewards, kFixedRewardsColumn},
                                          {t::kColumnOperation, kFixedOperationColumn}}) {
            const auto label = XMLLabel::fitted(Language::get(key), CssStyles::itemTitle22);
            header->addChild(label);
            const double width = label->getContentSize().width;
            // Titles are centred on their column, except a level title wider than 100, which
            // starts at 5. Centred, a title 150 wide would begin at 70 - 75 = -5 even before the
            // offset is taken off, outside the header.
            const double left =
                key == t::kColumnLevel && width > kFixedHeaderTitleMost ? 5 : column - offset - width / 2;
            label->setPosition({left, (kFixedHeaderHeight - label->getContentSize().height) / 2});
        }
        listHeight -= kFixedHeaderHeight + 6;
    }
    list_ = bottom->add<ListView>(Size{FixedRewardItem::kSize.width, listHeight});
    list_->setName("rewardList");
    list_->setBounceEnabled(true);
    list_->setPosition({(kTopPanel.width - FixedRewardItem::kSize.width) / 2, 6});

    listen(info_, AbstractActivityInfo::EVT_ACTIVTIY_OPENVALUE_REFRESH, &FixedActivityWindow::closeSelf);
    return top;
}

// Puts a figure at one side of the panel and a speech bubble beside it. Scale comes before the
// measurement, because the bounding box has to give the width as drawn. Without a figure the edge
// stays 0 and the bubble moves to the panel's side.
void FixedActivityWindow::addAdviser(Node& panel, std::string_view figure, bool atRight, const std::string& speech) {
    double bustEdge = 0;
    if (const auto bust = SecretaryGenerator::getBust(figure)) {
        bust->setScale(kFixedBustScale);
        bust->setFlippedX(atRight);
        bust->setAnchorPoint({atRight ? 1.0 : 0.0, 0});
        bust->setPosition({atRight ? kTopPanel.width - 4 : 4, 4});
        panel.addChild(bust);
        bustEdge = bust->getBoundingBox().size().width;
    }
    const auto text = XMLLabel::fitted(speech, CssStyles::default20);
    // The width is fixed and the height is left to grow with the wrapped lines, so the view must
    // be updated before the size is read for the bubble.
    text->setContentSize({kFixedTextMostWidth, 0});
    text->setAutoSizeLabel(AutoSize::Height);
    text->updateView();
    const Size textSize = text->getContentSize();
    const auto bubble = panel.add<ImageView>("chatBack2.png", Stretch::Nine);
    bubble->setName("speech");
    bubble->setContentSize({std::max(kFixedBubbleLeast.width, textSize.width + 30),
                            std::max(kFixedBubbleLeast.height, textSize.height + 10)});
    const double left =
        atRight ? kTopPanel.width - bustEdge - kFixedBubbleGap - bubble->getWidth() : bustEdge + kFixedBubbleGap;
    // The bubble is placed by its middle. The lower bound of 10 keeps a wide bubble from running
    // out at the panel's left when the figure stands at the right.
    bubble->setPosition({std::max(kFixedBubbleGap, left) + bubble->getWidth() / 2, kTopPanel.height / 2});
    bubble->addChild(text);
    text->setPosition({kFixedTextInset, (bubble->getHeight() - textSize.height) / 2});
}

// Brings the first claimable row to the top of the list. It reads the state that each row set in
// its init, so it has to come after the rows are added; with nothing to claim the list stays where
// it is.
void FixedActivityWindow::scrollToFirstClaimable() {
    const auto& items = list_->getItems();
    int first = -1;
    for (int index = 0; index < std::ssize(items); ++index) {
        const auto* row = dynamic_cast<const FixedRewardItem*>(items[static_cast<std::size_t>(index)].get());
        if (row && row->state() == FixedRewardItem::State::Claimable) {
            first = index;
            break;
        }
    }
    if (first < 0) return;
    // The jump waits a frame and refreshes the list first, because it needs the rows' final
    // positions. Only the index is carried over, so the row is looked up again and may be missing.
    nextFrame({this, [this, first] {
                   list_->refreshView();
                   const Handle<Node> row = list_->getItem(first);
                   if (!row) return;
                   // Moves the inner container so that the row's top meets the list's top. For a
                   // list 400 high and a row 130 high at 500, y is 400 - 500 - 130 = -230, and the
                   // row's top lands at 630 - 230 = 400.
                   const double y = list_->getHeight() - row->getPosition().y - row->getHeight();
                   list_->jumpTo({list_->getInnerContainerPosition().x, y});
                   list_->refreshView();
               }});
}

void FixedActivityWindow::closeSelf() {
    // The event tells only that the value was refreshed, so the window closes just when the
    // activity is no longer open.
    if (!info_.getOpenValue()) close();
}

void GradePackageWindow::init() {
    const auto top = addFrame(texts::activities::kPackagesTitle, true);
    addAdviser(*top, "susy_clothing_1", false, Language::get(texts::activities::kPackagesSpeech));
    // Each sid up to rowCount() is looked up in the package table by its row, so the two must
    // cover the same range.
    for (int sid = 1; sid <= info_.rowCount(); ++sid) list()->add<GradePackageItem>(sid, info_);
    scrollToFirstClaimable();
}

void OpenServerWindow::init() {
    const auto top = addFrame(texts::activities::kOpeningTitle, false);
    addAdviser(*top, "susy_clothing_1", false, Language::get(texts::activities::kOpeningSpeech));
    // The list has no header here, as the day stands on a badge in the row instead of in a column.
    for (int sid = 1; sid <= info_.rowCount(); ++sid) list()->add<OpenServerItem>(sid, info_);
    scrollToFirstClaimable();
}

void GrowthPlanWindow::init() {
    namespace t = texts::activities;
    const auto top = addFrame(t::kPlanTitle, true);
    if (const PlayerAttributeRow* diamonds = PlayerAddAttributeIcon_temp.find(PlayerAttribute::Diamond)) {
        const auto icon = top->add<ImageView>(IconManager::pathOf(diamonds->icon));
        icon->setContentSize({kFixedPlanIconSide, kFixedPlanIconSide});
        icon->setPosition(
            {kFixedPlanMargin + kFixedPlanIconSide / 2, kTopPanel.height - kFixedPlanMargin - kFixedPlanIconSide / 2});
    }
    // The texts start to the right of the icon, at 2 * 16 + 80 = 112. Title and line stack
    // downwards from 16 under the panel's top and take 34 + 56 = 90 together.
    const double textLeft = 2 * kFixedPlanMargin + kFixedPlanIconSide;
    const auto title = top->add<XMLLabel>(Language::get(t::kPlanHeading), CssStyles::itemTitle24, kFixedPlanTitleSize,
                                          H::Left, V::Middle);
    title->setPosition({textLeft, kTopPanel.height - kFixedPlanMargin - kFixedPlanTitleSize.height});
    const auto line =
        top->add<XMLLabel>(Language::get(t::kPlanLine), CssStyles::default20, kFixedPlanLineSize, H::Left, V::Middle);
    line->setPosition({textLeft, title->getPosition().y - kFixedPlanLineSize.height});
    const auto rule = top->add<ImageView>("seqLine1.png", Stretch::H3);
    rule->setContentSize({kTopPanel.width - 2 * kFixedPlanMargin, rule->getContentSize().height});
    rule->setPosition({kTopPanel.width / 2, kFixedPlanRuleY});

    const auto note = top->add<XMLLabel>(Language::get(t::kPlanVipNote), CssStyles::default20, kFixedPlanNoteSize,
                                         H::Left, V::Middle);
    note->setName("planVipNote");
    // The note's box runs from 54 to 88, between the rule at 100 and the price line at 16.
    note->setPosition({kFixedPlanMargin, kFixedPlanRuleY - 12 - kFixedPlanNoteSize.height});
    const auto price = XMLLabel::fitted(Language::get(t::kPlanPrice), CssStyles::default22);
    top->addChild(price);
    price->setPosition({kFixedPlanMargin, kFixedPlanMargin});
    const auto amount = XMLLabel::fitted(Language::get(t::kPlanPriceValue, kGrowthPlanPrice), CssStyles::default22);
    top->addChild(amount);
    amount->setName("planPrice");
    // Placed after the price label has its own position, since the right edge of that label
    // decides where the amount starts.
    amount->setPosition({price->getBoundingBox().right() + kFixedPriceGap, kFixedPlanMargin});

    buy_ = top->add<Button>(Language::get(t::kPlanBuy), "bigButton_green_normal.png", "bigButton_general_down.png");
    buy_->setName("buyPlan");
    buy_->setPosition({kTopPanel.width - kFixedPlanMargin - buy_->getWidth() / 2, kFixedPlanRuleY / 2});
    onClickHeld(*buy_, {this, &GrowthPlanWindow::buy});

    for (int sid = 1; sid <= info_.rowCount(); ++sid) list()->add<GrowthPlanItem>(sid, info_);
    listen(info_, GrowthPlanInfo::EVT_BUY_GROWTH_PLAN_REFRESH, &GrowthPlanWindow::refreshBuy);
    // The listener reacts only to later changes, so the key's first state is set here.
    refreshBuy();
}

// Follows the plan's mark, so it serves for the first display, for the purchase event and for the
// end of a request alike.
void GrowthPlanWindow::refreshBuy() {
    const bool bought = info_.getBuyValue();
    buy_->setEnabled(!bought);
    buy_->setIsGray(bought);
}

// Checks the VIP level before asking and the diamonds only after the player agrees, so the balance
// is the one at the moment of the answer.
void GrowthPlanWindow::buy() {
    namespace t = texts::activities;
    if (UserInfo::get().vipLevel < kGrowthPlanVipLevel) return MUIPop::toast(Language::get(t::kPlanVipTooLow));
    // Asked every time, whatever the player's switch for price questions says.
    MUIPop::MUIImmediate(Language::get(t::kPlanAsk, kGrowthPlanPrice),
                         {this, [this] {
                              if (UserInfo::get().gems < kGrowthPlanPrice) return MUIPop::MUIToReCharge();
                              // Held until the request ends: the input mask lifts after its time-out.
                              buy_->setEnabled(false);
                              // refreshBuy reads the mark again at the end: if the plan is still
                              // not bought the key works again, otherwise it stays off and turns
                              // grey.
                              whenEnded({this, [this] { refreshBuy(); }}, [this] {
                                  Command::buyGrowthPlan({this, &GrowthPlanWindow::bought});
                              });
                          }});
}

void GrowthPlanWindow::bought() {
    // Only the message is given here; the key and the rows change through their own listeners to
    // the purchase event.
    MUIPop::toast(Language::get(texts::activities::kPlanBought));
}

void FirstRechargeActivityWindow::init() {
    namespace t = texts::activities;
    const auto top = addFrame(t::kFirstRechargeTitle, false);
    // The figure is placed by hand and not through addAdviser, because the texts stand on the
    // panel itself without a bubble.
    if (const auto bust = SecretaryGenerator::getBust("jayla")) {
        bust->setFlippedX(true);
        bust->setScale(kFixedBustScale);
        bust->setAnchorPoint({1, 0});
        bust->setPosition({kTopPanel.width - 4, 4});
        top->addChild(bust);
    }
    double lineTop = 30;
    for (const char* key : {t::kFirstRechargeGreet, t::kFirstRechargeRule}) {
        const auto line = top->add<XMLLabel>(Language::get(key), CssStyles::default20,
                                             Size{kFixedTextMostWidth + 30, 0}, H::Left, V::Top);
        line->setAutoSizeLabel(AutoSize::Height);
        line->updateView();
        line->setPosition({kFixedTextInset, kTopPanel.height - lineTop - line->getContentSize().height});
        // Each text starts under the one before, whatever its wrapped height: if the first is 40
        // high, the second starts at 30 + 40 + 10 = 80 from the top.
        lineTop += line->getContentSize().height + 10;
    }
    // Three tiers have prices; a longer list is cut.
    const int tiers = std::min<int>(static_cast<int>(data_.awardData.size()), kRechargeTierPacks.front().size());
    // The tag is the index into awardData as well as the number the row claims with, so the order
    // of that list matters. A shorter list gives fewer rows, and an empty one none.
    for (int tag = 0; tag < tiers; ++tag)
        list()->add<FirstRechargeActivityItem>(tag, info_, data_.awardData[static_cast<std::size_t>(tag)],
                                               data_.rechargeMark);
}

}  // namespace morvask
